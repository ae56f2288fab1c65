// lumtar: the current-law edition.
#include "app/application.h"

int main(int argc, char** argv) {
    return lumtar::RunLumtar(argc, argv, lumtar::kReleaseLumtar);
}

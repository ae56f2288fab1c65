#pragma once
// The program entry shared by every release.

#include "core/settings/release.h"

namespace lumtar {

// Names the application "Lumtar": the taskbar text and the caption of every
// message box. Each window's title bar shows its own caption alone.
void NameApplication();

// Initialises the application, titles it "Lumtar", creates the main window
// and runs the message loop until it closes. Returns 0, or 1 when --self-check
// finds no painted window.
int RunLumtar(int argc, char** argv, const Release& release);

}  // namespace lumtar

/*
 * Implements the windowless online rules: the link counter wraps back to 1, a scheme is added only
 * where the address lacks one, and a check file is recognised through the settings-text helpers.
 */
#include "core/online/online_rules.h"

#include <algorithm>
#include <cctype>

#include "core/settings/ini_text.h"
#include "core/settings/site_settings.h"

namespace lumtar {
namespace {

// Letters are folded one byte at a time, and the size check keeps std::equal from reading past the
// end of text.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

int NextLinkNumber(int k, int total) {
    return k >= total ? 1 : k + 1;
}

std::string LinkTarget(std::string_view hostAndPath) {
    if (StartsWithNoCase(hostAndPath, "http://") || StartsWithNoCase(hostAndPath, "https://"))
        return std::string(hostAndPath);
    return "http://" + std::string(hostAndPath);
}

bool LooksLikeCheckFile(std::string_view bytes) {
    return LooksLikeSettingsText(bytes) && IniHasSection(bytes, "a1");
}

}  // namespace lumtar

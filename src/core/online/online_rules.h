#pragma once
// Small rules of the online services that need no window: which link section
// the rotating link shows next, how a link's address becomes a URL, and which
// answers of the server count as a check file.

#include <string>
#include <string_view>

namespace lumtar {

// The link section after k when the file lists total sections; a total of 0
// or less behaves as 1, and a counter at or above the total wraps to 1.
int NextLinkNumber(int k, int total);

// The address a link opens. The file gives host and path without the scheme;
// an address that already starts with "http://" or "https://" is taken as it
// is, so the data's mistake does not produce an address no browser can open.
std::string LinkTarget(std::string_view hostAndPath);

// True when bytes can be the check file: INI text with an [a1] section. An
// empty body (a broken transfer answered 200) or a page of some other kind
// counts as no answer, never as the maker switching the services off.
bool LooksLikeCheckFile(std::string_view bytes);

}  // namespace lumtar

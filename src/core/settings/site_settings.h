#pragma once
// The site settings file the maker's server hands out ("c:\set"): the days off
// and working weekends of the holiday arrangements, the links the bottom strip
// rotates through, and its version. Every function reads the whole file's text
// once, as bytes in the Chinese ANSI code page; values come back as those bytes.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/dates/deadline.h"

namespace lumtar {

// One section of the settings file as key and value pairs, in file order.
using SectionEntries = std::vector<std::pair<std::string, std::string>>;

// The dates a "holiday" or "notholiday" section lists: the values of the keys
// "1" up to its "num" (missing or not an integer counts as 0). Only the keys
// present are taken, so a huge "num" costs nothing; a key repeated counts once,
// with its first value.
std::vector<std::string> ListedDates(const SectionEntries& section);

// The days off ([holiday]) and working weekend days ([notholiday]) the file lists.
HolidayLists SiteHolidayLists(std::string_view file);

// The version the update check compares with the server's: [ad] num, 0 when missing.
int SiteSettingsVersion(std::string_view file);

// How many link sections the bottom strip rotates through: [ad] total, 1 when missing.
int SiteLinkTotal(std::string_view file);

// The values of link section k ("[1]", "[2]", ...); each is missing when the
// file lacks it, and the caller puts its default in its place.
struct SiteLink {
    std::optional<std::string> http;   // host and path, usually without the scheme
    std::optional<std::string> name;   // the link's text
    std::optional<std::string> about;  // its hint
};
SiteLink SiteLinkAt(std::string_view file, int k);

// True when bytes read as INI text: no NUL byte and at least one line that is
// a section header. A captive portal's HTML page or a binary body fails, so it
// never replaces the holiday lists the program already has.
bool LooksLikeSettingsText(std::string_view bytes);

}  // namespace lumtar

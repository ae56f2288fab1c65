/*
 * Reads the holiday lists, version and link sections of the site settings file, and tests whether
 * downloaded bytes look like settings text. Each reader scans the text anew: SiteHolidayLists
 * scans it twice, SiteLinkAt three times.
 */
#include "core/settings/site_settings.h"

#include <set>

#include "core/amounts/number_text.h"
#include "core/settings/ini_text.h"

namespace lumtar {
namespace {

// A missing key or a value that is no 32-bit integer gives fallback; any value that parses, even 0
// or negative, is returned.
int IntegerOr(std::string_view file, std::string_view section, std::string_view key, int fallback) {
    const std::optional<std::string> value = IniFindValue(file, section, key);
    if (!value) return fallback;
    return IniParseInteger(*value).value_or(fallback);
}

}  // namespace

std::vector<std::string> ListedDates(const SectionEntries& section) {
    int count = 0;
    for (const auto& [key, value] : section) {
        if (IniNamesEqual(key, "num")) {
            // Only the first "num" counts; a negative count admits no key, as key numbers start at
            // 1.
            count = IniParseInteger(value).value_or(0);
            break;
        }
    }
    std::vector<std::string> dates;
    std::set<long long> seen;
    for (const auto& [key, value] : section) {
        const auto n = IniKeyNumber(key);
        // Dates keep the keys' file order, not their numbers: keys "2" then "1" give the second
        // value first.
        if (!n || *n > count || !seen.insert(*n).second) continue;
        dates.push_back(value);
    }
    return dates;
}

HolidayLists SiteHolidayLists(std::string_view file) {
    return {ListedDates(IniSectionEntries(file, "holiday")),
            ListedDates(IniSectionEntries(file, "notholiday"))};
}

int SiteSettingsVersion(std::string_view file) {
    return IntegerOr(file, "ad", "num", 0);
}

int SiteLinkTotal(std::string_view file) {
    return IntegerOr(file, "ad", "total", 1);
}

SiteLink SiteLinkAt(std::string_view file, int k) {
    const std::string section = std::to_string(k);
    return {IniFindValue(file, section, "http"), IniFindValue(file, section, "name"),
            IniFindValue(file, section, "about")};
}

bool LooksLikeSettingsText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return false;
    bool header = false;
    std::size_t start = 0;
    // Stops at the first header; empty bytes still make one pass over an empty line.
    while (start <= bytes.size() && !header) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view line = TrimBlanks(bytes.substr(start, end - start), kLineBlanks);
        header = line.size() >= 3 && line.front() == '[' && line.back() == ']';
        start = end + 1;
    }
    return header;
}

}  // namespace lumtar

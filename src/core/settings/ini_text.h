#pragma once
// INI text as the Windows profile routines see it, on the raw bytes of a file
// in the Chinese ANSI code page (GBK). Section and key names compare without
// regard to case; keys, values and names are trimmed of blanks. Double-byte
// GBK characters are kept whole, so a trail byte is never taken for ASCII.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumtar {

// The largest settings file the program reads or rewrites. Real ones are a few
// kilobytes; a larger one is broken or hostile and counts as unreadable.
inline constexpr std::size_t kMaxSettingsFileBytes = 1 << 20;

// The value of key in section, or nothing when the section or key is missing.
std::optional<std::string> IniFindValue(std::string_view file, std::string_view section,
                                        std::string_view key);

// True when the file has a line naming section, with or without keys under it.
bool IniHasSection(std::string_view file, std::string_view section);

// Every key line of section, in file order, as trimmed key and value pairs;
// a section that appears twice contributes both parts, as IniFindValue sees them.
std::vector<std::pair<std::string, std::string>> IniSectionEntries(std::string_view file,
                                                                   std::string_view section);

// The file with key's line in section replaced, or the line (and the section)
// added; every other byte stays as it was.
std::string IniSetValue(std::string_view file, std::string_view section, std::string_view key,
                        std::string_view value);

// Whether two section or key names are the same name, as the profile routines
// compare them: single-byte letters without regard to case.
bool IniNamesEqual(std::string_view a, std::string_view b);

// The number a numbered key such as "12" names: up to ten decimal digits
// without a leading zero; nothing for any other key.
std::optional<long long> IniKeyNumber(std::string_view key);

// A signed 32-bit integer in decimal or with the prefix "0x" in hexadecimal.
std::optional<int> IniParseInteger(std::string_view value);

}  // namespace lumtar

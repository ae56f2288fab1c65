/*
 * Reads one rate section of the site settings file into the rows dated after the compiled-in
 * tables, or into a refused section. The section is walked three times: once for the first "num"
 * and "confirmed", once to file each numbered key's first value by its number, and once over those
 * values in number order. Any missing or bad row after the compiled date returns Refused(), which
 * has no rows.
 */
#include "core/rates/site_rates.h"

#include <cctype>
#include <string_view>

#include "core/amounts/number_text.h"
#include "core/settings/ini_text.h"

namespace lumtar {
namespace {

// Always yields at least one item, an empty one for empty text, so items.front() below needs no
// check; "a,,b" gives three items.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> items;
    for (;;) {
        const std::size_t comma = text.find(',');
        items.push_back(TrimBlanks(text.substr(0, comma)));
        if (comma == std::string_view::npos) return items;
        text.remove_prefix(comma + 1);
    }
}

SiteRateSection Refused() {
    SiteRateSection refused;
    refused.refused = true;
    return refused;
}

}  // namespace

SiteRateSection ReadSiteRateSection(const SectionEntries& section, int rateCount,
                                    const CivilDate& lastCompiled) {
    // The first value of each key counts, as a lookup of the key finds it.
    std::optional<std::string_view> num;
    std::optional<std::string_view> confirmed;
    for (const auto& [key, value] : section) {
        if (IniNamesEqual(key, "num") && !num) num = value;
        if (IniNamesEqual(key, "confirmed") && !confirmed) confirmed = value;
    }

    SiteRateSection out;
    if (confirmed) {
        out.confirmedOn = ParseYyyymmdd(*confirmed);
        if (!out.confirmedOn) return Refused();
    }
    // A missing "num" means no rows, so a section without any key comes back empty and not
    // refused.
    const std::optional<int> count = num ? IniParseInteger(*num) : 0;
    if (!count || *count < 0) return Refused();
    // Every row must be there, so a count beyond the keys refuses at once.
    if (static_cast<std::size_t>(*count) > section.size()) return Refused();

    // Slot n-1 holds key "n"; the check above keeps this allocation within the section's size.
    std::vector<std::optional<std::string_view>> byNumber(static_cast<std::size_t>(*count));
    for (const auto& [key, value] : section) {
        const std::optional<long long> n = IniKeyNumber(key);
        // IniKeyNumber never yields 0, so n-1 is in range once n is at most count.
        if (!n || *n > *count) continue;
        auto& slot = byNumber[static_cast<std::size_t>(*n - 1)];
        if (!slot) slot = value;
    }

    CivilDate last = lastCompiled;
    for (const std::optional<std::string_view>& value : byNumber) {
        if (!value) return Refused();
        const std::vector<std::string_view> items = SplitAtCommas(*value);
        const std::optional<CivilDate> from = ParseYyyymmdd(items.front());
        if (!from) return Refused();
        // History the program already carries.
        if (*from <= lastCompiled) continue;
        // A skipped row's rates go unchecked. For the first row kept, last still equals
        // lastCompiled, so order is tested from the second kept row on. With rateCount 2,
        // "d,4.35,4.9" splits into three items and passes.
        if (*from <= last || items.size() != static_cast<std::size_t>(rateCount) + 1)
            return Refused();
        SiteRateRow row{*from, {}};
        for (std::size_t i = 1; i < items.size(); ++i) {
            // Written out in full: "3.4e", which a clerk's field reads while typing, is no rate.
            const std::optional<double> rate =
                items[i].empty() || !std::isdigit(static_cast<unsigned char>(items[i].back()))
                    ? std::nullopt
                    : ParseFloat(items[i]);
            // Written negated, so a NaN is refused too; 0 and 100 themselves are refused.
            if (!rate || !(*rate > 0 && *rate < 100)) return Refused();
            row.percentPerYear.push_back(*rate);
        }
        last = *from;
        out.rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace lumtar

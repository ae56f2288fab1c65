#pragma once
// Rate rows the maker's site settings file adds after the compiled-in tables,
// so a program learns of LPR changes after its release: sections [benchmark]
// and [lpr], each with "num", rows "1".."num" written "yyyyMMdd,rate,rate…"
// (five rates for the benchmark, two for the LPR) and "confirmed=yyyyMMdd",
// the last day the maker checked the rates.
//
// The file may carry the whole history: rows dated on or before the last
// compiled-in row are skipped one by one. The others must be dated in
// strictly increasing order with every rate a number above 0 and below 100;
// anything else refuses the whole section, so garbage never changes a result.

#include <optional>
#include <vector>

#include "core/dates/civil_date.h"
#include "core/settings/site_settings.h"

namespace lumtar {

struct SiteRateRow {
    CivilDate from;
    std::vector<double> percentPerYear;  // as many as the section's rates
};

struct SiteRateSection {
    bool refused = false;                  // malformed: nothing below is used
    std::vector<SiteRateRow> rows;         // after the compiled rows, in date order
    std::optional<CivilDate> confirmedOn;  // "confirmed", when given
};

// A section without any key adds nothing and is not refused. "num" missing
// counts as 0 rows; "num" not a whole number from 0, a row of 1..num
// missing or malformed, or a "confirmed" that is no date refuses the section.
SiteRateSection ReadSiteRateSection(const SectionEntries& section, int rateCount,
                                    const CivilDate& lastCompiled);

}  // namespace lumtar

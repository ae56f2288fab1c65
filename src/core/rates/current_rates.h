#pragma once
// The rates the current-law edition computes with: the compiled-in benchmark
// table and LPR quotes, extended by the site settings file, and how far the
// data is known to hold.

#include <string>
#include <string_view>
#include <vector>

#include "core/rates/benchmark_rates.h"
#include "core/rates/lpr_rates.h"
#include "core/rates/rate_page_outcome.h"
#include "core/rates/segmented_interest.h"

namespace lumtar {

inline constexpr std::string_view kSiteRatesRefused = "网站利率数据格式有误，已忽略";
inline constexpr std::string_view kEndAfterRateData =
    "截止日晚于利率数据截至日，其后按最后收录利率计算";

struct CurrentRates {
    BenchmarkRates benchmark;
    LprRates lpr;
    // The later of the compiled-in confirmed day and the site file's.
    CivilDate dataThrough;
    // A section of the site file was malformed and is ignored.
    bool siteRefused = false;
};

// The first `benchmarkRows` compiled-in adjustments and every LPR quote, with
// the rows of the site settings file's [benchmark] and [lpr] sections after
// them. `siteFile` is the file's text; empty when there is none.
CurrentRates CurrentRatesFrom(int benchmarkRows, std::string_view siteFile);

// "利率数据截至2026年6月22日".
std::string RateDataCaption(const CivilDate& dataThrough);

// Both rate pages of the edition say how far their data holds, and beside it
// whether a site section was refused.
void DescribeRateData(const CurrentRates& rates, RatePageOutcome& outcome);

// The loan rate of each day, as courts measure it: the benchmark rate in
// `tier` up to the day before kFirstLprDate, the LPR of `tenor` from then on.
std::vector<RateStep> LoanRateSteps(const CurrentRates& rates, TermTier tier, LprTenor tenor);

}  // namespace lumtar

/*
 * Assembles the rates a page computes with: the compiled benchmark rows and LPR quotes, extended
 * by the site file's [benchmark] and [lpr] sections, the day the data hold through, and whether a
 * section was refused. The other functions turn that into the caption and note a page shows and
 * into one list of rate steps for a loan.
 */
#include "core/rates/current_rates.h"

#include <algorithm>

#include "core/rates/compiled_rates.h"
#include "core/rates/site_rates.h"
#include "core/settings/ini_text.h"

namespace lumtar {

CurrentRates CurrentRatesFrom(int benchmarkRows, std::string_view siteFile) {
    const BenchmarkRates compiled(benchmarkRows);
    const SiteRateSection benchmark =
        ReadSiteRateSection(IniSectionEntries(siteFile, "benchmark"), kTermTierCount,
                            compiled.rows().back().adjustedOn);
    const SiteRateSection lpr = ReadSiteRateSection(
        IniSectionEntries(siteFile, "lpr"), kLprTenorCount, CompiledLprRows().back().quotedOn);

    std::vector<RateRow> laterAdjustments;
    // A refused section adds no rows at all, and a refused lpr section also leaves dataThrough at
    // the compiled confirmation day; either refusal sets siteRefused.
    if (!benchmark.refused)
        for (const SiteRateRow& row : benchmark.rows) {
            RateRow& r = laterAdjustments.emplace_back(RateRow{row.from, {}});
            std::copy(row.percentPerYear.begin(), row.percentPerYear.end(),
                      r.percentPerYear.begin());
        }
    std::vector<LprRow> laterQuotes;
    CivilDate dataThrough = CompiledRatesConfirmedOn();
    if (!lpr.refused) {
        for (const SiteRateRow& row : lpr.rows) {
            LprRow& r = laterQuotes.emplace_back(LprRow{row.from, {}});
            std::copy(row.percentPerYear.begin(), row.percentPerYear.end(),
                      r.percentPerYear.begin());
        }
        // dataThrough only moves forward: a site confirmation earlier than the compiled one is
        // ignored.
        if (lpr.confirmedOn) dataThrough = std::max(dataThrough, *lpr.confirmedOn);
    }
    return {BenchmarkRates(benchmarkRows, laterAdjustments), LprRates(laterQuotes), dataThrough,
            benchmark.refused || lpr.refused};
}

std::string RateDataCaption(const CivilDate& d) {
    return "利率数据截至" + std::to_string(d.year) + "年" + std::to_string(d.month) + "月" +
           std::to_string(d.day) + "日";
}

void DescribeRateData(const CurrentRates& rates, RatePageOutcome& outcome) {
    outcome.rateData = RateDataCaption(rates.dataThrough);
    outcome.rateDataNote = rates.siteRefused ? std::string(kSiteRatesRefused) : std::string();
}

// Benchmark rows are used only before kFirstLprDate, and every LPR quote follows them; each step
// takes its rate from the chosen tier or tenor.
std::vector<RateStep> LoanRateSteps(const CurrentRates& rates, TermTier tier, LprTenor tenor) {
    std::vector<RateStep> steps;
    for (const RateRow& row : rates.benchmark.rows())
        if (row.adjustedOn < kFirstLprDate)
            steps.push_back({row.adjustedOn, row.percentPerYear.at(static_cast<std::size_t>(tier)),
                             "基准利率"});
    for (const LprRow& row : rates.lpr.rows())
        steps.push_back(
            {row.quotedOn, row.percentPerYear.at(static_cast<std::size_t>(tenor)), "LPR"});
    return steps;
}

}  // namespace lumtar

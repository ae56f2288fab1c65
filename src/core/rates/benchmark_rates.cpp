/*
 * Builds the benchmark rate table from a prefix of the compiled rows plus any later site rows, and
 * answers row lookups numbered from 1, the rate period of a day and the term tier of a period. The
 * constructor keeps the rows in strictly rising date order for RowInForce.
 */
#include "core/rates/benchmark_rates.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/dates/row_in_force.h"
#include "core/rates/compiled_rates.h"

namespace lumtar {
namespace {

// Indexed by the TermTier value, so its order must match the enum's; at() throws for any value
// outside the five tiers.
constexpr std::array<std::string_view, kTermTierCount> kTierTexts{
    "六个月以内（含六个月）",
    "六个月至一年（含一年）",
    "一至三年（含三年）",
    "三至五年（含五年）",
    "五年以上",
};

void CheckRow(const BenchmarkRates& rates, int row) {
    if (row < 1 || row > rates.latestRow())
        throw std::out_of_range("no benchmark rate row " + std::to_string(row));
}

}  // namespace

BenchmarkRates::BenchmarkRates(int rowCount) : BenchmarkRates(rowCount, {}) {}

BenchmarkRates::BenchmarkRates(int rowCount, std::span<const RateRow> later) {
    const std::span<const RateRow> compiled = CompiledBenchmarkRows();
    if (rowCount < 1 || static_cast<std::size_t>(rowCount) > compiled.size())
        throw std::invalid_argument("benchmark rate table of " + std::to_string(rowCount) +
                                    " rows");
    // rowCount is at least 1 here, so rows_ is never empty and back() below is defined.
    rows_.assign(compiled.begin(), compiled.begin() + rowCount);
    for (const RateRow& row : later) {
        // Each later row must fall strictly after the last kept row, which may itself be an
        // earlier later row; an equal date is refused too.
        if (!(rows_.back().adjustedOn < row.adjustedOn))
            throw std::invalid_argument("benchmark rate of " + Yyyymmdd(row.adjustedOn) +
                                        " out of date order");
        rows_.push_back(row);
    }
}

const CivilDate& BenchmarkRates::adjustedOn(int row) const {
    CheckRow(*this, row);
    // Row numbers start at 1, hence row - 1 as the index.
    return rows_[static_cast<std::size_t>(row - 1)].adjustedOn;
}

double BenchmarkRates::percentPerYear(int row, TermTier tier) const {
    CheckRow(*this, row);
    return rows_[static_cast<std::size_t>(row - 1)].percentPerYear.at(
        static_cast<std::size_t>(tier));
}

int RatePeriodOf(const BenchmarkRates& rates, const CivilDate& day) {
    return RowInForce(rates.rows(), day, &RateRow::adjustedOn);
}

TermTier TermTierOf(const Period& length) {
    using enum TermTier;
    const int y = length.years;
    if (y < 0) throw std::invalid_argument("a period with negative years has no loan term");
    const bool wholeYears = length.months == 0 && length.days == 0;
    switch (y) {
        case 0: {
            // Example: 0 years 6 months 0 days stays UpToSixMonths, while 6 months 1 day moves to
            // UpToOneYear. For 1, 3 and 5 years only a whole count stays in the lower tier; at 2
            // and 4 years any remainder is already inside its tier.
            const bool upToSixMonths =
                length.months < 6 || (length.months == 6 && length.days == 0);
            return upToSixMonths ? UpToSixMonths : UpToOneYear;
        }
        case 1:
            return wholeYears ? UpToOneYear : UpToThreeYears;
        case 2:
            return UpToThreeYears;
        case 3:
            return wholeYears ? UpToThreeYears : UpToFiveYears;
        case 4:
            return UpToFiveYears;
        case 5:
            return wholeYears ? UpToFiveYears : OverFiveYears;
        default:
            return OverFiveYears;
    }
}

std::string_view TermTierText(TermTier tier) {
    return kTierTexts.at(static_cast<std::size_t>(tier));
}

}  // namespace lumtar

#pragma once
// The People's Bank of China benchmark lending rates, one row per adjustment,
// with the lookups the interest and damages pages need: the rate period a day
// falls into and the loan-term tier that fits the length of a period.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "core/dates/calendar_period.h"
#include "core/dates/civil_date.h"

namespace lumtar {

// The bank quotes one rate for each loan term: up to six months, six months to
// one year, one to three years, three to five years, over five years.
enum class TermTier { UpToSixMonths, UpToOneYear, UpToThreeYears, UpToFiveYears, OverFiveYears };
inline constexpr int kTermTierCount = 5;
// The first adjustment in the table: no interest is computed from an earlier day.
inline constexpr CivilDate kFirstRateDate{1991, 4, 21};

struct RateRow {
    CivilDate adjustedOn;
    std::array<double, kTermTierCount> percentPerYear;  // by term tier
};

// The table as one release carries it: the first `rowCount` of the
// compiled-in adjustments (CompiledBenchmarkRows), then any later ones a site
// file adds. Rows are numbered from 1; row k is in force from its adjustment
// day up to the day before the next adjustment, and the last row has no end.
class BenchmarkRates {
public:
    // Throws std::invalid_argument unless 1 <= rowCount <= the compiled rows.
    explicit BenchmarkRates(int rowCount);
    // `later` must follow those rows in strictly increasing date order (the
    // site-file reader checks it); std::invalid_argument otherwise.
    BenchmarkRates(int rowCount, std::span<const RateRow> later);

    int latestRow() const { return static_cast<int>(rows_.size()); }
    std::span<const RateRow> rows() const { return rows_; }
    // Throw std::out_of_range for a row outside 1..latestRow() or a bad tier.
    const CivilDate& adjustedOn(int row) const;
    double percentPerYear(int row, TermTier tier) const;

private:
    std::vector<RateRow> rows_;
};

// The row in force on the day (1..latestRow), or 0 before kFirstRateDate.
// An adjustment day already has the new rates.
int RatePeriodOf(const BenchmarkRates& rates, const CivilDate& day);

// The loan-term tier of a period of y years, m months and d days:
// exactly six months, one, three or five years stay in the lower tier.
// Throws std::invalid_argument for negative years, which only a reversed
// pair of dates gives.
TermTier TermTierOf(const Period& length);

// "六个月以内（含六个月）" ... "五年以上"; throws std::out_of_range for a bad tier.
std::string_view TermTierText(TermTier tier);

}  // namespace lumtar

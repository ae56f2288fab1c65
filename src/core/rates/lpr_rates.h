#pragma once
// The loan prime rate (贷款市场报价利率, LPR), which replaced the benchmark
// lending rates as the courts' measure of a loan's interest from 2019-08-20:
// one row per change, a one-year and an over-five-years rate.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "core/dates/calendar_period.h"
#include "core/dates/civil_date.h"

namespace lumtar {

enum class LprTenor { OneYear, OverFiveYears };
inline constexpr int kLprTenorCount = 2;
// The first quote: from this day on, courts measure at the LPR.
inline constexpr CivilDate kFirstLprDate{2019, 8, 20};

struct LprRow {
    CivilDate quotedOn;
    std::array<double, kLprTenorCount> percentPerYear;  // by tenor
};

// The compiled-in quotes, followed by later ones a site file adds. Rows are
// numbered from 1; row k is in force from its day up to the day before the
// next change, and the last row has no end.
class LprRates {
public:
    LprRates();
    // `later` must follow the compiled-in rows in strictly increasing date
    // order (the site-file reader checks it); std::invalid_argument otherwise.
    explicit LprRates(std::span<const LprRow> later);

    int latestRow() const { return static_cast<int>(rows_.size()); }
    std::span<const LprRow> rows() const { return rows_; }
    // Throw std::out_of_range for a row outside 1..latestRow() or a bad tenor.
    const CivilDate& quotedOn(int row) const;
    double percentPerYear(int row, LprTenor tenor) const;

private:
    std::vector<LprRow> rows_;
};

// The row in force on the day (1..latestRow), or 0 before kFirstLprDate.
int LprPeriodOf(const LprRates& rates, const CivilDate& day);

// A period of up to five years, five years exactly included, takes the
// one-year rate; a longer one the over-five-years rate. Throws
// std::invalid_argument for negative years.
LprTenor LprTenorOf(const Period& length);

// "一年期", "五年期以上"; throws std::out_of_range for a bad tenor.
std::string_view LprTenorText(LprTenor tenor);

}  // namespace lumtar

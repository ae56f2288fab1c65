/*
 * LprRates keeps the compiled-in quotes and appends the later rows a site file supplies. Its
 * rows() span is what LprPeriodOf searches to find the row in force.
 */
#include "core/rates/lpr_rates.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/dates/row_in_force.h"
#include "core/rates/benchmark_rates.h"
#include "core/rates/compiled_rates.h"

namespace lumtar {

LprRates::LprRates() : LprRates(std::span<const LprRow>{}) {}

LprRates::LprRates(std::span<const LprRow> later) {
    const std::span<const LprRow> compiled = CompiledLprRows();
    rows_.assign(compiled.begin(), compiled.end());
    for (const LprRow& row : later) {
        // Each later row must be strictly after the row before it, including the last compiled-in
        // row. A repeated day is refused, and the first bad row aborts construction.
        if (!(rows_.back().quotedOn < row.quotedOn))
            throw std::invalid_argument("LPR of " + Yyyymmdd(row.quotedOn) + " out of date order");
        rows_.push_back(row);
    }
}

const CivilDate& LprRates::quotedOn(int row) const {
    // Row 0, which LprPeriodOf returns before the first quote, is refused here as well.
    if (row < 1 || row > latestRow()) throw std::out_of_range("no LPR row " + std::to_string(row));
    return rows_[static_cast<std::size_t>(row - 1)].quotedOn;
}

double LprRates::percentPerYear(int row, LprTenor tenor) const {
    // The call is made only for its range check; the date it returns is discarded.
    quotedOn(row);  // checks the row
    // at() throws std::out_of_range for a tenor value outside the two tenors.
    return rows_[static_cast<std::size_t>(row - 1)].percentPerYear.at(
        static_cast<std::size_t>(tenor));
}

int LprPeriodOf(const LprRates& rates, const CivilDate& day) {
    // This yields 0 for a day before the first compiled-in quote.
    return RowInForce(rates.rows(), day, &LprRow::quotedOn);
}

LprTenor LprTenorOf(const Period& length) {
    // The bank's tiers already put five years exactly in the lower tier.
    return TermTierOf(length) == TermTier::OverFiveYears ? LprTenor::OverFiveYears
                                                         : LprTenor::OneYear;
}

std::string_view LprTenorText(LprTenor tenor) {
    switch (tenor) {
        case LprTenor::OneYear:
            return "一年期";
        case LprTenor::OverFiveYears:
            return "五年期以上";
    }
    // This is reached only for a value outside the enum.
    throw std::out_of_range("no LPR tenor " + std::to_string(static_cast<int>(tenor)));
}

}  // namespace lumtar

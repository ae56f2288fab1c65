#pragma once
// Interest at the benchmark rate over a period that crosses rate adjustments:
// the period is cut at every adjustment day inside it, each piece earns the
// rate then in force, and the pieces are added. One line of working text per
// piece lets the clerk follow the sum.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/dates/calendar_period.h"
#include "core/rates/benchmark_rates.h"

namespace lumtar {

// Interest on `amount` at `percentPerYear` for a period of whole years,
// months and days, in the bank's year of 12 months or 360 days: the three
// terms are summed first, then multiplied by multiplier x amount. Nothing is
// rounded.
double BankYearInterest(double amount, double percentPerYear, const Period& length,
                        double multiplier);

struct SegmentedTotal {
    double total = 0;                  // unrounded sum of the unrounded pieces
    std::vector<std::string> entries;  // one working line per piece, in date order
};

// The start must not be before kFirstRateDate nor after the end (callers
// check both first); std::invalid_argument otherwise. The tier is chosen by
// the caller from the whole period and applies to every piece.
SegmentedTotal SegmentedInterest(const BenchmarkRates& rates, double amount, const CivilDate& start,
                                 const CivilDate& end, TermTier tier, double multiplier);

// One step of a rate timeline: a rate in force from its day up to the day
// before the next step, the last one without end. `name` heads the step's
// working lines ("基准利率", "LPR").
struct RateStep {
    CivilDate from;
    double percentPerYear;
    std::string_view name;
};

// The same over any timeline in strictly increasing date order, such as the
// benchmark rates followed by the LPR. The start must not be before the first
// step nor after the end; std::invalid_argument otherwise.
SegmentedTotal SegmentedOverSteps(std::span<const RateStep> steps, double amount,
                                  const CivilDate& start, const CivilDate& end, double multiplier);

}  // namespace lumtar

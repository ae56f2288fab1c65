#pragma once
// The page "迟延利息" in the current-law edition. Since 2014-08-01 (法释〔2014〕8号)
// the interest of a delay is the general debt interest the judgment sets,
// computed elsewhere, plus a doubled part of 1.75/10000 of the debt a day.
// A delay before that day keeps the old rule: the benchmark rate doubled,
// summed over the rate adjustments, which was then the whole delay interest.
// A delay across the day is split there and the two parts added.

#include "core/rates/current_rates.h"
#include "core/rates/interest_text.h"

namespace lumtar {

// The day the 2014 interpretation came into force.
inline constexpr CivilDate kDelayRule2014{2014, 8, 1};

inline constexpr std::string_view kGeneralInterestNote =
    "2014年8月1日以后部分另加一般债务利息（按生效法律文书确定的方法计算，本页未计）";

// The doubled part from 2014-08-01: debt x 1.75/10000 x days, not rounded.
double DoubledPartSince2014(double debt, long long days);

// The full recomputation of the page.
RatePageOutcome CurrentLawInterestText(const CurrentRates& rates, const InterestInputs& inputs);

}  // namespace lumtar

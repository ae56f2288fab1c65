#pragma once
// The page "违约金": liquidated damages for late payment, either at a rate
// the parties agreed per day, month or year, or at the benchmark lending rate
// summed piece by piece over the rate adjustments inside the period.

#include <string>
#include <string_view>

#include "core/amounts/chinese_numerals.h"
#include "core/rates/benchmark_rates.h"
#include "core/rates/current_rates.h"
#include "core/rates/rate_page_outcome.h"

namespace lumtar {

// The fourth option is the benchmark rate in the releases; in the current-law
// edition it is the loan rate as courts measure it now, the benchmark rate
// before 2019-08-20 and the LPR from then on, times a multiple.
enum class DamagesRate { Daily, Monthly, Yearly, Benchmark, LoanRate };

struct DamagesInputs {
    DamagesRate rate = DamagesRate::Daily;
    CivilDate start;
    CivilDate end;
    std::string amountText;  // the amount field, as typed
    std::string rateText;    // the agreed rate in percent, as typed; unused at the fourth option
    std::string multipleText = "1";  // the loan rate's multiple ("倍数"), as typed
    // The edition's numerals for the amount echo.
    Numerals echoNumerals = Numerals::Ordinary;
};

// "日利率", "月利率", "年利率", "人民银行同期贷款基准利率", "同期贷款利率（基准/LPR）".
std::string_view DamagesRateCaption(DamagesRate rate);

// The note when a rate passes the ceiling courts have protected since
// 2020-08-20: four times the one-year LPR.
inline constexpr std::string_view kAboveFourTimesLpr = "超过一年期贷款市场报价利率四倍";
// From a start on this day on, an agreed rate is held against that ceiling.
inline constexpr CivilDate kFourTimesLprFrom{2020, 8, 20};

// Agreed-rate damages for a period of whole days (daily rate) or of years,
// months and days (monthly and yearly rates, a month of 30 days and a year of
// 12 months or 360 days). Not for the fourth option.
double AgreedRateDamages(DamagesRate rate, double debt, double percent, long long days,
                         const Period& length);

// The full recomputation of the page. `latestRateLine` names the release's
// latest adjustment (" 最新基准利率调整日期：2012年7月6日").
RatePageOutcome DamagesPageText(const BenchmarkRates& rates, std::string_view latestRateLine,
                                const DamagesInputs& inputs);

// The same in the current-law edition: the agreed rates are also held
// against four times the one-year LPR, and the fourth option is the loan rate.
RatePageOutcome CurrentLawDamagesText(const CurrentRates& rates, const DamagesInputs& inputs);

}  // namespace lumtar

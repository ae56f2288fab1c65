// Core calculations, each as a page runs it at every keystroke.
#include <benchmark/benchmark.h>

#include "core/amounts/chinese_numerals.h"
#include "core/amounts/number_text.h"
#include "core/dates/calendar_period.h"
#include "core/dates/deadline.h"
#include "core/fees/fee_schedules.h"
#include "core/rates/damages_text.h"
#include "core/rates/interest_text.h"
#include "core/rates/segmented_interest.h"

namespace lumtar {
namespace {

// The amount has a nine in each of its eleven whole and two fractional digits, so the conversion
// runs on a value with no zero digit anywhere.
void BM_AmountInChinese(benchmark::State& state) {
    double amount = 99999999999.99;
    for (auto _ : state) benchmark::DoNotOptimize(AmountInChinese(amount));
}
BENCHMARK(BM_AmountInChinese)->Name("AmountInChinese");

// Six fractional digits have to be rounded to two, so the measured call includes the rounding as
// well as the writing of the digits.
void BM_FormatFixed2(benchmark::State& state) {
    double amount = 36456.111111;
    for (auto _ : state) benchmark::DoNotOptimize(FormatFixed2(amount));
}
BENCHMARK(BM_FormatFixed2)->Name("FormatFixed2");

// The blank on each side of the literal is part of the input measured.
void BM_ParseFloat(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ParseFloat(" 1234567.89 "));
}
BENCHMARK(BM_ParseFloat)->Name("ParseFloat");

// One body serves every fee schedule that takes only the amount. Each BENCHMARK line below
// instantiates it with a different function, so the call is direct rather than made through a
// pointer at run time.
template <double (*Schedule)(double)>
void BM_Schedule(benchmark::State& state) {
    double amount = 30000000;
    for (auto _ : state) {
        // Passing amount through DoNotOptimize on each iteration keeps the compiler from treating
        // it as a constant and folding the schedule call out of the loop.
        benchmark::DoNotOptimize(amount);
        benchmark::DoNotOptimize(Schedule(amount));
    }
}
BENCHMARK(BM_Schedule<PropertyCaseFee>)->Name("PropertyCaseFee");
BENCHMARK(BM_Schedule<EnforcementFee>)->Name("EnforcementFee");
BENCHMARK(BM_Schedule<PreservationFee>)->Name("PreservationFee");
BENCHMARK(BM_Schedule<PaymentOrderFee>)->Name("PaymentOrderFee");

// The divorce fee takes a second argument, so it cannot share the one-argument template above.
void BM_DivorceCaseFee(benchmark::State& state) {
    double amount = 30000000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amount);
        benchmark::DoNotOptimize(DivorceCaseFee(amount, 50));
    }
}
BENCHMARK(BM_DivorceCaseFee)->Name("DivorceCaseFee");

void BM_PersonalityRightsFee(benchmark::State& state) {
    double amount = 30000000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amount);
        benchmark::DoNotOptimize(PersonalityRightsFee(amount, 100));
    }
}
BENCHMARK(BM_PersonalityRightsFee)->Name("PersonalityRightsFee");

// The period starts on the last day of a month and ends one day short of a year later, crossing a
// leap-year February.
void BM_CalendarPeriod(benchmark::State& state) {
    CivilDate start{2011, 12, 31};
    CivilDate end{2012, 12, 30};
    for (auto _ : state) {
        benchmark::DoNotOptimize(start);
        benchmark::DoNotOptimize(CalendarPeriod(start, end));
    }
}
BENCHMARK(BM_CalendarPeriod)->Name("CalendarPeriod");

// The longest period the table allows crosses every one of its 34 rows.
void BM_SegmentedInterestLongest(benchmark::State& state) {
    const BenchmarkRates rates(34);
    // DenseRange(0, 4) below runs this once for each of the five values 0 to 4, each cast to a
    // TermTier.
    const auto tier = static_cast<TermTier>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SegmentedInterest(rates, 100000, {1991, 4, 21}, {2030, 12, 31}, tier, 2));
}
BENCHMARK(BM_SegmentedInterestLongest)->Name("SegmentedInterest/Longest/tier")->DenseRange(0, 4);

void BM_InterestPageText(benchmark::State& state) {
    const BenchmarkRates rates(34);
    // The amount goes in as the text "100000", so the measured page text includes reading it.
    const InterestInputs inputs{{1991, 4, 21}, {2030, 12, 31}, "100000"};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            InterestPageText(rates, " 最新基准利率调整日期：2012年7月6日", inputs));
}
BENCHMARK(BM_InterestPageText)->Name("InterestPageText/Longest");

void BM_DamagesPageText(benchmark::State& state) {
    const BenchmarkRates rates(34);
    DamagesInputs inputs;
    inputs.rate = DamagesRate::Benchmark;
    inputs.start = {1991, 4, 21};
    inputs.end = {2030, 12, 31};
    inputs.amountText = "100000";
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DamagesPageText(rates, " 最新基准利率调整日期：2012年7月6日", inputs));
}
BENCHMARK(BM_DamagesPageText)->Name("DamagesPageText/Benchmark/Longest");

// A site file's lists of 400 days, the size of twenty years of arrangements.
HolidayLists FourHundredListedDays() {
    // Starting from the first day and stepping 17 days, the 400 days span 6,783 days, about
    // eighteen and a half years. i % 4 sends i = 0, 4, 8 … to workingDays and the rest to daysOff,
    // which gives 100 and 300 days.
    HolidayLists lists;
    CivilDate day{2007, 1, 1};
    for (int i = 0; i < 400; ++i, day = AddDays(day, 17))
        (i % 4 ? lists.daysOff : lists.workingDays).push_back(Yyyymmdd(day));
    return lists;
}

// The date page builds the calendar from the site file once per count...
void BM_HolidayCalendar(benchmark::State& state) {
    // Built before the loop, so only the calendar's construction from the lists is timed.
    const HolidayLists lists = FourHundredListedDays();
    for (auto _ : state) benchmark::DoNotOptimize(HolidayCalendar(lists));
}
BENCHMARK(BM_HolidayCalendar)->Name("HolidayCalendar/400ListedDays");

// ...and counts over it.
void BM_CountDeadline(benchmark::State& state) {
    // The calendar is built once, so each iteration times only the count of 93 from a fixed start
    // day.
    const HolidayCalendar calendar(FourHundredListedDays());
    for (auto _ : state) benchmark::DoNotOptimize(CountDeadline({2012, 9, 28}, "93", calendar));
}
BENCHMARK(BM_CountDeadline)->Name("CountDeadline/400ListedDays");

}  // namespace
}  // namespace lumtar

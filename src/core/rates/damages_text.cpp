/*
 * Builds the text of the damages page in both editions. DamagesPageText and CurrentLawDamagesText
 * open the page through OpenRatePage and then branch on the chosen rate. The fourth option goes to
 * BenchmarkLines (releases) or LoanRateLines (current law); the three agreed rates go to
 * AgreedRateLines. The current-law path first writes the rate-data captions and passes the current
 * rates on, so that agreed rates are also held against four times the one-year LPR. Every helper
 * fills the same RatePageOutcome, replacing its lines and, for the segmented methods, its
 * segments.
 */
#include "core/rates/damages_text.h"

#include <stdexcept>

#include "core/amounts/number_text.h"
#include "core/rates/segmented_interest.h"

namespace lumtar {
namespace {

// A rate above this, in percent, is most likely a typing slip.
double PlausibleLimit(DamagesRate rate) {
    // The limits apply to the typed percent in its own unit, not to the yearly equivalent.
    switch (rate) {
        case DamagesRate::Daily:
            return 1;
        case DamagesRate::Monthly:
            return 10;
        case DamagesRate::Yearly:
            return 100;
        case DamagesRate::Benchmark:
        case DamagesRate::LoanRate:
            break;
    }
    // Only the three agreed rates reach this point in practice, because both page functions send
    // the fourth option elsewhere.
    throw std::invalid_argument("the fourth option has no agreed rate");
}

// An agreed rate as a rate per year: a day is 1/360 and a month 1/12 of a year.
double PercentPerYear(DamagesRate rate, double percent) {
    switch (rate) {
        case DamagesRate::Daily:
            // A 0.05% daily rate becomes 18% per year, which is the figure compared with the LPR
            // ceiling.
            return percent * 360;
        case DamagesRate::Monthly:
            return percent * 12;
        case DamagesRate::Yearly:
            return percent;
        case DamagesRate::Benchmark:
        case DamagesRate::LoanRate:
            break;
    }
    throw std::invalid_argument("the fourth option has no agreed rate");
}

// Above four times the rate; a rate typed right at the ceiling is not above
// it, whatever the last bit of the product.
bool AboveFourTimes(double percentPerYear, double lprPercent) {
    // The 1e-9 margin keeps a typed rate that equals 4 × LPR from being flagged when
    // floating-point rounding leaves the product a hair below it. For example, at an LPR of 3.85 a
    // yearly 15.4 is not flagged.
    return percentPerYear > 4 * lprPercent + 1e-9;
}

// The agreed-rate lines; with the current rates, the current-law edition's
// four-times-LPR note as well.
void AgreedRateLines(const DamagesInputs& in, double debt, const Period& length,
                     RatePageOutcome& out, const CurrentRates* current = nullptr) {
    // An empty rate field stops here after the page has opened, so the result box is emptied but
    // gets no lines.
    if (in.rateText.empty()) return;
    // On text that is not a number, the conversion error is recorded and nothing more is written.
    const std::optional<double> percent = ConvertTyped(in.rateText, out);
    if (!percent) return;

    // The plain day count is used only by the daily rate; the monthly and yearly rates use the
    // years, months and days of `length`.
    const long long days = DayNumber(in.end) - DayNumber(in.start);
    const double damages = AgreedRateDamages(in.rate, debt, *percent, days, length);
    const std::string overdue = in.rate == DamagesRate::Daily
                                    ? " 逾期： " + std::to_string(days) + "天  "
                                    : PeriodLine("逾期", length);
    out.lines = {
        " 金额(元):" + in.amountText,
        "",
        overdue,
        " 约定利率：" + std::string(DamagesRateCaption(in.rate)) + " " + in.rateText + "%",
        "",
        std::string(kResultRule),
    };
    // The plausibility note is only a warning; the damages are still computed and shown.
    if (*percent > PlausibleLimit(in.rate)) out.lines.push_back(" 利率过高，填写可能有误");
    // Since 2020-08-20 courts protect no more than four times the one-year
    // LPR in force when the damages start to run.
    if (current && !(in.start < kFourTimesLprFrom)) {
        // Because the start is on or after 2020-08-20, which is later than the first LPR quote,
        // LprPeriodOf returns a row of at least 1 and percentPerYear does not throw.
        const double lpr =
            current->lpr.percentPerYear(LprPeriodOf(current->lpr, in.start), LprTenor::OneYear);
        if (AboveFourTimes(PercentPerYear(in.rate, *percent), lpr))
            out.lines.emplace_back(kAboveFourTimesLpr);
    }
    // The result line comes after any warning notes.
    out.lines.push_back(" 【计算结果】逾期违约金(元)：" + FormatFixed2(damages));
}

void BenchmarkLines(const BenchmarkRates& rates, std::string_view latestRateLine,
                    const DamagesInputs& in, double debt, const Period& length,
                    RatePageOutcome& out) {
    // The tier is taken from the whole period and applies to every piece.
    const TermTier tier = TermTierOf(length);
    // A multiple of 1 gives single interest. An early start has already been refused by
    // OpenRatePage, which would otherwise make SegmentedInterest throw.
    SegmentedTotal pieces = SegmentedInterest(rates, debt, in.start, in.end, tier, 1);
    out.lines = {
        " 债务金额(元):" + in.amountText,
        PeriodLine("期间", length),
        " 所属利率档： " + std::string(TermTierText(tier)),
        std::string(latestRateLine),
        " 单倍，按人民银行同期贷款利率（按基准利率）,分段累加计算",
        "",
        " 计算结果：" + FormatFixed2(pieces.total),
        std::string(kSegmentHeading),
    };
    // The working lines go both into the result box and into the segment list. They are copied
    // here first because the next line moves them.
    out.lines.insert(out.lines.end(), pieces.entries.begin(), pieces.entries.end());
    out.segments = std::move(pieces.entries);
}

// The loan rate: the benchmark rate up to 2019-08-19 and the LPR from
// 2019-08-20, summed over the changes, times the multiple.
void LoanRateLines(const CurrentRates& rates, const DamagesInputs& in, double debt,
                   const Period& length, RatePageOutcome& out) {
    // An empty multiple field leaves the result box empty, just as an empty rate field does.
    if (in.multipleText.empty()) return;
    const std::optional<double> multiple = ConvertTyped(in.multipleText, out);
    if (!multiple) return;

    const TermTier tier = TermTierOf(length);
    const LprTenor tenor = LprTenorOf(length);
    const std::vector<RateStep> steps = LoanRateSteps(rates, tier, tenor);
    SegmentedTotal pieces = SegmentedOverSteps(steps, debt, in.start, in.end, *multiple);
    // A period that crosses 2019-08-20 sets both flags and shows both the benchmark tier and the
    // LPR tenor.
    const bool atBenchmark = in.start < kFirstLprDate;
    const bool atLpr = !(in.end < kFirstLprDate);

    out.lines = {" 债务金额(元):" + in.amountText, PeriodLine("期间", length)};
    if (atBenchmark) out.lines.push_back(" 所属利率档： " + std::string(TermTierText(tier)));
    if (atLpr) out.lines.push_back(" 适用LPR： " + std::string(LprTenorText(tenor)));
    // This relies on CurrentLawDamagesText having called DescribeRateData before this function
    // runs.
    out.lines.push_back(*out.rateData);
    if (rates.dataThrough < in.end) out.lines.emplace_back(kEndAfterRateData);
    out.lines.push_back(" 倍数：" + in.multipleText +
                        "，按同期贷款利率（2019年8月20日以前为基准利率，以后为LPR）,分段累加计算");
    out.lines.emplace_back();
    // A multiple above 4 is flagged only when part of the period falls in the LPR era.
    if (atLpr && *multiple > 4) out.lines.emplace_back(kAboveFourTimesLpr);
    out.lines.push_back(" 计算结果：" + FormatFixed2(pieces.total));
    out.lines.emplace_back(kSegmentHeading);
    out.lines.insert(out.lines.end(), pieces.entries.begin(), pieces.entries.end());
    out.segments = std::move(pieces.entries);
}

}  // namespace

std::string_view DamagesRateCaption(DamagesRate rate) {
    switch (rate) {
        case DamagesRate::Daily:
            return "日利率";
        case DamagesRate::Monthly:
            return "月利率";
        case DamagesRate::Yearly:
            return "年利率";
        case DamagesRate::Benchmark:
            return "人民银行同期贷款基准利率";
        case DamagesRate::LoanRate:
            return "同期贷款利率（基准/LPR）";
    }
    // This is reached only for a value outside the enum; it returns an empty view.
    return {};
}

double AgreedRateDamages(DamagesRate rate, double debt, double percent, long long days,
                         const Period& length) {
    const double y = length.years;
    const double m = length.months;
    const double d = length.days;
    switch (rate) {
        case DamagesRate::Daily:
            // The daily rate multiplies by the raw day count. For example, 1000 at 0.05% for 40
            // days gives 20.
            return debt * percent * 0.01 * static_cast<double>(days);
        // Example: 1000 at 2% per month for 1 year, 2 months and 15 days gives 14 × 20 = 280 plus
        // 10, which is 290.
        case DamagesRate::Monthly:
            // A month counts 30 days.
            return (12 * y + m) * percent * 0.01 * debt + debt * (percent * d / 30 * 0.01);
        // Example: 1000 at 12% per year for 1 year, 6 months and 18 days gives 120 + 60 + 6 = 186.
        case DamagesRate::Yearly:
            // A year counts 12 months or 360 days.
            return y * percent * 0.01 * debt + debt * (percent * m / 12 * 0.01) +
                   debt * (percent * d / 360 * 0.01);
        case DamagesRate::Benchmark:
        case DamagesRate::LoanRate:
            break;
    }
    throw std::invalid_argument("the fourth option has no agreed rate");
}

RatePageOutcome DamagesPageText(const BenchmarkRates& rates, std::string_view latestRateLine,
                                const DamagesInputs& in) {
    RatePageOutcome out;
    // The `benchmark` flag is passed as looksUpRates, so a start before the first adjustment is
    // refused only for the fourth option.
    const bool benchmark = in.rate == DamagesRate::Benchmark;
    const auto opened =
        OpenRatePage(out, in.start, in.end, in.amountText, benchmark, in.echoNumerals);
    if (!opened) return out;
    if (benchmark)
        BenchmarkLines(rates, latestRateLine, in, opened->amount, opened->length, out);
    else
        AgreedRateLines(in, opened->amount, opened->length, out);
    return out;
}

RatePageOutcome CurrentLawDamagesText(const CurrentRates& rates, const DamagesInputs& in) {
    RatePageOutcome out;
    // The captions are written before the opening steps, so they appear even when the page stops
    // early.
    DescribeRateData(rates, out);
    // Only the loan rate looks up rates. An agreed rate may start before the first adjustment, and
    // then the LPR check is skipped by its own date test.
    const bool loanRate = in.rate == DamagesRate::LoanRate;
    const auto opened =
        OpenRatePage(out, in.start, in.end, in.amountText, loanRate, in.echoNumerals);
    if (!opened) return out;
    if (loanRate)
        LoanRateLines(rates, in, opened->amount, opened->length, out);
    else
        AgreedRateLines(in, opened->amount, opened->length, out, &rates);
    return out;
}

}  // namespace lumtar

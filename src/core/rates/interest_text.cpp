/*
 * Builds the delayed-interest page. The page is always opened with rate lookup on, so a start
 * before the first adjustment is refused. The tier is taken from the whole delay, and the same
 * doubled debt is then computed three ways for comparison.
 */
#include "core/rates/interest_text.h"

#include "core/amounts/number_text.h"
#include "core/rates/segmented_interest.h"

namespace lumtar {
namespace {
// The law doubles the benchmark rate for delayed performance.
constexpr int kDoubled = 2;
}  // namespace

RatePageOutcome InterestPageText(const BenchmarkRates& rates, std::string_view latestRateLine,
                                 const InterestInputs& in) {
    RatePageOutcome out;
    const auto opened = OpenRatePage(out, in.start, in.end, in.amountText, true, in.echoNumerals);
    if (!opened) return out;
    const Period delay = opened->length;
    const double amount = opened->amount;

    const TermTier tier = TermTierOf(delay);
    // Method 1 applies the latest row's rate to the whole delay, however the rates moved inside
    // it.
    const double atLatestRate =
        BankYearInterest(amount, rates.percentPerYear(rates.latestRow(), tier), delay, kDoubled);
    // Method 2 applies the rate in force on the start day, the day the time for payment ran out,
    // to the whole delay.
    const double atStartRate = BankYearInterest(
        amount, rates.percentPerYear(RatePeriodOf(rates, in.start), tier), delay, kDoubled);
    // Method 3 cuts the delay at each adjustment and doubles every piece.
    SegmentedTotal pieces = SegmentedInterest(rates, amount, in.start, in.end, tier, kDoubled);

    out.lines = {
        " 债务金额(元):" + in.amountText,
        PeriodLine("迟延期间", delay),
        " 所属利率档： " + std::string(TermTierText(tier)),
        std::string(latestRateLine),
        " 双倍计算",
        "",
        std::string(kResultRule),
        " 【计算结果1】现行基准利率方法：" + FormatFixed2(atLatestRate),
        " 【计算结果2】指定给付时基准利率方法：" + FormatFixed2(atStartRate),
        " 【计算结果3】分段累加基准利率方法：" + FormatFixed2(pieces.total),
        std::string(kSegmentHeading),
    };
    // The pieces are copied into the result box before being moved into the segment list.
    out.lines.insert(out.lines.end(), pieces.entries.begin(), pieces.entries.end());
    out.segments = std::move(pieces.entries);
    return out;
}

}  // namespace lumtar

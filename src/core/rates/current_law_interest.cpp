#include "core/rates/current_law_interest.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/amounts/number_text.h"

namespace lumtar {
namespace {

// The law doubles the benchmark rate for delays before 2014-08-01.
constexpr int kDoubled = 2;

// A part as the text shows it, rounded to the cent, so the parts add up on paper.
double ToCent(double value) {
    if (!std::isfinite(value)) return value;
    return ParseFloat(FormatFixed2(value)).value_or(value);
}

// The debt in the working line as a clerk writes it: 10000, 1326202.26.
std::string PlainNumber(double value) {
    char buf[400];
    const auto format =
        std::fabs(value) < 1e15 ? std::chars_format::fixed : std::chars_format::general;
    const auto written = std::to_chars(buf, buf + sizeof buf, value, format);
    return std::string(buf, written.ptr);
}

}  // namespace

double DoubledPartSince2014(double debt, long long days) {
    return debt * 1.75 * static_cast<double>(days) / 10000;
}

RatePageOutcome CurrentLawInterestText(const CurrentRates& rates, const InterestInputs& in) {
    RatePageOutcome out;
    DescribeRateData(rates, out);
    const auto opened = OpenRatePage(out, in.start, in.end, in.amountText, true, in.echoNumerals);
    if (!opened) return out;
    const Period delay = opened->length;
    const double debt = opened->amount;
    // The tier follows the whole delay, even where it reaches past 2014.
    const TermTier tier = TermTierOf(delay);

    // The old rule up to the day before 2014-08-01, the new one from that day;
    // an end on 2014-08-01 leaves nothing to the new rule.
    const bool hasOldPart = in.start < kDelayRule2014;
    const bool hasNewPart = !hasOldPart || kDelayRule2014 < in.end;

    double total = 0;
    std::vector<std::string> working;
    if (hasOldPart) {
        SegmentedTotal pieces = SegmentedInterest(rates.benchmark, debt, in.start,
                                                  std::min(in.end, kDelayRule2014), tier, kDoubled);
        const double part = ToCent(pieces.total);
        total += part;
        working.push_back(" 2014年8月1日以前部分(元)：" + FormatFixed2(part));
        working.push_back(" 同期贷款基准利率×2，分段累加；利率档按整个迟延期间： " +
                          std::string(TermTierText(tier)));
        working.push_back(std::string(kSegmentHeading));
        working.insert(working.end(), pieces.entries.begin(), pieces.entries.end());
        out.segments = std::move(pieces.entries);
    }
    if (hasNewPart) {
        const CivilDate from = std::max(in.start, kDelayRule2014);
        const long long days = DayNumber(in.end) - DayNumber(from);
        const double part = ToCent(DoubledPartSince2014(debt, days));
        total += part;
        working.push_back(" 2014年8月1日以后部分(元)：" + FormatFixed2(part));
        working.push_back(" 加倍部分债务利息=债务×1.75/10000×迟延天数");
        working.push_back(Yyyymmdd(from) + "至" + Yyyymmdd(in.end) + "共" + std::to_string(days) +
                          "天 " + PlainNumber(debt) + "×1.75/10000×" + std::to_string(days) + "=" +
                          FormatFixed2(part));
    }

    out.lines = {" 债务金额(元):" + in.amountText, PeriodLine("迟延期间", delay), *out.rateData};
    if (rates.dataThrough < in.end) out.lines.emplace_back(kEndAfterRateData);
    out.lines.emplace_back();
    out.lines.emplace_back(kResultRule);
    out.lines.push_back(" 【计算结果】迟延履行利息(元)：" + FormatFixed2(total));
    if (hasNewPart) out.lines.emplace_back(kGeneralInterestNote);
    out.lines.emplace_back();
    out.lines.insert(out.lines.end(), working.begin(), working.end());
    return out;
}

}  // namespace lumtar

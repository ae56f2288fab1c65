/*
 * Computes interest in the bank's year and cuts a period at each step of a rate timeline.
 * SegmentedInterest turns the benchmark table's column for one tier into RateSteps and hands them
 * to SegmentedOverSteps. That function finds the steps in force on the start and end days, prices
 * each piece with BankYearInterest, and adds one working line per piece. The sum is left
 * unrounded; only the text is formatted to two decimals.
 */
#include "core/rates/segmented_interest.h"

#include <algorithm>
#include <stdexcept>

#include "core/amounts/number_text.h"
#include "core/dates/row_in_force.h"

namespace lumtar {
namespace {

constexpr double kOneTwelfth = 1.0 / 12;
constexpr double kOne360th = 1.0 / 360;

enum class Piece { Single, First, Middle, Last };

// Single-piece lines use one extra space in two places; only that layout differs.
std::string EntryText(Piece piece, std::string_view name, double percent, const CivilDate& from,
                      const CivilDate& to, const Period& length, double amount) {
    const bool single = piece == Piece::Single;
    std::string text;
    text.reserve(128);
    // A blank line sets the pieces apart from the heading above them.
    if (single || piece == Piece::First) text += '\n';
    text += "     ";
    text += name;
    text += FormatFixed2(percent);
    text += single ? "计算期间 " : "计算期间";
    text += Yyyymmdd(from);
    text += "至";
    text += Yyyymmdd(to);
    text += "共";
    text += std::to_string(length.years) + "年" + std::to_string(length.months) + "个月" +
            std::to_string(length.days);
    text += single ? "天  金额" : "天 金额";
    text += FormatFixed2(amount);
    text += '\n';
    return text;
}

}  // namespace

double BankYearInterest(double amount, double percentPerYear, const Period& length,
                        double multiplier) {
    // Example: 1000 at 6% for 1 year, 3 months and 10 days, doubled, gives 0.06 + 0.015 + about
    // 0.00167, which is about 0.07667, times 2000, about 153.33.
    const double r = percentPerYear * 0.01;
    const double perBankYear =
        r * length.years + r * kOneTwelfth * length.months + r * kOne360th * length.days;
    return multiplier * amount * perBankYear;
}

SegmentedTotal SegmentedInterest(const BenchmarkRates& rates, double amount, const CivilDate& start,
                                 const CivilDate& end, TermTier tier, double multiplier) {
    std::vector<RateStep> steps;
    steps.reserve(rates.rows().size());
    // Every step takes the same tier's column; at() throws for a tier outside the row.
    for (const RateRow& row : rates.rows())
        steps.push_back(
            {row.adjustedOn, row.percentPerYear.at(static_cast<std::size_t>(tier)), "基准利率"});
    return SegmentedOverSteps(steps, amount, start, end, multiplier);
}

SegmentedTotal SegmentedOverSteps(std::span<const RateStep> steps, double amount,
                                  const CivilDate& start, const CivilDate& end, double multiplier) {
    // Each check refuses the timeline: an empty one, a start before the first step, or an end
    // before the start.
    if (steps.empty() || start < steps.front().from || end < start)
        throw std::invalid_argument("segmented interest needs a start from the first rate");
    // The steps in force on the start and on the end day (1-based).
    const int s = RowInForce(steps, start, &RateStep::from);
    const int e = RowInForce(steps, end, &RateStep::from);

    SegmentedTotal result;
    for (int k = s; k <= e; ++k) {
        const RateStep& step = steps[static_cast<std::size_t>(k - 1)];
        // Neighbouring pieces share their boundary day; each length counts it once.
        const CivilDate& from = k == s ? start : step.from;
        // An inner piece ends on the next step's first day, so that day ends one piece and starts
        // the next. With steps from 1 January and 1 July, a period from 1 March to 1 September
        // becomes 1 March to 1 July and 1 July to 1 September.
        const CivilDate& to = k == e ? end : steps[static_cast<std::size_t>(k)].from;
        // When the start and end fall under the same step, there is one piece, marked Single.
        const Piece piece = s == e   ? Piece::Single
                            : k == s ? Piece::First
                            : k == e ? Piece::Last
                                     : Piece::Middle;
        const Period length = CalendarPeriod(from, to);
        const double pieceAmount =
            BankYearInterest(amount, step.percentPerYear, length, multiplier);
        // The pieces are added unrounded, so the total can differ in the last cent from the sum of
        // the rounded lines.
        result.total += pieceAmount;
        result.entries.push_back(
            EntryText(piece, step.name, step.percentPerYear, from, to, length, pieceAmount));
    }
    return result;
}

}  // namespace lumtar

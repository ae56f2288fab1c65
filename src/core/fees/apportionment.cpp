/*
 * Splits a fee among four rows in proportion to their portions of the subject amount, working
 * through texts: each remainder and share is rounded to the cent by FormatFixed2 and read back
 * with StrToFloat before the next step uses it.
 */
#include "core/fees/apportionment.h"

#include "core/amounts/number_text.h"

namespace lumtar {

double RemainingPortion(double amount, std::span<const double> portions) {
    double remainder = amount;
    for (double portion : portions) remainder -= portion;
    return remainder;
}

double FeeShare(double portion, double amount, double fee) {
    return portion / amount * fee;
}

bool IsShortfall(double remainder) {
    return FormatFixed2(remainder).starts_with('-');
}

std::string AgreementNote(double fee, const std::array<double, 4>& shownShares) {
    double sum = 0;
    for (double share : shownShares) sum += share;
    const std::string gap = FormatFixed2(fee - sum);
    if (gap != "0.00") return std::string(kSharesDiffer) + gap;
    return std::string(kSharesAgree);
}

ApportionRowOutcome ApportionRow(double amount, double fee,
                                 const std::array<std::string, 4>& rowTexts, int row) {
    // Every row is read, as the window's rule reads them all before it writes.
    std::array<double, 4> typed{};
    for (std::size_t i = 0; i < typed.size(); ++i) typed[i] = StrToFloat(rowTexts[i]);

    // Amount 1000, fee 50, row 0 typed 400: the remainder 600 goes to row 1, the shares are 20.00,
    // 30.00, 0.00, 0.00, and the note agrees.
    const auto next = static_cast<std::size_t>(row + 1);
    ApportionRowOutcome out;
    const double remainder = RemainingPortion(amount, std::span<const double>(typed.data(), next));
    out.remainder = FormatFixed2(remainder);
    out.shortfall = IsShortfall(remainder);
    if (out.shortfall) return out;

    std::array<double, 4> portions{};
    for (std::size_t i = 0; i < next; ++i) portions[i] = typed[i];
    portions[next] = remainder;
    std::array<double, 4> shown{};
    for (std::size_t i = 0; i < portions.size(); ++i) {
        out.shares[i] = FormatFixed2(FeeShare(portions[i], amount, fee));
        shown[i] = StrToFloat(out.shares[i]);
    }
    out.note = AgreementNote(fee, shown);
    // Read from the rounded text, so a remainder that shows as 0.00 keeps the row below locked.
    out.nextEditable = StrToFloat(out.remainder) > 0;
    return out;
}

}  // namespace lumtar

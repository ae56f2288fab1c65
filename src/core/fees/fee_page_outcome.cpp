#include "core/fees/fee_page_outcome.h"

#include "core/amounts/chinese_numerals.h"
#include "core/amounts/number_text.h"

namespace lumtar {
namespace {

// The amount check both fee pages share: an empty field empties the echo; a
// text that is not a number above zero empties the field; otherwise the echo
// shows the amount in numerals and the amount goes on to the schedules.
std::optional<double> CheckAmount(std::string_view amountText, FeePageOutcome& out) {
    if (amountText.empty()) {
        out.echo = "";
        return std::nullopt;
    }
    const std::optional<double> amount = ParseFloat(amountText);
    if (!amount || !(*amount > 0)) {
        out.clearsAmount = true;
        return std::nullopt;
    }
    out.echo = AmountInChinese(*amount);
    return amount;
}

}  // namespace

FeePageOutcome AcceptancePageOutcome(std::string_view amountText, const BaseFees& baseFees,
                                     bool halved, bool numerals) {
    FeePageOutcome out;
    const std::optional<double> amount = CheckAmount(amountText, out);
    if (!amount) return out;
    const AcceptanceFees fees =
        ComputeAcceptanceFees(*amount, baseFees.divorce, baseFees.personality, halved);
    out.keptFees = fees;
    out.halvingMark = halved;
    out.results = {AmountText(fees.property, numerals), AmountText(fees.divorce, numerals),
                   AmountText(fees.personality, numerals)};
    return out;
}

FeePageOutcome ApplicationPageOutcome(std::string_view amountText, bool numerals) {
    FeePageOutcome out;
    const std::optional<double> amount = CheckAmount(amountText, out);
    if (!amount) return out;
    const ApplicationFees fees = ComputeApplicationFees(*amount);
    out.results = {AmountText(fees.enforcement, numerals), AmountText(fees.preservation, numerals),
                   AmountText(fees.paymentOrder, numerals)};
    return out;
}

}  // namespace lumtar

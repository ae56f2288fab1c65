#include "core/fees/fee_page_outcome.h"

#include "core/amounts/number_text.h"

namespace lumtar {
namespace {

// The amount check both fee pages share: an empty field empties the echo; a
// text that is not a number above zero empties the field; otherwise the echo
// shows the amount in numerals and the amount goes on to the schedules.
std::optional<double> CheckAmount(std::string_view amountText, const FeePageRules& rules,
                                  FeePageOutcome& out) {
    const bool explained = rules.amountEntry == AmountEntry::Explained;
    std::optional<double> amount;
    if (amountText.empty()) {
        out.echo = "";
    } else if (!explained) {
        amount = ParseFloat(amountText);
        if (!amount || !(*amount > 0)) {
            out.clearsAmount = true;
            amount.reset();
        }
    } else {
        const AmountReading reading = ReadSubjectAmount(amountText);
        amount = reading.amount;
        if (!amount) {
            out.clearsAmount = true;
            out.echo = std::string(reading.refusal);
        }
    }
    if (!amount) {
        // Figures of the previous case are never left beside an empty field.
        if (explained) out.results.emplace();
        return std::nullopt;
    }
    out.echo = AmountInChinese(*amount, rules.numerals);
    return amount;
}

}  // namespace

FeePageOutcome AcceptancePageOutcome(std::string_view amountText, const BaseFees& baseFees,
                                     bool halved, bool numerals, const FeePageRules& rules) {
    FeePageOutcome out;
    const std::optional<double> amount = CheckAmount(amountText, rules, out);
    if (!amount) return out;
    const AcceptanceFees fees =
        ComputeAcceptanceFees(*amount, baseFees.divorce, baseFees.personality, halved);
    out.keptFees = fees;
    out.halvingMark = halved;
    out.results = {AmountText(fees.property, numerals, rules.numerals),
                   AmountText(fees.divorce, numerals, rules.numerals),
                   AmountText(fees.personality, numerals, rules.numerals)};
    return out;
}

FeePageOutcome ApplicationPageOutcome(std::string_view amountText, bool numerals,
                                      const FeePageRules& rules) {
    FeePageOutcome out;
    const std::optional<double> amount = CheckAmount(amountText, rules, out);
    if (!amount) return out;
    const ApplicationFees fees = ComputeApplicationFees(*amount);
    out.results = {AmountText(fees.enforcement, numerals, rules.numerals),
                   AmountText(fees.preservation, numerals, rules.numerals),
                   AmountText(fees.paymentOrder, numerals, rules.numerals)};
    return out;
}

}  // namespace lumtar

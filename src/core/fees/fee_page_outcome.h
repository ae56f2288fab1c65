#pragma once
// What one recomputation of the page "受理费" or "申请费" writes, computed
// without a window from the amount as typed and the page's choices. In the
// replicas a bad amount is never reported on these pages: the field is
// emptied, and that change reruns the page with the empty text, which empties
// the echo and leaves the results as they were. The current-law edition
// empties the results as well, so no figure of the previous case stays beside
// an empty field, and says in the echo line why an amount was refused.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/amounts/amount_entry.h"
#include "core/amounts/chinese_numerals.h"
#include "core/fees/base_fees.h"
#include "core/fees/fee_schedules.h"

namespace lumtar {

// What an edition changes on the two fee pages.
struct FeePageRules {
    Numerals numerals = Numerals::Ordinary;  // of "大写" and of the amount echo
    AmountEntry amountEntry = AmountEntry::Silent;
};

struct FeePageOutcome {
    // The amount echo; "" empties it. Written after the field is emptied, so
    // that a refusal's words outlast the rerun with the empty text.
    std::optional<std::string> echo;
    bool clearsAmount = false;                          // the amount was refused
    std::optional<std::array<std::string, 3>> results;  // the three result captions
    bool halvingMark = false;                           // "50%" beneath the results, with them
    std::optional<AcceptanceFees> keptFees;             // for the apportionment window
};

// The page "受理费": property, divorce and personality-rights fees, halved or
// not, in figures or numerals.
FeePageOutcome AcceptancePageOutcome(std::string_view amountText, const BaseFees& baseFees,
                                     bool halved, bool numerals, const FeePageRules& rules = {});

// The page "申请费": enforcement, preservation and payment-order fees.
FeePageOutcome ApplicationPageOutcome(std::string_view amountText, bool numerals,
                                      const FeePageRules& rules = {});

}  // namespace lumtar

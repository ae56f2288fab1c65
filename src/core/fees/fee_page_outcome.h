#pragma once
// What one recomputation of the page "受理费" or "申请费" writes, computed
// without a window from the amount as typed and the page's choices. A bad
// amount is never reported on these pages: the field is emptied, and that
// change reruns the page with the empty text, which empties the echo and
// leaves the results as they were.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/fees/base_fees.h"
#include "core/fees/fee_schedules.h"

namespace lumtar {

struct FeePageOutcome {
    std::optional<std::string> echo;                    // the amount echo; "" empties it
    bool clearsAmount = false;                          // the amount was refused
    std::optional<std::array<std::string, 3>> results;  // the three result captions
    bool halvingMark = false;                           // "50%" beneath the results, with them
    std::optional<AcceptanceFees> keptFees;             // for the apportionment window
};

// The page "受理费": property, divorce and personality-rights fees, halved or
// not, in figures or numerals.
FeePageOutcome AcceptancePageOutcome(std::string_view amountText, const BaseFees& baseFees,
                                     bool halved, bool numerals);

// The page "申请费": enforcement, preservation and payment-order fees.
FeePageOutcome ApplicationPageOutcome(std::string_view amountText, bool numerals);

}  // namespace lumtar

#pragma once
// The numbers behind the apportionment window: a fee divided among up to four
// parties in proportion to the part of the subject amount each one bears.

#include <array>
#include <span>
#include <string>

namespace lumtar {

// The subject amount less the portions of the rows above, taken in row order.
double RemainingPortion(double amount, std::span<const double> portions);

// A party's share of the fee: its portion of the amount, times the fee.
double FeeShare(double portion, double amount, double fee);

// A remainder is short only when it is below zero as written to the cent: the
// next row receives the remainder in "0.00" form, so a hair below zero left by
// floating-point error (0.3 - 0.1 - 0.2) is no shortfall.
bool IsShortfall(double remainder);

// The note under the rows: whether the shares as shown add up to the fee as
// shown, or by how much rounding to the cent made them miss it.
std::string AgreementNote(double fee, const std::array<double, 4>& shownShares);

// What the rule of one row writes when the user changes it. The row below
// receives what is left of the amount; unless that is short, every row shows
// its share of the fee, the note compares the shares as shown with the fee,
// and the row below may take a portion of its own only while something is left.
struct ApportionRowOutcome {
    std::string remainder;  // "0.00", written into the row below
    bool shortfall = false;
    std::array<std::string, 4> shares;  // "0.00" each; unset on a shortfall
    std::string note;
    bool nextEditable = false;
};

// The rule of row `row` (0 to 2) over the four rows as typed, none of them
// empty: the rows above and the row itself are the portions taken, the rows
// below count as nothing. The fee is the one shown in the window, to the cent.
// Throws ConversionError for a row up to `row` that is not a number.
ApportionRowOutcome ApportionRow(double amount, double fee,
                                 const std::array<std::string, 4>& rowTexts, int row);

inline constexpr std::string_view kSharesAgree = " 分项诉讼费与总诉讼费 相符！  ";
inline constexpr std::string_view kSharesDiffer = " 因四舍五入，总诉讼费与分项诉讼费之和相差";

}  // namespace lumtar

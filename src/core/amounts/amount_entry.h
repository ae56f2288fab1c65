#pragma once
// The subject amount as the current-law edition takes it: a figure pasted
// from a judgment ("1,326,202.26", "１３２６２０２.２６") made plain before the
// field's limit applies, and a refused amount explained in the echo line
// instead of vanishing without a word.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumtar {

// The amount field holds at most this many characters; 99999999999 is the
// largest amount in plain digits.
inline constexpr std::size_t kAmountFieldLength = 11;

// How the amount field treats what the user types or pastes.
enum class AmountEntry {
    Silent,     // at most 11 characters as typed; a refused amount empties the field, no word said
    Explained,  // pasted figures made plain; a refusal says why and empties the results
};

// The text made plain, as judgments and spreadsheets write figures:
// full-width characters as their ASCII forms and the ideographic full stop
// "。" as the point; blanks and line ends around the figure dropped;
// thousands separators dropped where they group the whole yuan by threes
// ("1,326,202.26"; "1,5" keeps its comma and is refused later); and, only when
// the text is still longer than the field, the zeros that end its decimals
// ("123456789.00" gives "123456789"). Anything else is left as it is, for the
// amount check to refuse. UTF-8 in and out.
std::string PlainAmountText(std::string_view text);

// An amount above zero that fits the field, or the words that refuse the text.
struct AmountReading {
    std::optional<double> amount;
    std::string_view refusal;  // "金额格式有误：请只输入数字和小数点", ...; empty with an amount
};

// Reads a non-empty text of the amount field.
AmountReading ReadSubjectAmount(std::string_view text);

}  // namespace lumtar

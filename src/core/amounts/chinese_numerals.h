#pragma once
// Amounts written out in Chinese numerals with 元, 角 and 分, as court
// documents write them, and the choice between figures and numerals.

#include <string>
#include <string_view>

namespace lumtar {

inline constexpr std::string_view kTooManyDigits = "数值过大!";
inline constexpr std::string_view kNotADigit = "输入含非数字字符!";

// The characters an amount is written in: the ordinary numerals (一二三, 十百千)
// or the financial capitals that bills, vouchers and fee notices require
// (壹贰叁, 拾佰仟), which cannot be altered by adding a stroke.
enum class Numerals { Ordinary, Capitals };

// Numerals for a non-negative whole number given as decimal digits, or one of
// the two failure texts above. Both character sets follow one rule: 一十 for
// ten, one 零 for the zeros between non-zero digits or groups, no trailing zeros.
std::string DigitsInChinese(std::string_view digits, Numerals numerals = Numerals::Ordinary);

// The amount rounded to the 分 exactly as its "0.00" figures are, and written
// in numerals; never fails, a failure text of DigitsInChinese ends up inside
// the result ("输入含非数字字符!元" for 10^20, whose whole part reads "1E20").
// The ordinary numerals write "零元五角"; the capitals follow the rules for
// filling in bills: "整" after a whole amount, one 零 for a zero 元 digit or
// 角 before what follows, no 零元 below one yuan ("壹佰零玖元零贰分", "伍角").
std::string AmountInChinese(double amount, Numerals numerals = Numerals::Ordinary);

// Figures ("0.00") or numerals, as a page's "小写"/"大写" choice says.
std::string AmountText(double amount, bool inWords, Numerals numerals = Numerals::Ordinary);

}  // namespace lumtar

#include "core/amounts/chinese_numerals.h"

#include <array>
#include <cmath>

#include "core/amounts/number_text.h"

namespace lumtar {
namespace {

// The digit words and the units of tens, hundreds and thousands of one
// character set; 万 and 亿 are the same in both.
struct NumeralSet {
    std::array<std::string_view, 10> digits;
    std::array<std::string_view, 3> tensHundredsThousands;
};

constexpr NumeralSet kOrdinary{{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"},
                               {"十", "百", "千"}};
constexpr NumeralSet kCapitals{{"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"},
                               {"拾", "佰", "仟"}};

const NumeralSet& SetOf(Numerals numerals) {
    return numerals == Numerals::Capitals ? kCapitals : kOrdinary;
}

// Unit of the digit at power of ten n: 十百千 inside a group of four, 万 at the
// middle of an eight-digit group and 亿 at its end (none for the units digit).
std::string_view UnitOf(int n, const NumeralSet& set) {
    if (n % 4 != 0) return set.tensHundredsThousands[n % 4 - 1];
    if (n == 0) return "";
    return n % 8 == 4 ? "万" : "亿";
}

// An amount as its "0.00" figures read it: the whole yuan as digits, the 角
// and the 分.
struct YuanJiaoFen {
    std::string whole;
    int jiao = 0;
    int fen = 0;
};

YuanJiaoFen ReadAmount(double amount) {
    if (!std::isfinite(amount)) return {FormatGeneral15(amount)};
    // The 元, 角 and 分 are read from the "0.00" figures of the same amount, so
    // the two forms of one fee always name the same sum: a fee of 600.005
    // yuan whose double lies a hair below it still shows 600.01 and 六百元零一分.
    const std::string figures = FormatFixed2(amount);
    const std::size_t point = figures.size() - 3;
    // From 10^15 on the whole part takes the exponent form, as it always has.
    return {point <= 15 ? figures.substr(0, point) : FormatGeneral15(std::floor(amount + 0.005)),
            figures[point + 1] - '0', figures[point + 2] - '0'};
}

// "一千二百三十四元五角六分", "一元零五分", "零元五角".
std::string OrdinaryText(const YuanJiaoFen& a) {
    std::string fractionText;
    if (a.jiao != 0 || a.fen != 0) {
        fractionText = kOrdinary.digits[a.jiao];
        if (a.jiao != 0) fractionText += "角";
        if (a.whole == "0" && a.jiao == 0) fractionText.clear();  // no 零 right after 零元
        if (a.fen != 0) {
            fractionText += kOrdinary.digits[a.fen];
            fractionText += "分";
        }
    }
    return DigitsInChinese(a.whole, Numerals::Ordinary) + "元" + fractionText;
}

// "壹仟陆佰捌拾元零叁角贰分", "壹拾万元整", "伍分".
std::string CapitalsText(const YuanJiaoFen& a) {
    const bool hasYuan = a.whole != "0";
    if (a.jiao == 0 && a.fen == 0) return DigitsInChinese(a.whole, Numerals::Capitals) + "元整";
    std::string text;
    if (hasYuan) {
        text = DigitsInChinese(a.whole, Numerals::Capitals) + "元";
        // One 零 stands for a zero 元 digit, for a zero 角 before the 分, or for both.
        if (a.whole.back() == '0' || a.jiao == 0) text += "零";
    }
    if (a.jiao != 0) {
        text += kCapitals.digits[a.jiao];
        text += "角";
    }
    if (a.fen != 0) {
        text += kCapitals.digits[a.fen];
        text += "分";
    }
    return text;
}

}  // namespace

std::string DigitsInChinese(std::string_view digits, Numerals numerals) {
    const NumeralSet& set = SetOf(numerals);
    const int length = static_cast<int>(digits.size());
    if (length > 24) return std::string(kTooManyDigits);

    std::string out;
    bool zeroPending = false;     // a 零 is owed before the next non-zero digit
    bool groupHasDigits = false;  // a non-zero digit since the last 亿 position
    for (int i = 0; i < length; ++i) {
        const char c = digits[i];
        if (c < '0' || c > '9') return std::string(kNotADigit);
        const int d = c - '0';
        const int n = length - 1 - i;
        if (d != 0) {
            if (zeroPending) out += set.digits[0];
            out += set.digits[d];
            out += UnitOf(n, set);
            groupHasDigits = true;
        } else if (n % 8 == 0) {
            out += UnitOf(n, set);
        } else if (n % 8 == 4 && groupHasDigits) {
            out += UnitOf(n, set);
        }
        if (n % 8 == 0) groupHasDigits = false;
        zeroPending = d == 0 && n % 4 != 0;
    }
    return out.empty() ? std::string(set.digits[0]) : out;
}

std::string AmountInChinese(double amount, Numerals numerals) {
    std::string sign;
    if (!(amount >= 0)) {
        sign = "负";
        amount = -amount;
    }
    const YuanJiaoFen read = ReadAmount(amount);
    return sign + (numerals == Numerals::Capitals ? CapitalsText(read) : OrdinaryText(read));
}

std::string AmountText(double amount, bool inWords, Numerals numerals) {
    return inWords ? AmountInChinese(amount, numerals) : FormatFixed2(amount);
}

}  // namespace lumtar

#include "core/amounts/amount_entry.h"

#include "core/amounts/number_text.h"

namespace lumtar {
namespace {

constexpr std::string_view kNotANumber = "金额格式有误：请只输入数字和小数点";
constexpr std::string_view kNotPositive = "金额须大于零";
constexpr std::string_view kTooLong = "金额过长：最多11个字符";

// Blanks and line ends a copied figure brings along: a spreadsheet cell ends
// with a line feed, a word processor puts no-break spaces around figures.
constexpr std::string_view kPastedBlanks = " \t\r\n";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Full-width forms (U+FF01..U+FF5E) become ASCII, the ideographic space and
// the no-break space a blank, the ideographic full stop a point.
std::string AsciiForms(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        const auto next = [&](std::size_t k) {
            return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
        };
        if (b0 == 0xEF && (next(1) == 0xBC || next(1) == 0xBD) && (next(2) & 0xC0) == 0x80) {
            const unsigned cp = 0xF000u | ((next(1) & 0x3Fu) << 6) | (next(2) & 0x3Fu);
            if (cp >= 0xFF01 && cp <= 0xFF5E) {
                out += static_cast<char>(cp - 0xFEE0);
                i += 2;
                continue;
            }
        }
        if (b0 == 0xE3 && next(1) == 0x80 && (next(2) == 0x80 || next(2) == 0x82)) {
            out += next(2) == 0x80 ? ' ' : '.';
            i += 2;
            continue;
        }
        if (b0 == 0xC2 && next(1) == 0xA0) {
            out += ' ';
            i += 1;
            continue;
        }
        out += static_cast<char>(b0);
    }
    return out;
}

// "1,326,202.26" without its separators, when they group the whole yuan by
// threes: one to three digits, then groups of a comma and three digits, then
// at most a point and decimals. Nothing for any other use of the comma.
std::optional<std::string> WithoutThousandsSeparators(std::string_view s) {
    std::size_t i = 0;
    std::string out;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) out += s[i++];
    std::size_t lead = 0;
    while (i < s.size() && IsDigit(s[i])) out += s[i++], ++lead;
    if (lead < 1 || lead > 3) return std::nullopt;
    std::size_t groups = 0;
    while (i < s.size() && s[i] == ',') {
        ++i;
        for (int k = 0; k < 3; ++k, ++i) {
            if (i >= s.size() || !IsDigit(s[i])) return std::nullopt;
            out += s[i];
        }
        ++groups;
    }
    if (groups == 0 || (i < s.size() && IsDigit(s[i]))) return std::nullopt;
    if (i < s.size() && s[i] == '.') {
        out += s[i++];
        while (i < s.size() && IsDigit(s[i])) out += s[i++];
    }
    if (i != s.size()) return std::nullopt;
    return out;
}

// "123456789.00" gives "123456789", "1234567890.10" gives "1234567890.1".
void DropTrailingDecimalZeros(std::string& s) {
    const std::size_t point = s.find('.');
    if (point == std::string::npos) return;
    for (std::size_t i = point + 1; i < s.size(); ++i)
        if (!IsDigit(s[i])) return;  // an exponent: not a plain decimal
    while (s.size() > point + 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
}

}  // namespace

std::string PlainAmountText(std::string_view text) {
    std::string plain(TrimBlanks(AsciiForms(text), kPastedBlanks));
    if (plain.find(',') != std::string::npos) {
        if (auto grouped = WithoutThousandsSeparators(plain)) plain = std::move(*grouped);
    }
    if (plain.size() > kAmountFieldLength) DropTrailingDecimalZeros(plain);
    return plain;
}

AmountReading ReadSubjectAmount(std::string_view text) {
    const std::optional<double> amount = ParseFloat(text);
    if (!amount) return {std::nullopt, kNotANumber};
    if (!(*amount > 0)) return {std::nullopt, kNotPositive};
    if (text.size() > kAmountFieldLength) return {std::nullopt, kTooLong};
    return {amount, {}};
}

}  // namespace lumtar

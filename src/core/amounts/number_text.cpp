/*
 * Converts between typed text and numbers. ParseFloat and ParseInt32 check the text's shape
 * themselves before converting, and StrToFloat and StrToInt turn their empty result into a
 * ConversionError. FormatFixed2 and FormatGeneral15 write doubles back as figures. FormatFixed2
 * rounds on the decimal digits of a 15-significant-digit scientific form, not on the binary value.
 */
#include "core/amounts/number_text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lumtar {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Checks the shape of a decimal number; strtod alone would also take hex,
// "inf" and "nan".
bool HasDecimalShape(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    // The count covers digits on both sides of the point, so "5." and ".5" pass while "." and "+"
    // are refused.
    if (digits == 0) return false;
    // Exponent digits are not required, so "1e" and "1e-" pass here and are trimmed by ParseFloat.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        while (i < s.size() && IsDigit(s[i])) ++i;
    }
    return i == s.size();
}

}  // namespace

std::string_view TrimBlanks(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<double> ParseFloat(std::string_view text) {
    std::string s(TrimBlanks(text));
    if (!HasDecimalShape(s)) return std::nullopt;
    // An exponent still being typed ("1e", "1e-") counts for nothing.
    while (!s.empty() && (s.back() == 'e' || s.back() == 'E' || s.back() == '+' || s.back() == '-'))
        s.pop_back();
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return std::nullopt;
    // An overflowing text such as "1e999" converts to infinity and is refused here.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

double StrToFloat(std::string_view text) {
    if (auto value = ParseFloat(text)) return *value;
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    // If the text is all blanks, find_first_not_of gives npos and the min empties the text.
    // Trailing blanks are not trimmed, so "12 " is refused by the digit check.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kTypedBlanks)));
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping just past 2147483648 keeps the 64-bit accumulator from overflowing on long
        // digit strings.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    // "-2147483648" passes and "2147483648" is refused here.
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t StrToInt(std::string_view text) {
    if (auto value = ParseInt32(text)) return *value;
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

std::string FormatFixed2(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    // 15 significant digits d1.d2...d15 and the decimal exponent.
    char buf[64];
    // Precision 14 gives 15 significant digits; 1.005 gives "1.00500000000000e+00".
    const auto written =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string digits;
    digits.reserve(15);
    const char* p = buf;
    for (; p < written.ptr && *p != 'e'; ++p)
        if (IsDigit(*p)) digits += *p;
    int exponent = 0;
    // from_chars takes no '+', so a '+' after the 'e' is skipped.
    std::from_chars(p + 1 + (p[1] == '+'), written.ptr, exponent);

    // Keep the digits down to the hundredths and round half away from zero.
    const int keep = exponent + 3;
    std::string cents;
    if (keep >= static_cast<int>(digits.size())) {
        cents = digits + std::string(keep - digits.size(), '0');
    } else if (keep <= 0) {
        // A value below 0.01 rounds to one cent only if its first digit is the thousandths and at
        // least 5; 0.005 gives "0.01".
        cents = (keep == 0 && digits[0] >= '5') ? "1" : "0";
    } else {
        cents = digits.substr(0, keep);
        if (digits[keep] >= '5') {
            int i = keep - 1;
            while (i >= 0 && cents[i] == '9') cents[i--] = '0';
            // A carry out of the first digit adds a new leading digit: 9.995 turns "999" into
            // "1000", giving "10.00".
            if (i < 0)
                cents.insert(cents.begin(), '1');
            else
                ++cents[i];
        }
    }
    const auto firstNonZero = cents.find_first_not_of('0');
    cents = firstNonZero == std::string::npos ? "0" : cents.substr(firstNonZero);
    // The sign follows the rounded result, so -0.001 gives "0.00" without a minus.
    const bool zero = cents == "0";
    // Padding to three digits keeps a digit before the point: "5" becomes "005" and then "0.05".
    if (cents.size() < 3) cents.insert(0, 3 - cents.size(), '0');
    cents.insert(cents.size() - 2, ".");
    return (value < 0 && !zero) ? "-" + cents : cents;
}

std::string FormatGeneral15(double wholeValue) {
    if (std::isnan(wholeValue)) return "NAN";
    if (std::isinf(wholeValue)) return wholeValue < 0 ? "-INF" : "INF";
    // Below 1e15, "%.0f" prints plain digits, rounding any fraction.
    if (std::fabs(wholeValue) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", wholeValue);
        return buf;
    }
    // Mantissa without trailing zeros, "E", exponent without sign padding.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14E", wholeValue);
    std::string s(buf);
    const auto e = s.find('E');
    std::string mantissa = s.substr(0, e);
    const int exponent = std::atoi(s.c_str() + e + 1);
    // "%.14E" of 1e20 gives "1.00000000000000E+20". Here the mantissa is cut to "1" and the
    // exponent read as 20, so the result is "1E20".
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    return mantissa + "E" + std::to_string(exponent);
}

}  // namespace lumtar

// Numerals for arbitrary digit strings and arbitrary doubles, NaN and infinity included.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/amounts/chinese_numerals.h"
#include "core/amounts/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Any byte string, empty or not, must give nonempty digit numerals.
    if (lumtar::DigitsInChinese(text).empty()) std::abort();
    if (size >= sizeof(double)) {
        double value;
        // Reading the first eight bytes as a double reaches every bit pattern, NaN, infinities and
        // denormals among them. Each value must still produce text containing the yuan character
        // and nonempty two-decimal text.
        std::memcpy(&value, data, sizeof value);
        const std::string numerals = lumtar::AmountInChinese(value);
        if (numerals.find("元") == std::string::npos) std::abort();
        if (lumtar::FormatFixed2(value).empty()) std::abort();
    }
    return 0;
}

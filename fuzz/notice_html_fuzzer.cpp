// Any page the maker's server may send: the reduction must never crash, must
// stay within its budgets, and must hand the text browser well-formed UTF-8
// markup, which reduces to itself.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/online/notice_html.h"

namespace {

// Checks only the structure, by the lead byte's high bits: below 0x80 is one byte, 110xxxxx two,
// 1110xxxx three and 11110xxx four, and any other lead, such as a lone continuation byte, fails.
// For example, 0xE4 >> 4 is 14, so 0xE4 starts three bytes.
bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int length = c < 0x80         ? 1
                           : (c >> 5) == 6  ? 2
                           : (c >> 4) == 14 ? 3
                           : (c >> 3) == 30 ? 4
                                            : 0;
        // A sequence cut off by the end of the string fails here, before any byte past the end is
        // read.
        if (length == 0 || i + length > s.size()) return false;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// Every tag is closed in order, no deeper than the limit; returns false otherwise.
bool WellFormed(std::string_view html, const lumtar::NoticeHtmlLimits& limits) {
    std::vector<std::string> open;
    int elements = 0;
    std::size_t i = 0;
    while ((i = html.find('<', i)) != std::string_view::npos) {
        const std::size_t end = html.find('>', i);
        if (end == std::string_view::npos) return false;
        std::string_view tag = html.substr(i + 1, end - i - 1);
        i = end + 1;
        const bool closing = !tag.empty() && tag.front() == '/';
        if (closing) tag.remove_prefix(1);
        // The name runs up to the first space, so attributes are ignored.
        const std::string name(tag.substr(0, tag.find(' ')));
        // These three count as elements but are never pushed, so they need no closing tag.
        if (name == "br" || name == "img" || name == "hr") {
            ++elements;
            continue;
        }
        if (closing) {
            if (open.empty() || open.back() != name) return false;
            open.pop_back();
        } else {
            open.push_back(name);
            // The html and body wrappers are not counted and get two extra levels: with maxDepth
            // 3, five tags may be open at once.
            if (name != "html" && name != "body") ++elements;
            if (static_cast<int>(open.size()) > limits.maxDepth + 2) return false;
        }
    }
    return open.empty() && elements <= limits.maxElements;
}

void Check(std::string_view page, const lumtar::NoticeHtmlLimits& limits) {
    // The reduction must yield valid UTF-8 and well-formed markup within the limits, stay within
    // 300,000 bytes, and come back unchanged when reduced a second time.
    const std::string reduced = lumtar::ReduceNoticeHtml(page, limits);
    if (!ValidUtf8(reduced)) std::abort();
    if (!WellFormed(reduced, limits)) std::abort();
    if (reduced.size() > 300'000) std::abort();
    if (lumtar::ReduceNoticeHtml(reduced, limits) != reduced) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    // The default limits run first, then the small ones, on the same page.
    Check(page, lumtar::NoticeHtmlLimits{});
    // Small budgets, so that short inputs reach every limit.
    Check(page, lumtar::NoticeHtmlLimits{.maxDepth = 3,
                                         .maxElements = 12,
                                         .maxTextChars = 40,
                                         .maxTableCells = 6,
                                         .maxColumns = 3,
                                         .maxImages = 2,
                                         .maxMarkup = 60});
    return 0;
}

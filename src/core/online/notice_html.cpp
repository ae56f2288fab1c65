#include "core/online/notice_html.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/amounts/number_text.h"

namespace lumtar {
namespace {

// ---- characters ----

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerCopy(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Lower(c);
    return out;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(s[i]) != prefix[i]) return false;
    return true;
}

// The blanks of HTML, as IsBlank knows them.
constexpr std::string_view kHtmlBlanks = " \t\n\r\f";

std::string_view Trim(std::string_view s) {
    return TrimBlanks(s, kHtmlBlanks);
}

// One code point of UTF-8 at s[i], advancing i; a malformed sequence gives
// U+FFFD and one byte, so every input comes out as valid UTF-8.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + length > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += length;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Characters a page has no business drawing: controls other than blanks.
bool IsDropped(char32_t cp) {
    return (cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r' && cp != '\f') ||
           (cp >= 0x7F && cp < 0xA0);
}

// Appends cp escaped for text or a quoted attribute value.
void AppendEscaped(std::string& out, char32_t cp) {
    switch (cp) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            AppendUtf8(out, cp);
    }
}

// A character reference at s[i] (which is '&'). Numeric ones are decoded; a
// well-formed named one ("&nbsp;") is kept as written for the text engine,
// which knows the names. Nothing when it is a lone ampersand.
struct Reference {
    std::optional<char32_t> cp;  // decoded, or
    std::string_view named;      // kept as written
    std::size_t length = 0;
};

std::optional<Reference> ReadReference(std::string_view s, std::size_t i) {
    std::size_t k = i + 1;
    if (k < s.size() && s[k] == '#') {
        ++k;
        const bool hex = k < s.size() && (s[k] == 'x' || s[k] == 'X');
        if (hex) ++k;
        std::uint32_t value = 0;
        std::size_t digits = 0;
        while (k < s.size() && digits < 8) {
            const char c = Lower(s[k]);
            int d;
            if (IsDigit(c))
                d = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else
                break;
            value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
            ++k, ++digits;
        }
        if (digits == 0) return std::nullopt;
        if (k < s.size() && s[k] == ';') ++k;
        char32_t cp = value;
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) cp = 0xFFFD;
        return Reference{.cp = cp, .named = {}, .length = k - i};
    }
    std::size_t letters = 0;
    while (k < s.size() && letters < 32 && (IsAsciiLetter(s[k]) || IsDigit(s[k]))) ++k, ++letters;
    if (letters == 0 || !IsAsciiLetter(s[i + 1]) || k >= s.size() || s[k] != ';')
        return std::nullopt;
    ++k;
    return Reference{.cp = std::nullopt, .named = s.substr(i, k - i), .length = k - i};
}

// An attribute value with its references decoded where they are plain ones.
std::string DecodeAttribute(std::string_view raw) {
    std::string out;
    std::size_t i = 0;
    while (i < raw.size()) {
        if (raw[i] == '&') {
            if (const auto ref = ReadReference(raw, i); ref && ref->cp) {
                if (!IsDropped(*ref->cp)) AppendUtf8(out, *ref->cp);
                i += ref->length;
                continue;
            } else if (ref) {
                const std::string_view name = ref->named;
                const std::pair<std::string_view, char32_t> common[] = {
                    {"&amp;", '&'},  {"&lt;", '<'},    {"&gt;", '>'},
                    {"&quot;", '"'}, {"&apos;", '\''}, {"&nbsp;", 0xA0}};
                const auto known = std::find_if(std::begin(common), std::end(common),
                                                [&](const auto& c) { return c.first == name; });
                if (known != std::end(common)) {
                    AppendUtf8(out, known->second);
                    i += ref->length;
                    continue;
                }
            }
        }
        const char32_t cp = NextCodePoint(raw, i);
        if (!IsDropped(cp)) AppendUtf8(out, cp);
    }
    return out;
}

// ---- tags ----

enum class Tag : std::uint8_t {
    Other,  // unknown or not drawn: the markup goes, the text stays
    Raw,    // script, style, title and the like: markup and content go
    Html,
    Body,
    B,
    Strong,
    I,
    Em,
    U,
    Font,
    Span,
    A,  // inline
    Br,
    Hr,
    Img,  // void
    P,
    Div,
    Center,
    H1,
    H2,
    H3,
    H4,
    H5,
    H6,
    Item,  // blockquote, pre and other blocks, drawn as a plain div
    Li,    // a list's item (li, dt, dd), a plain div that the next item ends
    Table,
    Tr,
    Td,
    Th,
};

struct TagName {
    std::string_view name;
    Tag tag;
};

constexpr TagName kTags[] = {
    {"a", Tag::A},          {"address", Tag::Item},  {"article", Tag::Item},
    {"aside", Tag::Item},   {"b", Tag::B},           {"blockquote", Tag::Item},
    {"body", Tag::Body},    {"br", Tag::Br},         {"center", Tag::Center},
    {"dd", Tag::Li},        {"div", Tag::Div},       {"dt", Tag::Li},
    {"em", Tag::Em},        {"fieldset", Tag::Item}, {"figure", Tag::Item},
    {"font", Tag::Font},    {"footer", Tag::Item},   {"form", Tag::Item},
    {"h1", Tag::H1},        {"h2", Tag::H2},         {"h3", Tag::H3},
    {"h4", Tag::H4},        {"h5", Tag::H5},         {"h6", Tag::H6},
    {"header", Tag::Item},  {"hr", Tag::Hr},         {"html", Tag::Html},
    {"i", Tag::I},          {"iframe", Tag::Raw},    {"img", Tag::Img},
    {"li", Tag::Li},        {"main", Tag::Item},     {"nav", Tag::Item},
    {"noembed", Tag::Raw},  {"noframes", Tag::Raw},  {"p", Tag::P},
    {"pre", Tag::Item},     {"script", Tag::Raw},    {"section", Tag::Item},
    {"select", Tag::Raw},   {"span", Tag::Span},     {"strong", Tag::Strong},
    {"style", Tag::Raw},    {"table", Tag::Table},   {"td", Tag::Td},
    {"template", Tag::Raw}, {"textarea", Tag::Raw},  {"th", Tag::Th},
    {"title", Tag::Raw},    {"tr", Tag::Tr},         {"u", Tag::U},
    {"xmp", Tag::Raw},
};

Tag TagOf(std::string_view lowerName) {
    // kTags is sorted by name.
    std::size_t low = 0;
    std::size_t high = std::size(kTags);
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        const int order = kTags[middle].name.compare(lowerName);
        if (order == 0) return kTags[middle].tag;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return Tag::Other;
}

std::string_view OutputName(Tag tag) {
    switch (tag) {
        case Tag::B:
            return "b";
        case Tag::Strong:
            return "strong";
        case Tag::I:
            return "i";
        case Tag::Em:
            return "em";
        case Tag::U:
            return "u";
        case Tag::Font:
            return "font";
        case Tag::Span:
            return "span";
        case Tag::A:
            return "a";
        case Tag::Br:
            return "br";
        case Tag::Hr:
            return "hr";
        case Tag::Img:
            return "img";
        case Tag::P:
            return "p";
        case Tag::Div:
            return "div";
        case Tag::Center:
            return "center";
        case Tag::H1:
            return "h1";
        case Tag::H2:
            return "h2";
        case Tag::H3:
            return "h3";
        case Tag::H4:
            return "h4";
        case Tag::H5:
            return "h5";
        case Tag::H6:
            return "h6";
        case Tag::Item:
        case Tag::Li:
            return "div";
        case Tag::Table:
            return "table";
        case Tag::Tr:
            return "tr";
        case Tag::Td:
            return "td";
        case Tag::Th:
            return "th";
        default:
            return {};
    }
}

bool IsInline(Tag t) {
    return t >= Tag::B && t <= Tag::A;
}

bool IsHeading(Tag t) {
    return t >= Tag::H1 && t <= Tag::H6;
}

bool IsBlock(Tag t) {
    return t == Tag::P || t == Tag::Div || t == Tag::Center || IsHeading(t) || t == Tag::Item ||
           t == Tag::Li;
}

bool IsCell(Tag t) {
    return t == Tag::Td || t == Tag::Th;
}

// ---- attributes ----

using Attributes = std::vector<std::pair<std::string, std::string>>;  // lower-case names

bool OneOf(std::string_view value, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), value) != words.end();
}

bool IsColour(std::string_view v) {
    if (v.empty() || v.size() > 32) return false;
    if (v.front() == '#') {
        const std::string_view hex = v.substr(1);
        if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return false;
        return std::all_of(hex.begin(), hex.end(), [](char c) {
            return IsDigit(c) || (Lower(c) >= 'a' && Lower(c) <= 'f');
        });
    }
    if (StartsWithNoCase(v, "rgb(") || StartsWithNoCase(v, "rgba(")) {
        if (v.back() != ')') return false;
        const std::string_view inner = v.substr(v.find('(') + 1, v.size() - v.find('(') - 2);
        return std::all_of(inner.begin(), inner.end(), [](char c) {
            return IsDigit(c) || c == ',' || c == '%' || c == '.' || c == ' ';
        });
    }
    return v.size() <= 24 && std::all_of(v.begin(), v.end(), IsAsciiLetter);
}

// A length in whole pixels, or a percentage when allowed; clamped.
std::optional<std::string> Length(std::string_view v, int most, bool percent) {
    v = Trim(v);
    std::size_t digits = 0;
    long long n = 0;
    while (digits < v.size() && IsDigit(v[digits])) {
        if (n < 1'000'000) n = n * 10 + (v[digits] - '0');
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    std::string_view rest = v.substr(digits);
    if (!rest.empty() && rest.front() == '.') {  // "50.5%": the fraction does not matter here
        rest.remove_prefix(1);
        while (!rest.empty() && IsDigit(rest.front())) rest.remove_prefix(1);
    }
    if (rest == "%") {
        if (!percent) return std::nullopt;
        return std::to_string(std::min<long long>(n, 100)) + "%";
    }
    if (!rest.empty() && LowerCopy(rest) != "px") return std::nullopt;
    return std::to_string(std::min<long long>(n, most));
}

// A font size of a style: keywords, or a number with a unit, clamped so that
// no glyph grows beyond what the strip could show.
std::optional<std::string> FontSize(std::string_view v) {
    if (OneOf(v, {"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large",
                  "smaller", "larger"}))
        return std::string(v);
    std::size_t end = 0;
    double number = 0;
    double scale = 1;
    bool fraction = false;
    while (end < v.size() && end < 8 && (IsDigit(v[end]) || (v[end] == '.' && !fraction))) {
        if (v[end] == '.') {
            fraction = true;
        } else if (fraction) {
            scale /= 10;
            number += (v[end] - '0') * scale;
        } else {
            number = number * 10 + (v[end] - '0');
        }
        ++end;
    }
    if (end == 0 || (end == 1 && fraction)) return std::nullopt;
    const std::string_view unit = v.substr(end);
    const std::pair<std::string_view, double> units[] = {
        {"px", 72}, {"pt", 54}, {"em", 4}, {"%", 400}, {"", 72}};
    for (const auto& [name, most] : units) {
        if (unit != name) continue;
        const std::string_view shown = unit.empty() ? std::string_view("px") : unit;
        if (number > most) return std::to_string(static_cast<int>(most)) + std::string(shown);
        return std::string(v.substr(0, end)) + std::string(shown);
    }
    return std::nullopt;
}

// The declarations of a style attribute that only change how text looks.
std::string FilterStyle(std::string_view css) {
    std::string out;
    int kept = 0;
    std::size_t start = 0;
    while (start < css.size() && kept < 8) {
        std::size_t end = css.find(';', start);
        if (end == std::string_view::npos) end = css.size();
        const std::string_view declaration = css.substr(start, end - start);
        start = end + 1;
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string property = LowerCopy(Trim(declaration.substr(0, colon)));
        const std::string value = LowerCopy(Trim(declaration.substr(colon + 1)));
        std::optional<std::string> keep;
        if (property == "color" || property == "background-color") {
            if (IsColour(value)) keep = value;
        } else if (property == "font-size") {
            keep = FontSize(value);
        } else if (property == "font-weight") {
            if (OneOf(value, {"normal", "bold", "bolder", "lighter", "100", "200", "300", "400",
                              "500", "600", "700", "800", "900"}))
                keep = value;
        } else if (property == "font-style") {
            if (OneOf(value, {"normal", "italic", "oblique"})) keep = value;
        } else if (property == "text-decoration") {
            if (OneOf(value, {"none", "underline", "overline", "line-through"})) keep = value;
        } else if (property == "text-align") {
            if (OneOf(value, {"left", "right", "center", "justify"})) keep = value;
        } else if (property == "vertical-align") {
            if (OneOf(value, {"top", "middle", "bottom", "baseline", "sub", "super"})) keep = value;
        }
        if (!keep) continue;
        if (!out.empty()) out += ' ';
        out += property + ":" + *keep + ";";
        ++kept;
    }
    return out;
}

// A link or picture address: web addresses and addresses relative to the page
// only; the pane refuses the rest in any case.
bool IsWebAddress(std::string_view v) {
    if (v.empty() || v.size() > 1024) return false;
    if (StartsWithNoCase(v, "http://") || StartsWithNoCase(v, "https://")) return true;
    const std::size_t colon = v.find(':');
    return colon == std::string_view::npos || v.find_first_of("/?#") < colon;
}

bool IsFontName(std::string_view v) {
    return !v.empty() && v.size() <= 64 &&
           v.find_first_of("\"<>&;\\(){}") == std::string_view::npos;
}

// The value attribute name of tag may keep, or nothing to drop it.
std::optional<std::string> FilterAttribute(Tag tag, std::string_view name, std::string_view raw,
                                           const NoticeHtmlLimits& limits) {
    const std::string value = DecodeAttribute(raw);
    const std::string_view v = Trim(value);
    const std::string lower = LowerCopy(v);
    if (name == "style" && tag != Tag::Br && tag != Tag::Img) {
        std::string style = FilterStyle(v);
        if (style.empty()) return std::nullopt;
        return style;
    }
    const bool block = IsBlock(tag) && tag != Tag::Item && tag != Tag::Li;
    switch (tag) {
        case Tag::A:
            if (name == "href" && IsWebAddress(v)) return std::string(v);
            break;
        case Tag::Img:
            if (name == "src" && IsWebAddress(v)) return std::string(v);
            if (name == "width" || name == "height") return Length(v, 2000, false);
            if (name == "alt" && v.size() <= 256) return std::string(v);
            break;
        case Tag::Font:
            if (name == "color" && IsColour(v)) return lower;
            if (name == "face" && IsFontName(v)) return std::string(v);
            if (name == "size" && (v.size() == 1 || v.size() == 2)) {
                const char digit = v.back();
                const bool signOk = v.size() == 1 || v.front() == '+' || v.front() == '-';
                if (signOk && digit >= '1' && digit <= '7') return std::string(v);
            }
            break;
        case Tag::Table:
            if (name == "width") return Length(v, 2000, true);
            if (name == "border") return Length(v, 8, false);
            if (name == "cellspacing" || name == "cellpadding") return Length(v, 16, false);
            if (name == "bgcolor" && IsColour(v)) return lower;
            if (name == "align" && OneOf(lower, {"left", "right", "center"})) return lower;
            break;
        case Tag::Tr:
            if (name == "bgcolor" && IsColour(v)) return lower;
            if (name == "valign" && OneOf(lower, {"top", "middle", "bottom", "baseline"}))
                return lower;
            if (name == "align" && OneOf(lower, {"left", "right", "center", "justify"}))
                return lower;
            break;
        case Tag::Td:
        case Tag::Th:
            if (name == "width") return Length(v, 2000, true);
            if (name == "bgcolor" && IsColour(v)) return lower;
            if (name == "valign" && OneOf(lower, {"top", "middle", "bottom", "baseline"}))
                return lower;
            if (name == "align" && OneOf(lower, {"left", "right", "center", "justify"}))
                return lower;
            if (name == "nowrap") return std::string("nowrap");
            if (name == "colspan") {
                auto span = Length(v, limits.maxColumns, false);
                if (span && *span == "0") span = "1";
                return span;
            }
            break;
        default:
            if (block && name == "align" && OneOf(lower, {"left", "right", "center", "justify"}))
                return lower;
            break;
    }
    return std::nullopt;
}

int ColumnSpan(const Attributes& kept) {
    for (const auto& [name, value] : kept)
        if (name == "colspan") return std::max(1, std::stoi(value));
    return 1;
}

// ---- the reduction ----

struct Open {
    Tag tag;    // as the page names it, to match its end tag
    bool kept;  // written out, or flattened: only its text goes on
};

class Reducer {
public:
    Reducer(std::string_view html, const NoticeHtmlLimits& limits) : in_(html), limits_(limits) {}

    std::string run() {
        while (pos_ < in_.size() && !full_) {
            std::size_t lt = in_.find('<', pos_);
            if (lt == std::string_view::npos) lt = in_.size();
            text(in_.substr(pos_, lt - pos_));
            pos_ = lt;
            if (pos_ < in_.size() && !full_) markup();
            if (++markupRead_ >= limits_.maxMarkup) full_ = true;
        }
        closeDownTo(0);
        return "<html><body" + body_ + ">" + out_ + "</body></html>";
    }

private:
    // Source nesting beyond this is not tracked: its end tags then close
    // whatever matches further down, which only flattens a broken page more.
    static constexpr std::size_t kTrackedDepth = 64;
    // Attributes can make the elements long; the text engine reads no more than this.
    static constexpr std::size_t kMaxOutputBytes = 256 * 1024;
    static constexpr int kMaxAttributes = 64;

    // ---- reading the page ----

    void markup() {
        const std::string_view rest = in_.substr(pos_);
        if (rest.substr(0, 4) == "<!--") {
            const std::size_t end = in_.find("-->", pos_ + 4);
            pos_ = end == std::string_view::npos ? in_.size() : end + 3;
            return;
        }
        if (rest.size() >= 2 && (rest[1] == '!' || rest[1] == '?')) {
            const std::size_t end = in_.find('>', pos_);
            pos_ = end == std::string_view::npos ? in_.size() : end + 1;
            return;
        }
        const bool closing = rest.size() >= 2 && rest[1] == '/';
        std::size_t i = pos_ + (closing ? 2 : 1);
        if (i >= in_.size() || !IsAsciiLetter(in_[i])) {
            text("<");  // a lone '<' is text
            pos_ += 1;
            return;
        }
        std::array<char, 16> lower{};
        std::size_t length = 0;
        while (i < in_.size() && (IsAsciiLetter(in_[i]) || IsDigit(in_[i]))) {
            if (length < lower.size()) lower[length] = Lower(in_[i]);
            ++length, ++i;
        }
        // A name longer than any we know is no tag of ours.
        const std::string_view name(lower.data(), length <= lower.size() ? length : 0);
        const Tag tag = TagOf(name);
        Attributes attributes;
        if (!readAttributes(i, tag, attributes)) {
            pos_ = in_.size();  // a tag cut off by the end of the page is dropped
            return;
        }
        pos_ = i;
        if (closing) {
            endTag(tag);
        } else if (tag == Tag::Raw) {
            skipRawContent(name);
        } else {
            startTag(tag, attributes);
        }
    }

    // Reads the attributes up to the tag's '>', keeping those tag may carry;
    // false when the page ends first.
    bool readAttributes(std::size_t& i, Tag tag, Attributes& kept) {
        const bool wanted = !OutputName(tag).empty() || tag == Tag::Body;
        for (int read = 0;; ++read) {
            if (read == kMaxAttributes) {  // no tag of ours has this many: skip the rest
                const std::size_t end = in_.find('>', i);
                if (end == std::string_view::npos) return false;
                i = end + 1;
                return true;
            }
            while (i < in_.size() && (IsBlank(in_[i]) || in_[i] == '/')) ++i;
            if (i >= in_.size()) return false;
            if (in_[i] == '>') {
                ++i;
                return true;
            }
            const std::size_t nameStart = i;
            while (i < in_.size() && !IsBlank(in_[i]) && in_[i] != '/' && in_[i] != '>' &&
                   in_[i] != '=')
                ++i;
            const std::string_view name = in_.substr(nameStart, i - nameStart);
            std::size_t k = i;
            while (k < in_.size() && IsBlank(in_[k])) ++k;
            std::string_view value;
            if (k < in_.size() && in_[k] == '=') {
                ++k;
                while (k < in_.size() && IsBlank(in_[k])) ++k;
                if (k >= in_.size()) return false;
                if (in_[k] == '"' || in_[k] == '\'') {
                    const std::size_t close = in_.find(in_[k], k + 1);
                    if (close == std::string_view::npos) return false;
                    value = in_.substr(k + 1, close - k - 1);
                    k = close + 1;
                } else {
                    const std::size_t start = k;
                    while (k < in_.size() && !IsBlank(in_[k]) && in_[k] != '>') ++k;
                    value = in_.substr(start, k - start);
                }
                i = k;
            }
            if (!wanted || name.empty() || name.size() > 16 || kept.size() >= 16 ||
                value.size() > 4096)
                continue;
            const std::string lowerName = LowerCopy(name);
            const bool seen = std::any_of(kept.begin(), kept.end(),
                                          [&](const auto& a) { return a.first == lowerName; });
            if (seen) continue;  // the first of a repeated attribute counts
            const Tag as = tag == Tag::Body ? Tag::Td : tag;  // body: colours, as a cell
            if (tag == Tag::Body && lowerName != "bgcolor" && lowerName != "style" &&
                lowerName != "text")
                continue;
            if (tag == Tag::Body && lowerName == "text") {
                const std::string colour = DecodeAttribute(value);
                if (IsColour(Trim(colour))) kept.emplace_back(lowerName, LowerCopy(Trim(colour)));
                continue;
            }
            if (auto filtered = FilterAttribute(as, lowerName, value, limits_))
                kept.emplace_back(lowerName, std::move(*filtered));
        }
    }

    // Skips what a script, style sheet, title and the like hold, up to their end tag.
    void skipRawContent(std::string_view name) {
        std::size_t at = pos_;
        while (true) {
            at = in_.find("</", at);
            if (at == std::string_view::npos) {
                pos_ = in_.size();
                return;
            }
            const std::string_view after = in_.substr(at + 2);
            const bool match =
                StartsWithNoCase(after, name) &&
                (after.size() == name.size() ||
                 !(IsAsciiLetter(after[name.size()]) || IsDigit(after[name.size()])));
            if (match) {
                const std::size_t end = in_.find('>', at);
                pos_ = end == std::string_view::npos ? in_.size() : end + 1;
                return;
            }
            at += 2;
        }
    }

    // ---- text ----

    void text(std::string_view raw) {
        std::size_t i = 0;
        while (i < raw.size() && !full_) {
            if (IsBlank(raw[i])) {
                while (i < raw.size() && IsBlank(raw[i])) ++i;
                blank();
                continue;
            }
            std::string piece;
            if (raw[i] == '&') {
                if (const auto ref = ReadReference(raw, i)) {
                    i += ref->length;
                    if (ref->cp) {
                        if (IsDropped(*ref->cp)) {
                            countDropped();
                            continue;
                        }
                        // A blank written as a reference is a blank all the same.
                        if (*ref->cp < 0x80 && IsBlank(static_cast<char>(*ref->cp))) {
                            blank();
                            continue;
                        }
                        AppendEscaped(piece, *ref->cp);
                    } else {
                        piece = std::string(ref->named);
                    }
                } else {
                    piece = "&amp;";
                    ++i;
                }
            } else {
                const char32_t cp = NextCodePoint(raw, i);
                if (IsDropped(cp)) {
                    countDropped();
                    continue;
                }
                AppendEscaped(piece, cp);
            }
            ensureFlow();
            flushBreak();
            if (full_) break;  // the break took the last of the budget
            putText(piece);
            spaceWritten_ = false;
            lineHasContent_ = true;
        }
    }

    // Runs of blanks count as one, and between a table's rows and cells, or
    // where a line break is due, as none.
    void blank() {
        if (spaceWritten_ || pendingBreak_ || inTableFrame() || full_) return;
        putText(" ");
        spaceWritten_ = true;
    }

    // Characters dropped count against the text budget all the same, so that
    // a page of nothing else is not read to its end.
    void countDropped() {
        if (++chars_ >= limits_.maxTextChars) full_ = true;
    }

    void putText(std::string_view piece) {
        out_ += piece;
        if (++chars_ >= limits_.maxTextChars || out_.size() >= kMaxOutputBytes) full_ = true;
    }

    // ---- elements ----

    // Between a kept table's rows or cells, where text and elements have no place.
    bool inTableFrame() const {
        return !keptTags_.empty() &&
               (keptTags_.back() == Tag::Table || keptTags_.back() == Tag::Tr);
    }

    // Content met in a table outside any cell opens one, as browsers do; when
    // the table can take no more cells it is closed and the content follows it.
    void ensureFlow() {
        if (inTableFrame()) startCell(Tag::Td, {});
    }

    bool roomFor(int elements) const {
        return elements_ + elements <= limits_.maxElements &&
               static_cast<int>(keptTags_.size()) + elements <= limits_.maxDepth;
    }

    void write(Tag tag, const Attributes& attributes) {
        out_ += '<';
        out_ += OutputName(tag);
        for (const auto& [name, value] : attributes) AppendAttribute(out_, name, value);
        out_ += '>';
        ++elements_;
        if (tag == Tag::Img)
            spaceWritten_ = false;
        else if (!IsInline(tag))
            startsLine();
        if (out_.size() >= kMaxOutputBytes) full_ = true;
    }

    // A block, a row or a cell starts or ends: it breaks the line itself, and
    // blanks at the start of a line show nothing.
    void startsLine() {
        lineHasContent_ = false;
        pendingBreak_ = false;
        spaceWritten_ = true;
    }

    // Where a flattened table had a row or ended: a line break, written only
    // when more content follows, so that no empty line is made.
    void softBreak() {
        if (lineHasContent_) pendingBreak_ = true;
    }

    void flushBreak() {
        if (!pendingBreak_) return;
        pendingBreak_ = false;
        if (elements_ < limits_.maxElements)
            write(Tag::Br, {});
        else
            blank();
    }

    static void AppendAttribute(std::string& out, const std::string& name,
                                const std::string& value) {
        out += ' ' + name + "=\"";
        std::size_t i = 0;
        while (i < value.size()) AppendEscaped(out, NextCodePoint(value, i));
        out += '"';
    }

    void push(Tag tag, bool kept) {
        if (kept) keptTags_.push_back(tag);
        if (stack_.size() < kTrackedDepth || kept) stack_.push_back({tag, kept});
    }

    void open(Tag tag, const Attributes& attributes) {
        ensureFlow();
        if (roomFor(1)) {
            write(tag, attributes);
            push(tag, true);
        } else {
            push(tag, false);
        }
    }

    // A line break; a blank when no more elements may be written.
    void lineBreak() {
        if (inTableFrame()) return;
        if (elements_ < limits_.maxElements)
            write(Tag::Br, {});
        else
            blank();
    }

    void closeDownTo(std::size_t size) {
        while (stack_.size() > size) {
            const Open top = stack_.back();
            stack_.pop_back();
            if (!top.kept) continue;
            keptTags_.pop_back();
            if (!IsInline(top.tag)) startsLine();
            out_ += "</";
            out_ += OutputName(top.tag);
            out_ += '>';
        }
    }

    // The index of the innermost open element tag, searching no deeper than
    // the first element that stop accepts.
    template <class Stop>
    std::optional<std::size_t> find(Tag tag, Stop stop) const {
        for (std::size_t i = stack_.size(); i-- > 0;) {
            if (stack_[i].tag == tag) return i;
            if (stop(stack_[i])) return std::nullopt;
        }
        return std::nullopt;
    }

    // Formatting and paragraphs do not reach out of a kept table or cell; a
    // flattened table is no boundary, as it is none in what is written.
    static bool TableScope(const Open& o) {
        return o.kept && (o.tag == Tag::Table || IsCell(o.tag));
    }
    static bool TableOnly(const Open& o) { return o.tag == Tag::Table; }
    static bool NoStop(const Open&) { return false; }

    // Closes an element that a new one ends implicitly, as an open paragraph
    // before a block.
    void closeImplied(Tag tag) {
        if (const auto at = find(tag, TableScope)) closeDownTo(*at);
    }

    void startTag(Tag tag, const Attributes& attributes) {
        switch (tag) {
            case Tag::Body:
                if (!bodySeen_) {
                    bodySeen_ = true;
                    for (const auto& [name, value] : attributes)
                        AppendAttribute(body_, name, value);
                }
                return;
            case Tag::Br:
                lineBreak();
                return;
            case Tag::Hr:
                closeImplied(Tag::P);
                ensureFlow();
                if (roomFor(1)) write(Tag::Hr, {});
                return;
            case Tag::Img: {
                const bool hasSource = std::any_of(attributes.begin(), attributes.end(),
                                                   [](const auto& a) { return a.first == "src"; });
                if (!hasSource || images_ >= limits_.maxImages) return;
                ensureFlow();
                flushBreak();
                if (roomFor(1) && !full_) {
                    write(Tag::Img, attributes);
                    ++images_;
                    lineHasContent_ = true;
                }
                return;
            }
            case Tag::Table:
                startTable(attributes);
                return;
            case Tag::Tr:
                startRow(attributes);
                return;
            case Tag::Td:
            case Tag::Th:
                startCell(tag, attributes);
                return;
            default:
                break;
        }
        if (IsInline(tag)) {
            if (tag == Tag::A) closeImplied(Tag::A);
            open(tag, attributes);
        } else if (IsBlock(tag)) {
            closeImplied(Tag::P);
            if (IsHeading(tag))
                for (Tag h : {Tag::H1, Tag::H2, Tag::H3, Tag::H4, Tag::H5, Tag::H6})
                    closeImplied(h);
            if (tag == Tag::Li) closeImplied(Tag::Li);
            open(tag, attributes);
        }
        // Other tags: the markup goes, the text stays.
    }

    void endTag(Tag tag) {
        if (tag == Tag::Table) {
            if (const auto at = find(Tag::Table, NoStop)) {
                const bool kept = stack_[*at].kept;
                if (kept) endKeptTable();
                closeDownTo(*at);
                if (!kept) softBreak();
            }
            return;
        }
        if (tag == Tag::Tr || IsCell(tag)) {
            if (const auto at = find(tag, TableOnly)) closeDownTo(*at);
            return;
        }
        if (tag == Tag::Br) {
            lineBreak();  // "</br>" is taken for a break, as browsers do
            return;
        }
        if (IsInline(tag) || IsBlock(tag)) {
            if (const auto at = find(tag, TableScope)) closeDownTo(*at);
        }
    }

    // ---- tables ----

    // The innermost table the page has open, kept or flattened.
    std::optional<std::size_t> innermostTable() const { return find(Tag::Table, NoStop); }

    bool insideKeptTable() const {
        return std::find(keptTags_.begin(), keptTags_.end(), Tag::Table) != keptTags_.end();
    }

    void startTable(const Attributes& attributes) {
        closeImplied(Tag::P);
        ensureFlow();
        // One level of tables: one inside a cell is flattened, as is one that
        // would pass a budget before its first cell.
        const bool fits =
            !insideKeptTable() && roomFor(3) && usedCells_ + 1 <= limits_.maxTableCells;
        if (!fits) {
            softBreak();
            push(Tag::Table, false);
            return;
        }
        write(Tag::Table, attributes);
        push(Tag::Table, true);
        table_ = {};
    }

    void endKeptTable() {
        usedCells_ += table_.rows * table_.columns;
        table_ = {};
    }

    // Ends a kept table that would pass a budget: what is open in it is
    // closed, and the rest of it is read as a flattened table.
    void flattenTable(std::size_t at) {
        endKeptTable();
        closeDownTo(at);
        push(Tag::Table, false);
    }

    int gridWith(int rows, int columns) const { return usedCells_ + rows * columns; }

    void startRow(const Attributes& attributes) {
        const auto at = innermostTable();
        if (!at || !stack_[*at].kept) {
            softBreak();
            if (at) push(Tag::Tr, false);
            return;
        }
        closeDownTo(*at + 1);
        const int columns = std::max(table_.columns, 1);
        if (!roomFor(2) || gridWith(table_.rows + 1, columns) > limits_.maxTableCells) {
            flattenTable(*at);
            push(Tag::Tr, false);
            return;
        }
        write(Tag::Tr, attributes);
        push(Tag::Tr, true);
        ++table_.rows;
        table_.rowWidth = 0;
    }

    void startCell(Tag tag, const Attributes& attributes) {
        auto at = innermostTable();
        if (!at || !stack_[*at].kept) {
            blank();
            if (at) push(tag, false);
            return;
        }
        // A new cell ends the open one; a cell straight in a table opens a row.
        const auto row = find(Tag::Tr, TableOnly);
        if (row && stack_[*row].kept) {
            closeDownTo(*row + 1);
        } else {
            startRow({});
            at = innermostTable();
            if (!at || !stack_[*at].kept) {
                blank();
                push(tag, false);
                return;
            }
        }
        const int span = ColumnSpan(attributes);
        const int width = table_.rowWidth + span;
        const int columns = std::max(table_.columns, width);
        if (width > limits_.maxColumns || !roomFor(1) ||
            gridWith(table_.rows, columns) > limits_.maxTableCells) {
            flattenTable(*at);
            blank();
            push(tag, false);
            return;
        }
        write(tag, attributes);
        push(tag, true);
        table_.rowWidth = width;
        table_.columns = columns;
    }

    struct TableGrid {
        int rows = 0;
        int columns = 0;
        int rowWidth = 0;
    };

    std::string_view in_;
    const NoticeHtmlLimits& limits_;
    std::size_t pos_ = 0;
    std::string out_;
    std::string body_;
    std::vector<Open> stack_;
    std::vector<Tag> keptTags_;  // the kept elements of stack_, in order
    int elements_ = 0;
    int chars_ = 0;
    int images_ = 0;
    int markupRead_ = 0;
    int usedCells_ = 0;  // cells of the kept tables already closed
    TableGrid table_;    // the kept table open now, if any
    bool bodySeen_ = false;
    bool spaceWritten_ = true;     // a blank, or the start of a line, was written last
    bool lineHasContent_ = false;  // text or a picture since the line began
    bool pendingBreak_ = false;    // a soft break waits for more content
    bool full_ = false;
};

}  // namespace

std::string ReduceNoticeHtml(std::string_view html, const NoticeHtmlLimits& limits) {
    return Reducer(html, limits).run();
}

PixelSize FitPixelBudget(PixelSize picture, long long pixelsLeft) {
    if (picture.width <= 0 || picture.height <= 0 || pixelsLeft <= 0) return {};
    if (picture.width * picture.height <= pixelsLeft) return picture;
    const double scale = std::sqrt(static_cast<double>(pixelsLeft) /
                                   static_cast<double>(picture.width * picture.height));
    PixelSize fitted{static_cast<long long>(static_cast<double>(picture.width) * scale),
                     static_cast<long long>(static_cast<double>(picture.height) * scale)};
    // Rounding must not carry the picture past the budget.
    while (fitted.width > 0 && fitted.height > 0 && fitted.width * fitted.height > pixelsLeft)
        fitted.width > fitted.height ? --fitted.width : --fitted.height;
    if (fitted.width < 1 || fitted.height < 1) return {};
    return fitted;
}

}  // namespace lumtar

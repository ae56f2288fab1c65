/*
 * Checks ReduceNoticeHtml, which turns an arbitrary notice page into a small HTML subset wrapped
 * in one <html><body>, and FitPixelBudget, which shrinks a picture to a pixel budget. Row cases
 * pin what is kept, rewritten or dropped for each kind of markup, and Content strips the wrapper
 * so each row states only the inner text. Budget tests count tags in the output to check each
 * limit in NoticeHtmlLimits. The last tests check that a reduced page reduces to itself and that
 * one-mebibyte pathological pages finish quickly with bounded output.
 */
#include "core/online/notice_html.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

// What the reduction writes between its own <html><body> and </body></html>.
std::string Content(const std::string& reduced) {
    const std::string head = "<html><body>";
    const std::string tail = "</body></html>";
    // A missing or misplaced wrapper gives a marker holding the whole output, so a failing row
    // shows what actually came back.
    if (reduced.rfind(head, 0) != 0 || reduced.size() < head.size() + tail.size() ||
        reduced.compare(reduced.size() - tail.size(), tail.size(), tail) != 0)
        return "<not wrapped: " + reduced + ">";
    return reduced.substr(head.size(), reduced.size() - head.size() - tail.size());
}

std::string Repeat(std::string_view part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// Each level adds 33 bytes, 15 opening and 18 closing, which is why the one-mebibyte test divides
// by 33.
std::string NestedTables(int levels) {
    return "<html><body>" + Repeat("<table><tr><td>", levels) + "公告" +
           Repeat("</td></tr></table>", levels) + "</body></html>";
}

struct ReduceCase {
    const char* name;
    std::string page;
    // Expected inner text once Content has removed the wrapper.
    std::string kept;
};

class ReduceNoticeHtmlTest : public testing::TestWithParam<ReduceCase> {};

TEST_P(ReduceNoticeHtmlTest, KeepsWhatTheStripCanDraw) {
    // Nested tables are flattened: their cells become spaces and their rows become <br>, as in
    // a<br>b c<br>d<br>e. A colspan of 16 fills every column, so the next cell goes out as text
    // after the table.
    EXPECT_EQ(Content(ReduceNoticeHtml(GetParam().page)), GetParam().kept);
}

// Values are quoted, and colours and keywords are lowercased. Height 99999, border 99, colspan 99
// and font-size 2000px are clamped to 2000, 8, 16 and 72px. Unknown elements give their text, with
// form and li turned into div, and only web links and picture sources are kept.
INSTANTIATE_TEST_SUITE_P(
    Markup, ReduceNoticeHtmlTest,
    testing::Values(
        ReduceCase{"PlainText", "法院公告", "法院公告"},
        ReduceCase{"TextMarkupKept", "<p align=\"CENTER\">a<b>b</b><i>c</i><br>d<u>e</u></p>",
                   "<p align=\"center\">a<b>b</b><i>c</i><br>d<u>e</u></p>"},
        ReduceCase{"ColourKept", "<font color=Red size=+1 face=宋体>x</font>",
                   "<font color=\"red\" size=\"+1\" face=\"宋体\">x</font>"},
        ReduceCase{"HandlersAndClassesDropped", "<p onclick=\"x()\" class=y id=z>a</p>",
                   "<p>a</p>"},
        ReduceCase{"ScriptsAndStylesDroppedWithContent",
                   "<head><title>T</title><style>p{color:red}</style>"
                   "<script>if (a</b) x()</script></head><body>a<SCRIPT >b</script >c</body>",
                   "ac"},
        ReduceCase{"CommentsAndDeclarationsDropped", "<!DOCTYPE html>a<!-- <b> -->b<?x?>c", "abc"},
        ReduceCase{"UnknownTagsGiveTheirText", "<marquee>a</marquee><form><input>b</form>",
                   "a<div>b</div>"},
        ReduceCase{"UnclosedElementsAreClosed", "<b><i>a", "<b><i>a</i></b>"},
        ReduceCase{"MisnestedEndsCloseInOrder", "<b><i>a</b>c</i>", "<b><i>a</i></b>c"},
        ReduceCase{"StrayEndTagsIgnored", "a</b></table></td></p>", "a"},
        ReduceCase{"ParagraphEndsTheOpenOne", "<p>a<p>b<div>c</div>",
                   "<p>a</p><p>b</p><div>c</div>"},
        ReduceCase{"ListItemsEndEachOther", "<ul><li>a<li>b</ul>", "<div>a</div><div>b</div>"},
        ReduceCase{"LinkEndsTheOpenLink", "<a href=a>x<a href=b>y",
                   "<a href=\"a\">x</a><a href=\"b\">y</a>"},
        ReduceCase{"LoneSignsEscaped", "a < b & c > d", "a &lt; b &amp; c &gt; d"},
        ReduceCase{"References", "&amp;&#20844;&#x544A;&nbsp;&bogus &#0;&#x110000;",
                   "&amp;公告&nbsp;&amp;bogus \xEF\xBF\xBD\xEF\xBF\xBD"},
        ReduceCase{"BlanksCollapse", "a \n\t b\r\n", "a b "},
        ReduceCase{"ControlsDropped", std::string("a\x01\x7f") + "b", "ab"},
        ReduceCase{"BrokenUtf8Replaced", "a\xFF\xC3(b", "a\xEF\xBF\xBD\xEF\xBF\xBD(b"},
        ReduceCase{"CutOffTagDropped", "a<b title=\"x", "a"},
        ReduceCase{"WebLinksOnly",
                   "<a href=\"/news.html\">n</a><a href=\"JavaScript:alert(1)\">j</a>"
                   "<a href=\"HTTPS://x.cn/?a=1&amp;b=&quot;2&quot;\">h</a>",
                   "<a href=\"/news.html\">n</a><a>j</a>"
                   "<a href=\"HTTPS://x.cn/?a=1&amp;b=&quot;2&quot;\">h</a>"},
        ReduceCase{"PicturesFromTheWebOnly",
                   "<img src=\"logo.png\" width=30 height=99999 onerror=x><img src=\"file:///x\">"
                   "<img alt=none>",
                   "<img src=\"logo.png\" width=\"30\" height=\"2000\">"},
        ReduceCase{"StyleKeepsLookOnly",
                   "<span style=\"COLOR:#FFF; background-image:url(x); font-size:2000px; "
                   "position:absolute; font-weight:bold; color:expression(x)\">x</span>",
                   "<span style=\"color:#fff; font-size:72px; font-weight:bold;\">x</span>"},
        ReduceCase{"StyleWithNothingLeftDropped", "<span style=\"position:fixed\">x</span>",
                   "<span>x</span>"},
        ReduceCase{"Table",
                   "<table width=100% cellpadding=4 border=99><tr bgcolor=#ffffff>"
                   "<td width=130 align=center valign=middle colspan=2>a</td></tr></table>",
                   "<table width=\"100%\" cellpadding=\"4\" border=\"8\"><tr bgcolor=\"#ffffff\">"
                   "<td width=\"130\" align=\"center\" valign=\"middle\" colspan=\"2\">a</td>"
                   "</tr></table>"},
        ReduceCase{"CellsAndRowsEndEachOther", "<table><tr><td>a<td>b<tr><th>c</table>d",
                   "<table><tr><td>a</td><td>b</td></tr><tr><th>c</th></tr></table>d"},
        ReduceCase{"ContentOutsideCellsGetsOne", "<table> x <tr> <td>a</td> </tr></table>",
                   "<table><tr><td>x </td></tr><tr><td>a</td></tr></table>"},
        ReduceCase{"CellOutsideATableIsABlank", "a<td>b</td><tr>c", "a b<br>c"},
        ReduceCase{"WideSpanClamped", "<table><tr><td colspan=99>a</td><td colspan=0>b</table>",
                   "<table><tr><td colspan=\"16\">a</td></tr></table>b"},
        ReduceCase{"TableInATableGivesItsText",
                   "<table><tr><td>a<table><tr><td>b</td><td>c</td></tr><tr><td>d</td></tr>"
                   "</table>e</td></tr></table>",
                   "<table><tr><td>a<br>b c<br>d<br>e</td></tr></table>"},
        ReduceCase{"NestedLayoutTablesLeaveNoEmptyLines", NestedTables(5),
                   "<table><tr><td>公告</td></tr></table>"}),
    test::RowName);

TEST(ReduceNoticeHtml, FirstBodyGivesThePageColours) {
    // Only the first body supplies attributes: bgcolor is lowercased, text is kept, and style and
    // onload are dropped. The second body's bgcolor=red is ignored, but its text joins the first.
    EXPECT_EQ(ReduceNoticeHtml("<body bgcolor=\"#1D4E89\" style=\"margin:0\" onload=x text=white>"
                               "a</body><body bgcolor=red>b"),
              "<html><body bgcolor=\"#1d4e89\" text=\"white\">ab</body></html>");
}

// The maker's own notice page keeps every element and attribute that shows.
TEST(ReduceNoticeHtml, MakersPageKeepsItsLook) {
    const std::string page =
        "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=utf-8\">\n<title>Orvane法律软件公告</title>\n</head>\n"
        "<body bgcolor=\"#1d4e89\" style=\"margin:0\">\n"
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" bgcolor=\"#1d4e89\">\n<tr>\n"
        "<td width=\"130\" align=\"center\" valign=\"middle\" bgcolor=\"#163d6c\">\n"
        "<span style=\"font-size:17px; font-weight:bold; color:#ffffff\">Orvane</span><br>\n"
        "<span style=\"font-size:12px; color:#c9d8ee\">法律软件公告</span>\n</td>\n"
        "<td valign=\"middle\">\n<a href=\"/\" style=\"font-size:12px; "
        "color:#ffd866\">访问网站</a>\n"
        "</td>\n</tr>\n</table>\n</body>\n</html>\n";
    // Head, meta and title vanish, and newlines between table parts disappear. A newline inside a
    // cell stays as one space before </td>, and each kept style declaration gets a trailing
    // semicolon.
    EXPECT_EQ(ReduceNoticeHtml(page),
              "<html><body bgcolor=\"#1d4e89\">"
              "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" bgcolor=\"#1d4e89\">"
              "<tr><td width=\"130\" align=\"center\" valign=\"middle\" bgcolor=\"#163d6c\">"
              "<span style=\"font-size:17px; font-weight:bold; color:#ffffff;\">Orvane</span><br>"
              "<span style=\"font-size:12px; color:#c9d8ee;\">法律软件公告</span> </td>"
              "<td valign=\"middle\">"
              "<a href=\"/\" style=\"font-size:12px; color:#ffd866;\">访问网站</a> </td></tr>"
              "</table></body></html>");
}

// ---- budgets ----

int Count(const std::string& text, std::string_view part) {
    int n = 0;
    // Searching again from at + 1 counts overlapping matches too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

int MaxDepth(const std::string& html) {
    int depth = 0;
    int most = 0;
    for (std::size_t i = 0; i < html.size(); ++i) {
        // Meant for reduced output, where every lone < is escaped, so each < starts a tag.
        if (html[i] != '<') continue;
        // For a final <, html[i + 1] reads the null character std::string keeps at size().
        const bool closing = html[i + 1] == '/';
        const std::string_view rest(html.data() + i + (closing ? 2 : 1));
        // br, img and hr have no closing tag, so they change no depth.
        if (rest.starts_with("br") || rest.starts_with("img") || rest.starts_with("hr")) continue;
        depth += closing ? -1 : 1;
        most = std::max(most, depth);
    }
    return most;
}

TEST(ReduceNoticeHtml, DeepTablesAreFlattenedToOneLevel) {
    // Even 5000 nested levels flatten to one table with the text in its only cell.
    for (int levels : {10, 23, 200, 5000}) {
        SCOPED_TRACE(levels);
        const std::string reduced = ReduceNoticeHtml(NestedTables(levels));
        EXPECT_EQ(Content(reduced), "<table><tr><td>公告</td></tr></table>");
    }
}

TEST(ReduceNoticeHtml, DepthIsLimited) {
    const std::string reduced =
        ReduceNoticeHtml(Repeat("<div><b>", 50) + "公告" + Repeat("</b></div>", 50));
    // Fifty div and b pairs would nest 100 deep. The output stops nesting at maxDepth, yet the
    // text still appears.
    EXPECT_EQ(MaxDepth(Content(reduced)), NoticeHtmlLimits{}.maxDepth);
    EXPECT_NE(reduced.find("公告"), std::string::npos);
}

TEST(ReduceNoticeHtml, ElementsAreCountedAndTheTextStays) {
    // 100,000 elements, each with a word of its own.
    const std::string reduced =
        ReduceNoticeHtml(Repeat("<b>甲</b>", 50'000) + Repeat("<p>乙</p>", 50'000));
    // Each 甲 is its own b element, so a b count equal to maxElements shows the cut falls at the
    // budget. Equal opening and closing counts show that every kept element is closed.
    EXPECT_EQ(Count(reduced, "<b>"), NoticeHtmlLimits{}.maxElements);
    EXPECT_EQ(Count(reduced, "<b>"), Count(reduced, "</b>"));
    EXPECT_EQ(Count(reduced, "<p>"), 0);  // the text budget ends the page first
    // Together the two characters fill the text budget exactly.
    EXPECT_EQ(Count(reduced, "甲") + Count(reduced, "乙"), NoticeHtmlLimits{}.maxTextChars);

    // Elements without text: only the budget's worth is written.
    const std::string empty = ReduceNoticeHtml(Repeat("<p></p><br>", 50'000));
    // With no text to spend, the element budget alone ends the output.
    EXPECT_EQ(Count(empty, "<p>") + Count(empty, "<br>"), NoticeHtmlLimits{}.maxElements);
}

TEST(ReduceNoticeHtml, TextIsCut) {
    const NoticeHtmlLimits limits;
    const std::string reduced = ReduceNoticeHtml(Repeat("公", 100'000) + "<b>late</b>");
    EXPECT_EQ(Count(reduced, "公"), limits.maxTextChars);
    // The late b comes after the text budget is spent, so it never appears.
    EXPECT_EQ(reduced.find("late"), std::string::npos);
}

TEST(ReduceNoticeHtml, TableCellsAreBudgeted) {
    const NoticeHtmlLimits limits;
    // 64 rows of 8 cells: 32 rows fit the 256 cells, the rest is text after the table.
    std::string page = "<table>";
    for (int r = 0; r < 64; ++r) page += "<tr>" + Repeat("<td>c</td>", 8) + "</tr>";
    page += "</table>after";
    const std::string reduced = ReduceNoticeHtml(page);
    EXPECT_EQ(Count(reduced, "<td>"), limits.maxTableCells);
    // Only whole rows fit: maxTableCells / 8 rows, which is 32 with the 256 cells given above.
    EXPECT_EQ(Count(reduced, "<tr>"), limits.maxTableCells / 8);
    // Every c survives, because cells beyond the budget keep their text.
    EXPECT_EQ(Count(reduced, "c"), 64 * 8);
    EXPECT_NE(reduced.find("</table>c"), std::string::npos);
    // Rows past the budget still end in <br>, so c<br>c appears after the table.
    EXPECT_NE(reduced.find("c<br>c"), std::string::npos);  // rows still on lines of their own

    // One row of 40 cells: 16 columns, then the row goes on as text.
    const std::string wide =
        ReduceNoticeHtml("<table><tr>" + Repeat("<td>w</td>", 40) + "</table>");
    EXPECT_EQ(Count(wide, "<td>"), limits.maxColumns);
    // All 40 w remain, 24 of them as text after the sixteen columns.
    EXPECT_EQ(Count(wide, "w"), 40);

    // A sparse grid counts as the whole grid: a wide first row, then narrow rows.
    const std::string sparse = ReduceNoticeHtml("<table><tr>" + Repeat("<td>s</td>", 16) +
                                                Repeat("<tr><td>s</td>", 40) + "</table>");
    // The first row sets the width to 16, so each narrow row still costs 16 cells and
    // maxTableCells / 16 rows fit.
    EXPECT_EQ(Count(sparse, "<tr>"), limits.maxTableCells / 16);
}

TEST(ReduceNoticeHtml, PicturesAreCounted) {
    const std::string reduced = ReduceNoticeHtml(Repeat("<img src=a.png>", 20));
    // Twenty pictures go in, and only maxImages come out.
    EXPECT_EQ(Count(reduced, "<img"), NoticeHtmlLimits{}.maxImages);
}

TEST(ReduceNoticeHtml, ReducedPageReducesToItself) {
    const std::string pages[] = {
        NestedTables(30),
        "<p>a<table><tr><td>b<td>c<table><tr><td>d</table></table><b><i>e",
        "<body bgcolor=red><font color=blue>x<img src=a.png width=3>y</font>",
        Repeat("<tr><td>", 300) + "z",
    };
    for (const std::string& page : pages) {
        const std::string once = ReduceNoticeHtml(page);
        // Reducing a second time must return the first result unchanged for each page, including
        // flattened tables, cut rows and page colours.
        EXPECT_EQ(ReduceNoticeHtml(once), once) << page;
    }
}

TEST(ReduceNoticeHtml, OneMebibyteIsReducedQuickly) {
    // Each divisor is the length of its repeated piece, so every page is about one mebibyte. The
    // pages cover deep tables, unclosed and stray tags, long attributes, references, lone < signs,
    // and a comment and a script that never end.
    const std::string pages[] = {
        NestedTables((1 << 20) / 33),      Repeat("<b>", (1 << 20) / 3),
        Repeat("</i>", (1 << 20) / 4),     Repeat("<div><span>", (1 << 20) / 11),
        Repeat("<td>", (1 << 20) / 4),     Repeat("<a href=\"" + Repeat("x", 1000) + "\">", 1000),
        Repeat("&#x4e00;", (1 << 20) / 8), Repeat("<", 1 << 20),
        "<!--" + Repeat("-", 1 << 20),     "<script>" + Repeat("</scrip", (1 << 20) / 7),
    };
    for (const std::string& page : pages) {
        const auto start = std::chrono::steady_clock::now();
        const std::string reduced = ReduceNoticeHtml(page);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, std::chrono::milliseconds(200)) << page.substr(0, 40);
        // The output stays under 300,000 bytes for each page.
        EXPECT_LT(reduced.size(), 300'000u);
    }
}

// ---- the pictures' pixel budget ----

struct FitCase {
    const char* name;
    PixelSize picture;
    // Pixels still allowed for this picture.
    long long left;
    PixelSize kept;
};

class FitPixelBudgetTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitPixelBudgetTest, ScalesDownKeepingTheShape) {
    // Both sides scale by the square root of left over width × height and are then rounded down.
    // For example, 1000×100 into 25,000 scales by √0.25 = 0.5.
    EXPECT_EQ(FitPixelBudget(GetParam().picture, GetParam().left), GetParam().kept);
}

// FitsWhole uses 35,625 pixels and ExactlyTheBudget exactly 142,500, so both are kept as they are.
// When either side rounds down to zero, as the one-pixel height in ThinLineVanishes does, the
// whole picture becomes 0×0.
INSTANTIATE_TEST_SUITE_P(
    Pictures, FitPixelBudgetTest,
    testing::Values(FitCase{"FitsWhole", {625, 57}, 142'500, {625, 57}},
                    FitCase{"ExactlyTheBudget", {300, 475}, 142'500, {300, 475}},
                    // 4096² into 142,500: scale √(142500/16777216) = 0.0921…, 377 a side.
                    FitCase{"HugeSquare", {4096, 4096}, 142'500, {377, 377}},
                    // 1000×100 into 25,000 pixels: half a side each, 500×50.
                    FitCase{"WideStrip", {1000, 100}, 25'000, {500, 50}},
                    FitCase{"NothingLeft", {10, 10}, 0, {0, 0}},
                    // 4096×1 into 100 pixels: 0.156 a side would leave no row.
                    FitCase{"ThinLineVanishes", {4096, 1}, 100, {0, 0}},
                    FitCase{"EmptyPicture", {0, 20}, 1000, {0, 0}}),
    test::RowName);

}  // namespace
}  // namespace lumtar

#pragma once
// The maker's notice page, reduced to what the top strip can lay out at once.
//
// The page arrives over plain HTTP and is drawn by a light text engine whose
// cost grows with what the page holds: a table inside a table cell doubles it
// at every level, and so do many cells or a flood of elements. A page of a few
// hundred bytes could freeze the window for minutes, a deeper one crash it.
// The reduction keeps a small set of tags and attributes (text, paragraphs,
// line breaks, bold, italic, colour, links, pictures, one level of tables),
// flattens what lies deeper or beyond its budgets to its text, and stops
// reading at the text or markup budget. Its output is well formed: every element it
// opens it closes, in order, inside one <html><body>, and it is valid UTF-8.

#include <string>
#include <string_view>

namespace lumtar {

struct NoticeHtmlLimits {
    int maxDepth = 8;         // elements open at once, html and body not counted
    int maxElements = 1000;   // elements kept in all
    int maxTextChars = 8192;  // characters of text kept; the rest of the page is dropped
    int maxTableCells = 256;  // grid cells (rows × columns) of all tables together
    int maxColumns = 16;      // columns of one table
    int maxImages = 8;        // pictures; the pane fetches no more
    int maxMarkup = 20'000;   // tags and comments read; a real notice has a few hundred
};

// The page (UTF-8) as the pane may show it. A table found inside a table, or
// past a budget, gives its cells' text, rows on lines of their own.
std::string ReduceNoticeHtml(std::string_view html, const NoticeHtmlLimits& limits = {});

// The pictures of a page share one budget of pixels. A picture that fits what
// is left keeps its size; a larger one is scaled down, keeping its shape, to
// use what is left; one that would shrink below a pixel a side is dropped
// (an empty size).
struct PixelSize {
    long long width = 0;
    long long height = 0;
    bool operator==(const PixelSize&) const = default;
};
PixelSize FitPixelBudget(PixelSize picture, long long pixelsLeft);

}  // namespace lumtar

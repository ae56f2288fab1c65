#pragma once
// Page "新办法": the full text of the Measures on the Payment of Litigation
// Costs (State Council Decree No. 481), read-only.

#include "ui/page.h"

namespace lumtar {

// Lays the official text out for reading: title and decree number moved to the
// middle of the line by leading blanks, every other paragraph indented by two
// ideographic spaces.
QString LayOutMeasures(const QString& officialText);

class MeasuresPage : public Page {
    Q_OBJECT
public:
    using Page::Page;

protected:
    // The text is laid out when the page is first shown, not at start-up: most
    // sessions never open it, and its hundreds of glyphs cost time and memory.
    void build() override;
};

}  // namespace lumtar

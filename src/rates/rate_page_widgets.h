#pragma once
// What the interest and damages pages share on screen: their result boxes,
// and writing a recomputation's outcome into the controls.

#include <QString>
#include <QStringList>

#include "core/rates/current_rates.h"
#include "core/rates/rate_page_outcome.h"

class QFont;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace lumtar {

class Shell;

// The page's own controls an outcome is written to; the echo and the segment
// list belong to the main window. The rate-data labels exist only in the
// current-law edition.
struct RatePageControls {
    QLabel* interval;
    QPlainTextEdit* results;
    QLabel* rateData = nullptr;
    QLabel* rateDataNote = nullptr;
};

// Writes the outcome in order; a conversion error is raised last, as the
// ConversionError that the standard error box reports.
void ApplyOutcome(const RatePageOutcome& outcome, const RatePageControls& controls, Shell& shell,
                  QWidget* owner);

// The current-law edition's caption of how far the rate data holds, and the
// red note beside it that a malformed site section was ignored (empty until then).
struct RateDataLabels {
    QLabel* caption;
    QLabel* note;
};
RateDataLabels MakeRateDataLabels(QWidget* parent, const char* captionName, const char* noteName,
                                  const QFont& font, int left, int top, int noteLeft);

// The current-law edition's rates as they stand now: the compiled-in tables
// and the rows the site settings file adds, read afresh at each recomputation
// since an update check may have brought a new file.
CurrentRates ReadCurrentRates(const Shell& shell);

// A read-only result box on the button face, with its opening text.
QPlainTextEdit* MakeResultBox(QWidget* parent, const char* name, const QStringList& lines, int left,
                              int top, int width, int height);

}  // namespace lumtar

#include "rates/rate_page_widgets.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "core/amounts/number_text.h"
#include "core/rates/compiled_rates.h"
#include "ui/message_box.h"
#include "ui/shell.h"
#include "ui/widgets.h"

namespace lumtar {

namespace {

void AppendLines(QPlainTextEdit* box, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    QString text;
    for (const std::string& line : lines) {
        if (!text.isEmpty() || &line != &lines.front()) text += QLatin1Char('\n');
        text += QString::fromStdString(line);
    }
    // Filling an empty box lays out only the lines in view; appending lays out all.
    if (box->document()->isEmpty())
        box->setPlainText(text);
    else
        box->appendPlainText(text);
}

void ShowFromTop(QPlainTextEdit* box) {
    box->moveCursor(QTextCursor::Start);
    box->verticalScrollBar()->setValue(0);
}
}  // namespace

void ApplyOutcome(const RatePageOutcome& outcome, const RatePageControls& controls, Shell& shell,
                  QWidget* owner) {
    if (outcome.rateData && controls.rateData)
        controls.rateData->setText(QString::fromStdString(*outcome.rateData));
    if (outcome.rateDataNote && controls.rateDataNote)
        controls.rateDataNote->setText(QString::fromStdString(*outcome.rateDataNote));
    controls.interval->setText(QString::fromStdString(outcome.interval));
    if (outcome.echo) shell.showEcho(QString::fromStdString(*outcome.echo));
    if (outcome.message) ShowMessage(owner, QString::fromStdString(*outcome.message));
    if (outcome.clearsResults) {
        controls.results->clear();
        // An entry keeps its line feeds: it shows as one line with blank lines around it.
        QStringList segments;
        for (const std::string& entry : outcome.segments) segments << QString::fromStdString(entry);
        shell.setSegmentList(segments);
    }
    // All lines go in with one append, so the box lays itself out once per keystroke.
    AppendLines(controls.results, outcome.lines);
    if (!outcome.lines.empty()) ShowFromTop(controls.results);
    if (outcome.conversionError) throw ConversionError(*outcome.conversionError);
}

CurrentRates ReadCurrentRates(const Shell& shell) {
    return CurrentRatesFrom(shell.release().rateRows, shell.files().siteSettings().readAll());
}

RateDataLabels MakeRateDataLabels(QWidget* parent, const char* captionName, const char* noteName,
                                  const QFont& font, int left, int top, int noteLeft) {
    // The caption names the compiled-in data until the first recomputation reads the site file.
    auto* caption =
        MakeLabel(parent, captionName, ToQString(RateDataCaption(CompiledRatesConfirmedOn())), left,
                  top, font);
    auto* note = MakeLabel(parent, noteName, QString(), noteLeft, top, font);
    note->resize(200, 16);
    SetTextColor(note, colors::kRed);
    return {caption, note};
}

QPlainTextEdit* MakeResultBox(QWidget* parent, const char* name, const QStringList& lines, int left,
                              int top, int width, int height) {
    auto* box = Make<QPlainTextEdit>(parent, name, left, top, width, height);
    box->setReadOnly(true);
    box->setPlainText(lines.join(QLatin1Char('\n')));
    SetBaseColor(box, box->palette().color(QPalette::Button));
    // Long lines wrap at the box's width, so it scrolls only vertically.
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setAccessibleName(QStringLiteral("计算结果"));
    return box;
}

}  // namespace lumtar

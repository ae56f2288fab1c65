/*
 * Lays out the bundled text of the Measures and shows it in a read-only editor filling the page.
 * LayOutMeasures trims every line, pushes the first two lines right with ideographic spaces and
 * indents the rest with two. build() reads the text from the resource, lays it out and sets it as
 * plain text.
 */
#include "app/measures_page.h"

#include <QFile>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace lumtar {

QString LayOutMeasures(const QString& officialText) {
    const QStringList lines = officialText.split(QLatin1Char('\n'));
    QStringList out;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i].trimmed();
        // A blank line in the source stays an empty paragraph. Only the blanks left at the end are
        // dropped before joining.
        if (line.isEmpty()) {
            out << QString();
        } else if (i < 2) {
            // The title and the decree number stand in the middle of the line.
            out << QString(i == 0 ? 18 : 17, QChar(0x3000)) + line;
        } else {
            out << QStringLiteral("\u3000\u3000") + line;
        }
    }
    while (!out.isEmpty() && out.back().isEmpty()) out.removeLast();
    return out.join(QLatin1Char('\n'));
}

void MeasuresPage::build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* richEdit = new QTextEdit(this);
    richEdit->setObjectName(QStringLiteral("RichEdit1"));
    richEdit->setReadOnly(true);
    richEdit->setFont(SongTi(13));
    SetBaseColor(richEdit, colors::kCream);
    SetTextColor(richEdit, colors::kBlack);
    richEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richEdit->setAccessibleName(QStringLiteral("诉讼费用交纳办法"));
    QFile file(QStringLiteral(":/measures-481.txt"));
    // If the resource cannot be opened, the editor stays empty and nothing is reported.
    if (file.open(QIODevice::ReadOnly))
        richEdit->setPlainText(LayOutMeasures(QString::fromUtf8(file.readAll())));
    layout->addWidget(richEdit);
}

}  // namespace lumtar

#include "app/about_page.h"

#include <QFrame>
#include <QLabel>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "ui/artwork.h"
#include "ui/widgets.h"

namespace lumtar {

namespace {
// The ten lines of the text fill the box at 17 px apart, a little more than
// the 13 px characters need; a CJK face's own, taller line would push the
// last line out of the box.
constexpr int kAboutLineHeight = 17;
}  // namespace

AboutPage::AboutPage(const Release& release, QWidget* parent) : Page(parent), release_(release) {}

void AboutPage::build() {
    auto* panel4 = Make<QFrame>(this, "Panel4", 0, 0, 617, 290);
    panel4->setFrameShape(QFrame::Panel);
    panel4->setFrameShadow(QFrame::Sunken);

    auto* image1 = Make<QLabel>(panel4, "Image1", 25, 56, 93, 123);
    image1->setPixmap(AboutPicture(QSize(93, 123)));
    image1->setScaledContents(true);

    auto* shape1 = Make<QFrame>(panel4, "Shape1", 124, 24, 4, 241);
    shape1->setFrameShape(QFrame::VLine);
    auto* shape2 = Make<QFrame>(panel4, "Shape2", 56, 40, 382, 1);
    shape2->setFrameShape(QFrame::HLine);

    auto* memo1 = Make<QTextEdit>(panel4, "Memo1", 162, 56, 319, 185);
    memo1->setReadOnly(true);
    memo1->setAcceptRichText(false);
    memo1->setFrameShape(QFrame::NoFrame);
    memo1->setLineWrapMode(QTextEdit::NoWrap);
    memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo1->setFont(SongTi(13));
    SetBaseColor(memo1, palette().color(QPalette::Button));
    // A replica names itself by its release; the current-law edition by the program's version.
    QString release = ToQString(release_.name);
    if (release_.edition == Edition::CurrentLaw) release += QStringLiteral(" " LUMTAR_VERSION);
    memo1->setPlainText(QStringLiteral("Lumtar 法院诉讼费用计算器 %1\n"
                                       "\n"
                                       "依据《诉讼费用交纳办法》（国务院令第481号）\n"
                                       "计算案件受理费、申请费及诉讼费分担；\n"
                                       "%2\n"
                                       "计算期限届满日与两日期之间的间隔。\n"
                                       "\n"
                                       "计算结果仅供参考，以法律文书为准。\n"
                                       "Orvane 原创法律软件")
                            .arg(release, ToQString(release_.aboutRateLines)));
    QTextCursor all(memo1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat lines;
    lines.setLineHeight(kAboutLineHeight, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(lines);
}

}  // namespace lumtar

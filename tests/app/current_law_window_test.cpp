// The current-law edition's window: its caption, its bottom strip, the same
// pages as release V14.2, and a picture of each page.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "support/test_support.h"

using namespace lumtar;
using lumtar::test::MainWindowFixture;

// Each slot builds its own fixture for kReleaseLumtar, so nothing typed or selected carries from
// one test to the next.
class CurrentLawWindowTest : public QObject {
    Q_OBJECT

private slots:
    void namesItsEdition() {
        MainWindowFixture f(kReleaseLumtar);
        // The caption ends with a space after the notice, and QCOMPARE needs it exactly.
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Lumtar现行版   计算结果仅供参考 "));
        QCOMPARE(f.find<QLabel>("Label35")->text(), QStringLiteral("©Orvane 2026 现行版"));
        // Tab captions are gathered in order, so one comparison checks both which pages exist and
        // their sequence.
        QStringList tabs;
        for (int i = 0; i < f.form->pages()->count(); ++i) tabs << f.form->pages()->tabText(i);
        QCOMPARE(tabs, (QStringList{"受理费", "申请费", "迟延利息", "违约金", "日期计算", "新办法",
                                    "关于"}));
    }

    void everyPage() {
        MainWindowFixture f(kReleaseLumtar);
        // The rate pages with their explanations, before any amount.
        f.selectPage(QStringLiteral("迟延利息"));
        // No amount has been typed yet, so this checks that the explanation is already there when
        // the page is selected.
        QVERIFY(
            f.find<QPlainTextEdit>("Memo3")->toPlainText().startsWith(QStringLiteral("说明：")));
        test::SaveScreenshot(f.form.get(), QStringLiteral("lumtar-interest-explanation"));
        f.selectPage(QStringLiteral("违约金"));
        test::SaveScreenshot(f.form.get(), QStringLiteral("lumtar-damages-explanation"));

        // The amount is typed once, with the acceptance-fee page in view; each computing page
        // selected later recomputes from it as it comes into view.
        f.selectPage(QStringLiteral("受理费"));
        f.typeAmount(QStringLiteral("1326202.26"));
        const struct {
            const char* caption;
            const char* picture;
        } pages[] = {{"受理费", "lumtar-acceptance-fee-page"},
                     {"申请费", "lumtar-application-fee-page"},
                     {"日期计算", "lumtar-date-page"},
                     {"新办法", "lumtar-measures-page"},
                     {"关于", "lumtar-about-page"}};
        for (const auto& page : pages) {
            f.selectPage(QString::fromUtf8(page.caption));
            // Confirms that selectPage really switched tabs, so each picture shows the page it is
            // named after.
            QCOMPARE(f.form->pages()->tabText(f.form->pages()->currentIndex()),
                     QString::fromUtf8(page.caption));
            test::SaveScreenshot(f.form.get(), QString::fromLatin1(page.picture));
        }
        // No page raised any box while it was shown or recomputed; the fixture's handler records
        // every box instead of opening it.
        QVERIFY(f.boxes.boxes.empty());
    }
};

QTEST_MAIN(CurrentLawWindowTest)
#include "current_law_window_test.moc"

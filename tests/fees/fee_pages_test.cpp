// The pages "受理费" and "申请费" through the real main window: the amount
// check, the schedules as shown, halving and numerals, base fees from the
// file, and copying a result with its row name lit while hovered.
#include <QAbstractButton>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "fees/fee_page_results.h"
#include "support/test_support.h"

using namespace lumtar;
using lumtar::test::MainWindowFixture;
using namespace lumtar::test;

namespace {

// Sends the event straight to the widget with sendEvent, so no real pointer has to move and the
// window does not need to be shown or focused. Entering reports the point (2, 2) inside the
// widget, and its screen position is mapped from that point. Leaving sends a plain Leave event.
// The tests always call this in enter and leave pairs on the same result.
void Hover(QWidget* widget, bool enter) {
    if (enter) {
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(widget, &event);
    } else {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    }
}

}  // namespace

// Each slot builds its own MainWindowFixture, so the choices, results and clipboard copies of one
// slot are set up afresh rather than taken from an earlier slot.
class FeePagesTest : public QObject {
    Q_OBJECT

private slots:
    // The schedules and the amount check are tables of the core; here, that
    // each choice reaches the page's outcome and the outcome reaches the controls.
    void acceptanceFeesAsShown_data() {
        // The amount is typed key by key through the fixture. The two flags click RBhalf and RBda
        // before typing.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("halved");
        QTest::addColumn<bool>("numerals");
        QTest::addColumn<QStringList>("results");
        // Full fees for 100000 on the three acceptance results: 2300.00, 50.00 and 600.00.
        QTest::newRow("100000") << "100000" << false << false
                                << QStringList{"2300.00", "50.00", "600.00"};
        // Each value is half of the plain row, shown in numerals: 2300 / 2 = 1150, 50 / 2 = 25 and
        // 600 / 2 = 300.
        QTest::newRow("halved numerals")
            << "100000" << true << true << QStringList{"一千一百五十元", "二十五元", "三百元"};
    }

    void acceptanceFeesAsShown() {
        QFETCH(QString, amount);
        QFETCH(bool, halved);
        QFETCH(bool, numerals);
        QFETCH(QStringList, results);
        MainWindowFixture f;
        // The choices are clicked before any amount exists, so the compared results come from
        // typing with both choices already in force.
        if (halved) f.find<QRadioButton>("RBhalf")->click();
        if (numerals) f.find<QRadioButton>("RBda")->click();
        f.typeAmount(amount);
        QCOMPARE(AcceptanceResults(f), results);
        // The Label26 mark is visible exactly when the fees are halved. isVisibleTo the form
        // answers this even if the window itself is never shown.
        QCOMPARE(f.find<QLabel>("Label26")->isVisibleTo(f.form.get()), halved);
        // f.boxes collects every message box the window raises; none may appear here.
        QVERIFY(f.boxes.boxes.empty());
    }

    void halvingActsOnFreshFeesAndFeedsTheKeptFees() {
        MainWindowFixture f;
        f.typeAmount(QStringLiteral("100000"));
        auto* half = f.find<QRadioButton>("RBhalf");
        auto* all = f.find<QRadioButton>("RBall");
        auto* mark = f.find<QLabel>("Label26");
        // Halving after typing halves the fresh fees: 2300 becomes 1150, 50 becomes 25 and 600
        // becomes 300.
        half->click();
        QCOMPARE(AcceptanceResults(f), (QStringList{"1150.00", "25.00", "300.00"}));
        QVERIFY(mark->isVisibleTo(f.form.get()));
        // The kept fees follow the halved figure, so later users of keptFees see 1150, not 2300.
        QCOMPARE(f.form->keptFees().property, 1150.0);
        // Halving again after going back to all must halve the fresh 2300 once more. Halving the
        // already halved 1150 would show 575.00.
        all->click();
        half->click();
        QCOMPARE(AcceptanceResults(f), (QStringList{"1150.00", "25.00", "300.00"}));
        // Going back to all restores the full fees, hides the mark and puts the full divorce and
        // personality fees back into the kept fees.
        all->click();
        QCOMPARE(AcceptanceResults(f), (QStringList{"2300.00", "50.00", "600.00"}));
        QVERIFY(!mark->isVisibleTo(f.form.get()));
        QCOMPARE(f.form->keptFees().divorce, 50.0);
        QCOMPARE(f.form->keptFees().personality, 600.0);
        // The mark stands where it belongs, wide enough for its "%".
        QCOMPARE(mark->pos(), QPoint(248, 96));
        // The label's width must cover the advance of its whole text in its own font, so the
        // trailing "%" is not clipped.
        QVERIFY(mark->width() >= mark->fontMetrics().horizontalAdvance(mark->text()));
        // The mark lies beneath the results it stands behind.
        QWidget* panel = mark->parentWidget();
        // A widget earlier in its parent's children list is drawn beneath the ones after it. This
        // checks that the mark sits under SpeedButton3.
        QVERIFY(panel->children().indexOf(mark) <
                panel->children().indexOf(f.find<QAbstractButton>("SpeedButton3")));
    }

    // Key by key: a refused character empties the field and typing goes on
    // from nothing. What each whole text gives is a table of the core.
    void badAmountsAreRefusedSilently_data() {
        // typed chooses key-by-key typing, where each key is checked, over setText, where the
        // whole text arrives at once.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("field");  // after the check
        // The echo is Label24, the amount in numerals. property is the SpeedButton3 caption.
        QTest::addColumn<QString>("echo");
        QTest::addColumn<QString>("property");
        // Every letter is refused, so the field and echo end empty and the caption keeps 50.00
        // from the earlier 5000.
        QTest::newRow("letter typed") << "abc" << true << ""
                                      << ""
                                      << "50.00";
        QTest::newRow("zero typed first") << "0" << true << ""
                                          << ""
                                          << "50.00";
        // "1" is taken, "," empties the field, and "500" is typed from nothing. The field ends as
        // 500 with its echo, and the caption reads 50.00.
        QTest::newRow("comma typed") << "1,500" << true << "500"
                                     << "五百元"
                                     << "50.00";
        // "-" is refused and leaves nothing, then "5" is taken on its own.
        QTest::newRow("sign typed") << "-5" << true << "5"
                                    << "五元"
                                    << "50.00";
        QTest::newRow("blank typed") << " " << true << ""
                                     << ""
                                     << "50.00";
        // Pasted as a whole, "-5" is refused entirely rather than keeping the "5".
        QTest::newRow("negative pasted") << "-5" << false << ""
                                         << ""
                                         << "50.00";
        // Eleven digits are the longest amount accepted. This row gives the full numerals echo and
        // a caption of 500041800.00.
        QTest::newRow("eleven nines") << "99999999999" << true << "99999999999"
                                      << "九百九十九亿九千九百九十九万九千九百九十九元"
                                      << "500041800.00";
    }

    void badAmountsAreRefusedSilently() {
        QFETCH(QString, text);
        QFETCH(bool, typed);
        QFETCH(QString, field);
        QFETCH(QString, echo);
        QFETCH(QString, property);
        MainWindowFixture f;
        // These results from 5000 are what every refused row must leave in place.
        f.typeAmount(QStringLiteral("5000"));  // results to keep: 50, 50, 100
        auto* amount = f.find<QLineEdit>("edtBd");
        // Cleared first so each row starts from an empty field.
        amount->clear();
        if (typed)
            f.typeAmount(text);
        else
            amount->setText(text);
        QCOMPARE(amount->text(), field);
        QCOMPARE(f.find<QLabel>("Label24")->text(), echo);
        QCOMPARE(f.find<QAbstractButton>("SpeedButton3")->text(), property);
        QVERIFY(f.boxes.boxes.empty());
    }

    void twelfthCharacterIsRefused() {
        MainWindowFixture f;
        // Unlike the refused characters above, the twelfth digit is dropped on its own and the
        // eleven nines stay in the field.
        f.typeAmount(QStringLiteral("999999999991"));
        QCOMPARE(f.find<QLineEdit>("edtBd")->text(), QStringLiteral("99999999999"));
    }

    void emptyAmountKeepsResultsAndMark() {
        MainWindowFixture f;
        f.typeAmount(QStringLiteral("100000"));
        f.find<QRadioButton>("RBhalf")->click();
        // After Return the echo is empty, and the later choices find no amount to work from.
        QTest::keyClick(f.find<QLineEdit>("edtBd"), Qt::Key_Return);
        QCOMPARE(f.find<QLabel>("Label24")->text(), QString());

        // New base fees are written after the results exist. With no amount, they reach the
        // base-fee caption but not the results.
        test::WriteGbkFile(f.form->files().baseFeePath(),
                           QStringLiteral("[qvd]\nlihun=70\nrenge=150\n"));
        // With no amount, neither choice recomputes: the results stay halved and the mark stays up
        // even though RBall is checked.
        f.find<QRadioButton>("RBall")->click();
        f.find<QRadioButton>("RBda")->click();
        QCOMPARE(AcceptanceResults(f), (QStringList{"1150.00", "25.00", "300.00"}));
        QVERIFY(f.find<QLabel>("Label26")->isVisibleTo(f.form.get()));
        QCOMPARE(f.find<QAbstractButton>("SpeedButtonjishu")->text(),
                 QStringLiteral("离婚70元 人格权150元"));
    }

    // Every row uses 300000. The divorce result is its base plus 500 (300 gives 800, 50 gives 550,
    // 1000 gives 1500), and the personality result is its base plus 1500 (500 gives 2000, 100
    // gives 1600).
    void baseFeesComeFromTheFileAtEveryRecomputation_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("caption");
        QTest::newRow("highest") << "[qvd]\nlihun=300\nrenge=500\n"
                                 << QStringList{"5800.00", "800.00", "2000.00"}
                                 << "离婚300元 人格权500元";
        // A value that does not parse falls back to 50, both in the result (550.00) and in the
        // caption.
        QTest::newRow("not a number")
            << "[qvd]\nlihun=abc\nrenge=500\n"
            << QStringList{"5800.00", "550.00", "2000.00"} << "离婚50元 人格权500元";
        // Values such as 1000 and 100 are used exactly as written, not bounded.
        QTest::newRow("out of range kept")
            << "[qvd]\nlihun=1000\nrenge=100\n"
            << QStringList{"5800.00", "1500.00", "1600.00"} << "离婚1000元 人格权100元";
    }

    void baseFeesComeFromTheFileAtEveryRecomputation() {
        QFETCH(QString, file);
        QFETCH(QStringList, results);
        QFETCH(QString, caption);
        MainWindowFixture f;
        // The file is written before typing. The recomputation the typing triggers is what reads
        // it.
        test::WriteGbkFile(f.form->files().baseFeePath(), file);
        f.typeAmount(QStringLiteral("300000"));
        QCOMPARE(AcceptanceResults(f), results);
        QCOMPARE(f.find<QAbstractButton>("SpeedButtonjishu")->text(), caption);
    }

    void choicesRecomputeAndReturnTheCaret() {
        MainWindowFixture f;
        f.typeAmount(QStringLiteral("100000"));
        auto* amount = f.find<QLineEdit>("edtBd");
        // Focus is moved away first, so the later check can see the click hand it back to edtBd.
        f.find<QRadioButton>("RBda")->setFocus();
        QVERIFY(!amount->hasFocus());
        f.find<QRadioButton>("RBda")->click();
        QCOMPARE(AcceptanceResults(f), (QStringList{"二千三百元", "五十元", "六百元"}));
        QVERIFY(amount->hasFocus());
    }

    void rightClickOnHalfSaysOk() {
        MainWindowFixture f;
        f.typeAmount(QStringLiteral("100000"));
        auto* half = f.find<QRadioButton>("RBhalf");
        // A mouse context-menu event at (4, 4) on RBhalf, sent directly so no real right click is
        // needed.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4),
                                half->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(half, &event);
        // The right click only raises a box reading "ok". It does not check the button, and the
        // fees stay full.
        QCOMPARE(f.boxes.texts(), QStringList{"ok"});
        QVERIFY(!half->isChecked());
        QCOMPARE(AcceptanceResults(f), (QStringList{"2300.00", "50.00", "600.00"}));
    }

    void applicationFeesAsShown_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("numerals");
        QTest::addColumn<QStringList>("results");
        // 500 gives 50.00, 30.00 and 16.67. The third result is rounded to two places.
        QTest::newRow("500") << "500" << false << QStringList{"50.00", "30.00", "16.67"};
        // Numerals include jiao and fen for the fraction, so 766.67 reads with six jiao and seven
        // fen.
        QTest::newRow("numerals 100000")
            << "100000" << true
            << QStringList{"一千四百元", "一千零二十元", "七百六十六元六角七分"};
    }

    void applicationFeesAsShown() {
        QFETCH(QString, amount);
        QFETCH(bool, numerals);
        QFETCH(QStringList, results);
        MainWindowFixture f;
        // The page is selected first, so the choice and the amount apply to the application
        // results.
        f.selectPage(QStringLiteral("申请费"));
        // RadioButton5 is this page's numerals choice, separate from RBda on the acceptance page.
        if (numerals) f.find<QRadioButton>("RadioButton5")->click();
        f.typeAmount(amount);
        QCOMPARE(ApplicationResults(f), results);
    }

    void applicationPageKeepsResultsOnBadAmountAndFollowsPageChange() {
        MainWindowFixture f;
        f.typeAmount(QStringLiteral("100000"));
        // Typing on the acceptance page leaves the application results blank.
        QCOMPARE(ApplicationResults(f), (QStringList{"", "", ""}));
        f.selectPage(QStringLiteral("申请费"));
        // Selecting the page computes its results from the amount already in the field.
        QCOMPARE(ApplicationResults(f), (QStringList{"1400.00", "1020.00", "766.67"}));
        // The whole text is refused and the field is emptied, but the results from 100000 stay.
        f.find<QLineEdit>("edtBd")->setText(QStringLiteral("abc"));
        QCOMPARE(f.find<QLineEdit>("edtBd")->text(), QString());
        QCOMPARE(ApplicationResults(f), (QStringList{"1400.00", "1020.00", "766.67"}));
        // With no amount, the numerals choice changes nothing shown, yet the caret still returns
        // to the amount field.
        f.find<QRadioButton>("RadioButton5")->click();
        QCOMPARE(ApplicationResults(f), (QStringList{"1400.00", "1020.00", "766.67"}));
        QVERIFY(f.find<QLineEdit>("edtBd")->hasFocus());
    }

    void clickCopiesTheResultAsShown() {
        MainWindowFixture f;
        QClipboard* clipboard = QGuiApplication::clipboard();
        // The clipboard is seeded so the test can prove that clicking an empty result copies
        // nothing.
        clipboard->setText(QStringLiteral("earlier"));
        f.find<QAbstractButton>("SpeedButton3")->click();
        QCOMPARE(clipboard->text(), QStringLiteral("earlier"));

        f.typeAmount(QStringLiteral("100000"));
        f.find<QAbstractButton>("SpeedButton3")->click();
        QCOMPARE(clipboard->text(), QStringLiteral("2300.00"));
        f.find<QRadioButton>("RBda")->click();
        f.find<QAbstractButton>("SpeedButton6")->click();
        // The copy is the caption as displayed, here in numerals, not an underlying number.
        QCOMPARE(clipboard->text(), QStringLiteral("六百元"));

        f.selectPage(QStringLiteral("申请费"));
        f.find<QAbstractButton>("SpeedButton8")->click();
        QCOMPARE(clipboard->text(), QStringLiteral("766.67"));
    }

    void hoverLightsTheRowName_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("rows");
        // On the acceptance page the row names are the buttons SpeedButton11 to 13. On the
        // application page they are the labels Label18, Label20 and Label21.
        QTest::newRow("acceptance")
            << "受理费" << QStringList{"SpeedButton3", "SpeedButton5", "SpeedButton6"}
            << QStringList{"SpeedButton11", "SpeedButton12", "SpeedButton13"};
        QTest::newRow("application")
            << "申请费" << QStringList{"SpeedButton4", "SpeedButton7", "SpeedButton8"}
            << QStringList{"Label18", "Label20", "Label21"};
    }

    void hoverLightsTheRowName() {
        QFETCH(QString, page);
        QFETCH(QStringList, results);
        QFETCH(QStringList, rows);
        MainWindowFixture f;
        f.selectPage(page);
        const QColor red(255, 0, 0), black(0, 0, 0);
        for (int i = 0; i < 3; ++i) {
            // Widgets are found by object name under the form, since the row names differ in type
            // between the pages.
            auto* result = f.form->findChild<QWidget*>(results[i]);
            auto* row = f.form->findChild<QWidget*>(rows[i]);
            // The row's caption is read through the "text" property, which both QAbstractButton
            // and QLabel have. The result's accessible description must equal it.
            QCOMPARE(result->accessibleDescription(), row->property("text").toString());
            QCOMPARE(row->palette().color(row->foregroundRole()), black);
            Hover(result, true);
            QCOMPARE(row->palette().color(row->foregroundRole()), red);
            Hover(result, false);
            QCOMPARE(row->palette().color(row->foregroundRole()), black);
        }
        // From one result to the next: the first row turns back, the second lights.
        auto* second = f.form->findChild<QWidget*>(rows[1]);
        auto* third = f.form->findChild<QWidget*>(rows[2]);
        // This leaves the second result before entering the third, which is the order a pointer
        // moving across them would produce.
        Hover(f.form->findChild<QWidget*>(results[1]), true);
        Hover(f.form->findChild<QWidget*>(results[1]), false);
        Hover(f.form->findChild<QWidget*>(results[2]), true);
        QCOMPARE(second->palette().color(second->foregroundRole()), black);
        QCOMPARE(third->palette().color(third->foregroundRole()), red);
    }

    void screenshotOfTheAcceptancePage() {
        MainWindowFixture f;
        f.typeAmount(QStringLiteral("100000"));
        const QString path =
            test::SaveScreenshot(f.form.get(), QStringLiteral("acceptance-fee-page"));
        // SaveScreenshot returns an empty path when no folder is configured, and the whole slot is
        // then skipped.
        if (path.isEmpty()) QSKIP("no screenshot folder");
        QVERIFY(QFile::exists(path));
        // The largest amount the field takes, its echo read whole.
        QTest::keyClick(f.find<QLineEdit>("edtBd"), Qt::Key_Return);
        f.typeAmount(QStringLiteral("99999999999"));
        QVERIFY(QFile::exists(test::SaveScreenshot(
            f.form.get(), QStringLiteral("acceptance-fee-page-eleven-nines"))));
    }
};

// QTEST_MAIN builds the application object that the widgets, the clipboard and the event sending
// all need.
QTEST_MAIN(FeePagesTest)
#include "fee_pages_test.moc"

// The fee pages of the current-law edition: 人民币大写 capitals, no figures
// of a previous case beside an empty or refused amount, figures pasted as
// judgments write them, and the keyboard's way to every result and to the
// two fee windows.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <functional>

#include "fees/apportion_window.h"
#include "fees/base_fee_window.h"
#include "fees/fee_page_results.h"
#include "support/test_support.h"

using namespace lumtar;
using lumtar::test::MainWindowFixture;
using namespace lumtar::test;

namespace {

// The text the echo label shows when an amount is refused.
const QString kBadFormat = QStringLiteral("金额格式有误：请只输入数字和小数点");

// One empty string for each of a page's three result buttons.
const QStringList kNoResults{"", "", ""};

QString Echo(const MainWindowFixture& f) {
    // Label24 shows either the amount in capitals or the reason the amount was refused.
    return f.find<QLabel>("Label24")->text();
}

// Pastes over whatever the amount field holds, as Ctrl+V does.
void PasteAmount(MainWindowFixture& f, const QString& text) {
    // Sends Ctrl+V to the field instead of calling setText, so the text passes through the field's
    // own paste handling.
    QGuiApplication::clipboard()->setText(text);
    auto* field = f.find<QLineEdit>("edtBd");
    field->setFocus();
    // Selecting all first makes the paste replace the previous amount instead of inserting into
    // it.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// The object names the focus visits from the amount field on, pressing Tab,
// until it comes back to the field (or after 20 steps).
QStringList TabStops(MainWindowFixture& f) {
    auto* field = f.find<QLineEdit>("edtBd");
    field->setFocus();
    QStringList stops;
    // The 20-step cap ends the loop even if the focus never comes back to the field.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (focus == field) break;
        // The tab bar is listed as "tabs" rather than by its object name.
        stops << (qobject_cast<QTabBar*>(focus) ? QStringLiteral("tabs") : focus->objectName());
    }
    return stops;
}

// Runs `use` while a modal window opened by `open` shows; closes it after.
template <class Window>
bool WhileOpen(Window* window, const std::function<void()>& open,
               const std::function<void(Window*)>& use) {
    bool opened = false;
    // As in the base-fee test, `use` runs only once `open` has entered the window's own event
    // loop.
    QTimer::singleShot(0, window, [&] {
        opened = true;
        // Key presses need the window to be active. Waiting up to 2 seconds and only warning lets
        // `use` run anyway, so a failure is reported by its own checks.
        if (!QTest::qWaitFor([&] { return window->isActiveWindow(); }, 2000))
            qWarning("fee window not activated");
        use(window);
        // The window is always rejected here, because every window this helper is used with stays
        // open through `use`.
        window->reject();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, window, &QDialog::reject);
    watchdog.start(10000);
    open();
    // When `open` showed no window, the events still posted to the window are dropped before
    // returning, so nothing meant for this call is left pending.
    if (!opened) QCoreApplication::removePostedEvents(window);
    return opened;
}

}  // namespace

class CurrentLawFeePagesTest : public QObject {
    Q_OBJECT

private slots:
    void capitalsInResultsAndEcho() {
        // Every test here runs the kReleaseLumtar edition.
        MainWindowFixture f(kReleaseLumtar);
        f.typeAmount(QStringLiteral("1326202.26"));
        QCOMPARE(Echo(f), QStringLiteral("壹佰叁拾贰万陆仟贰佰零贰元贰角陆分"));
        QCOMPARE(AcceptanceResults(f), (QStringList{"16735.82", "5681.01", "6731.01"}));
        // RBda writes each result in capitals instead of figures.
        f.find<QRadioButton>("RBda")->click();
        // 16735.82, (x - 200000) x 0.5% + 50, (x - 100000) x 0.5% + 600.
        QCOMPARE(AcceptanceResults(f),
                 (QStringList{"壹万陆仟柒佰叁拾伍元捌角贰分", "伍仟陆佰捌拾壹元零壹分",
                              "陆仟柒佰叁拾壹元零壹分"}));
        // The interest page writes the same echo.
        f.find<QLineEdit>("edtBd")->setText(QStringLiteral("100000"));
        // The amount is set without typing, and the interest page shows its capitals once it is
        // selected.
        f.selectPage(QStringLiteral("迟延利息"));
        QCOMPARE(Echo(f), QStringLiteral("壹拾万元整"));
    }

    void emptiedAmountEmptiesTheResults() {
        MainWindowFixture f(kReleaseLumtar);
        f.typeAmount(QStringLiteral("100000"));
        f.find<QRadioButton>("RBhalf")->click();
        // Label26 is a mark that appears with the RBhalf choice.
        auto* mark = f.find<QLabel>("Label26");
        QVERIFY(mark->isVisibleTo(f.form.get()));
        // Return in the amount field empties it, and the results, the mark and the echo go with
        // it.
        QTest::keyClick(f.find<QLineEdit>("edtBd"), Qt::Key_Return);
        QCOMPARE(AcceptanceResults(f), kNoResults);
        QVERIFY(!mark->isVisibleTo(f.form.get()));
        QCOMPARE(Echo(f), QString());
        // A choice clicked with no amount brings back nothing.
        f.find<QRadioButton>("RBall")->click();
        QCOMPARE(AcceptanceResults(f), kNoResults);
        QVERIFY(f.boxes.boxes.empty());
    }

    void typedRefusalSaysWhyAndEmptiesTheResults() {
        MainWindowFixture f(kReleaseLumtar);
        f.selectPage(QStringLiteral("申请费"));
        f.typeAmount(QStringLiteral("100000"));
        // The application-fee page for an amount of 100000, shown before the refusal.
        QCOMPARE(ApplicationResults(f), (QStringList{"1400.00", "1020.00", "766.67"}));
        // The letter is refused outright: the field stays empty, and the message replaces the echo
        // instead of appearing in a box.
        f.typeAmount(QStringLiteral("a"));
        QCOMPARE(f.find<QLineEdit>("edtBd")->text(), QString());
        QCOMPARE(Echo(f), kBadFormat);
        QCOMPARE(ApplicationResults(f), kNoResults);
        // Typing on starts afresh.
        f.typeAmount(QStringLiteral("5"));
        QCOMPARE(Echo(f), QStringLiteral("伍元整"));
        QVERIFY(f.boxes.boxes.empty());
    }

    void pastedAmounts_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("echo");
        QTest::addColumn<QString>("property");
        // Thousands separators and full-width digits are normalised to a plain amount.
        QTest::newRow("thousands separators") << "1,326,202.26"
                                              << "1326202.26"
                                              << "壹佰叁拾贰万陆仟贰佰零贰元贰角陆分"
                                              << "16735.82";
        QTest::newRow("full-width digits") << "１３２６２０２.２６"
                                           << "1326202.26"
                                           << "壹佰叁拾贰万陆仟贰佰零贰元贰角陆分"
                                           << "16735.82";
        // 2000000 x 0.9% + 4800.
        QTest::newRow("twelve characters with separators") << "2,000,000.00"
                                                           << "2000000.00"
                                                           << "贰佰万元整"
                                                           << "22800.00";
        // 12345678 x 0.6% + 21800 = 95874.068.
        QTest::newRow("eleven once plain") << "12,345,678.00"
                                           << "12345678.00"
                                           << "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元整"
                                           << "95874.07";
        // 10^8 x 0.5% + 41800; the zero decimals go to fit the field.
        QTest::newRow("zero decimals dropped") << "100,000,000.00"
                                               << "100000000"
                                               << "壹亿元整"
                                               << "541800.00";
        // The trailing newline that a copied spreadsheet cell carries is dropped. The property
        // result is 50.00.
        QTest::newRow("spreadsheet cell") << "1500\n"
                                          << "1500"
                                          << "壹仟伍佰元整"
                                          << "50.00";
        // Even plain, "1234567890.12" is 13 characters, so the field is emptied and the length
        // message shown.
        QTest::newRow("too long even so") << "1,234,567,890.12"
                                          << ""
                                          << "金额过长：最多11个字符"
                                          << "";
        QTest::newRow("yuan in the text") << "2,000,000.00元"
                                          << "" << kBadFormat << "";
        // A comma is taken as neither a separator nor a decimal point here, so the amount is
        // refused.
        QTest::newRow("decimal comma") << "1,5"
                                       << "" << kBadFormat << "";
    }

    void pastedAmounts() {
        QFETCH(QString, pasted);
        QFETCH(QString, field);
        QFETCH(QString, echo);
        QFETCH(QString, property);
        MainWindowFixture f(kReleaseLumtar);
        // The earlier amount leaves results on the page, so a refused paste must be seen to clear
        // them.
        f.typeAmount(QStringLiteral("5000"));  // a previous case: 50, 50, 100
        PasteAmount(f, pasted);
        QCOMPARE(f.find<QLineEdit>("edtBd")->text(), field);
        QCOMPARE(Echo(f), echo);
        QCOMPARE(f.find<QAbstractButton>("SpeedButton3")->text(), property);
        // Every result is checked only when the paste was refused.
        if (property.isEmpty()) QCOMPARE(AcceptanceResults(f), kNoResults);
        QVERIFY(f.boxes.boxes.empty());
    }

    void typedCharactersKeepTheLimit() {
        MainWindowFixture f(kReleaseLumtar);
        // Twelve digits are typed; the twelfth is dropped, leaving the 11 allowed.
        f.typeAmount(QStringLiteral("999999999991"));
        QCOMPARE(f.find<QLineEdit>("edtBd")->text(), QStringLiteral("99999999999"));
        QCOMPARE(Echo(f), QStringLiteral("玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元整"));
        // Full-width digits, as a Chinese input method in full-width mode commits them.
        auto* field = f.find<QLineEdit>("edtBd");
        field->clear();
        // A commit event stands in for an input method, whose text reaches the field without key
        // presses.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("１５００"));
        QCoreApplication::sendEvent(field, &commit);
        QCOMPARE(field->text(), QStringLiteral("1500"));
        QCOMPARE(Echo(f), QStringLiteral("壹仟伍佰元整"));
    }

    void tabReachesOptionsAndResults() {
        MainWindowFixture f(kReleaseLumtar);
        // The options and each result button are reachable by Tab, after the page tabs.
        QCOMPARE(TabStops(f), (QStringList{"tabs", "RBall", "RBxiao", "SpeedButtonjishu",
                                           "SpeedButton11", "SpeedButton3", "SpeedButton12",
                                           "SpeedButton5", "SpeedButton13", "SpeedButton6"}));
        f.selectPage(QStringLiteral("申请费"));
        QCOMPARE(TabStops(f), (QStringList{"tabs", "RadioButton4", "SpeedButton4", "SpeedButton7",
                                           "SpeedButton8"}));
    }

    void keysCopyAFocusedResultAsAClickDoes() {
        MainWindowFixture f(kReleaseLumtar);
        QClipboard* clipboard = QGuiApplication::clipboard();
        f.typeAmount(QStringLiteral("100000"));
        auto* property = f.find<QAbstractButton>("SpeedButton3");
        auto* divorce = f.find<QAbstractButton>("SpeedButton5");
        auto* personality = f.find<QAbstractButton>("SpeedButton6");

        clipboard->setText(QStringLiteral("earlier"));
        // Tab-focus reason, as a keyboard user would reach the button.
        property->setFocus(Qt::TabFocusReason);
        QTest::keyClick(property, Qt::Key_Return);
        // Return, Space and Ctrl+C each copy a focused result. 2300.00, 50.00 and 600.00 are the
        // property, divorce and personality results for 100000.
        QCOMPARE(clipboard->text(), QStringLiteral("2300.00"));
        divorce->setFocus(Qt::TabFocusReason);
        QTest::keyClick(divorce, Qt::Key_Space);
        QCOMPARE(clipboard->text(), QStringLiteral("50.00"));
        personality->setFocus(Qt::TabFocusReason);
        QTest::keyClick(personality, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("600.00"));
        // A keyboard copy leaves the focus on the result.
        QVERIFY(personality->hasFocus());

        // A click copies and leaves the caret in the amount field.
        f.find<QLineEdit>("edtBd")->setFocus();
        QTest::mouseClick(divorce, Qt::LeftButton);
        QCOMPARE(clipboard->text(), QStringLiteral("50.00"));
        QVERIFY(f.find<QLineEdit>("edtBd")->hasFocus());

        // An empty result leaves the clipboard as it was.
        QTest::keyClick(f.find<QLineEdit>("edtBd"), Qt::Key_Return);
        property->setFocus(Qt::TabFocusReason);
        QTest::keyClick(property, Qt::Key_C, Qt::ControlModifier);
        // Copying the now empty property result changes nothing, so the clipboard still holds the
        // earlier 50.00.
        QCOMPARE(clipboard->text(), QStringLiteral("50.00"));
    }

    void focusFrameShows() {
        MainWindowFixture f(kReleaseLumtar);
        f.typeAmount(QStringLiteral("100000"));
        auto* property = f.find<QAbstractButton>("SpeedButton3");
        // Two grabs of the same button, without and with focus, must differ.
        const QImage unfocused = property->grab().toImage();
        property->setFocus(Qt::TabFocusReason);
        const QImage focused = property->grab().toImage();
        QVERIFY(unfocused != focused);
        // The frame runs along the edge in the highlight colour.
        QCOMPARE(QColor(focused.pixel(1, focused.height() / 2)),
                 property->palette().color(QPalette::Highlight));
        // Saves an image of the page with the focused result for inspection; it is not compared.
        test::SaveScreenshot(f.form.get(), QStringLiteral("lumtar-acceptance-fee-page-keyboard"));
    }

    void keysOpenTheFeeWindowsAndCopyShares() {
        MainWindowFixture f(kReleaseLumtar);
        f.typeAmount(QStringLiteral("100000"));
        auto* jishu = f.find<QAbstractButton>("SpeedButtonjishu");
        jishu->setFocus(Qt::TabFocusReason);
        // Return on the focused caption button opens the base-fee window; nothing is done inside.
        QVERIFY(WhileOpen<BaseFeeWindow>(
            f.form->findChild<BaseFeeWindow*>(), [&] { QTest::keyClick(jishu, Qt::Key_Return); },
            [](BaseFeeWindow*) {}));

        auto* caseName = f.find<QAbstractButton>("SpeedButton11");
        caseName->setFocus(Qt::TabFocusReason);
        QStringList stops, copied;
        // Space on SpeedButton11 opens the apportioning window.
        QVERIFY(WhileOpen<ApportionWindow>(
            f.form->findChild<ApportionWindow*>(),
            [&] { QTest::keyClick(caseName, Qt::Key_Space); },
            [&](ApportionWindow* w) {
                auto* row1 = w->findChild<QLineEdit*>(QStringLiteral("Edit1"));
                row1->setFocus();
                row1->selectAll();
                // Types 60000 over the first row's amount.
                QTest::keyClicks(row1, QStringLiteral("60000"));
                // Nine Tab presses from the first row, recording each stop. The shares L1 to L4
                // sit between the amount fields, followed by the two buttons.
                for (int i = 0; i < 9; ++i) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    stops << QApplication::focusWidget()->objectName();
                }
                auto* share1 = w->findChild<QAbstractButton*>(QStringLiteral("L1"));
                auto* share2 = w->findChild<QAbstractButton*>(QStringLiteral("L2"));
                share1->setFocus(Qt::TabFocusReason);
                QTest::keyClick(share1, Qt::Key_C, Qt::ControlModifier);
                // The window's shares copy with Ctrl+C and Return, as the page's results do.
                copied << QGuiApplication::clipboard()->text();
                share2->setFocus(Qt::TabFocusReason);
                QTest::keyClick(share2, Qt::Key_Return);
                copied << QGuiApplication::clipboard()->text();
                QVERIFY(w->isVisible());  // Enter on a share is no default button
            }));
        QCOMPARE(stops, (QStringList{"L1", "Edit2", "L2", "Edit3", "L3", "Edit4", "L4", "BitBtn1",
                                     "BitBtn2"}));
        // 1380.00 and 920.00 are 60% and 40% of the 2300.00 property fee, in line with 60000 of
        // the 100000 amount.
        QCOMPARE(copied, (QStringList{"1380.00", "920.00"}));
    }
};

QTEST_MAIN(CurrentLawFeePagesTest)
#include "current_law_fee_pages_test.moc"

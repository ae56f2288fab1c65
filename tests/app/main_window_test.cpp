// The main window's start state, amount field, page changes and fixed pages.
#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextEdit>
#include <array>

#include "app/application.h"
#include "app/measures_page.h"
#include "core/amounts/number_text.h"
#include "fees/apportion_window.h"
#include "fees/base_fee_window.h"
#include "support/test_support.h"
#include "ui/guard.h"

using namespace lumtar;
using lumtar::test::MainWindowFixture;

// Every slot builds a fresh MainWindowFixture, and f.boxes.boxes collects the ShownBox of each
// message instead of a real box opening, so tests can read kind, title and text.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsInItsDesignState_data() {
        // One row per release that shares this design: false builds V14.2 and true builds V13.
        QTest::addColumn<bool>("v13");
        QTest::newRow("V14.2") << false;
        QTest::newRow("V13") << true;
    }

    void startsInItsDesignState() {
        QFETCH(bool, v13);
        MainWindowFixture f(v13 ? kReleaseV13 : kReleaseV14_2);
        QCOMPARE(f.form->windowTitle(), v13 ? QStringLiteral("LumtarV13   计算结果仅供参考 ")
                                            : QStringLiteral("LumtarV14.2   计算结果仅供参考 "));
        // 625 by 449 is the design size; equal minimum and maximum sizes keep the window from
        // being resized.
        QCOMPARE(f.form->size(), QSize(625, 449));
        QCOMPARE(f.form->minimumSize(), f.form->maximumSize());

        QStringList tabs;
        for (int i = 0; i < f.form->pages()->count(); ++i) tabs << f.form->pages()->tabText(i);
        QCOMPARE(tabs, (QStringList{"受理费", "申请费", "迟延利息", "违约金", "日期计算", "新办法",
                                    "关于"}));
        // The first tab is current, the amount field has the focus and is empty.
        QCOMPARE(f.form->pages()->currentIndex(), 0);
        QVERIFY(f.find<QLineEdit>("edtBd")->hasFocus());
        QCOMPARE(f.find<QLineEdit>("edtBd")->text(), QString());
        // A limit of 11 characters admits at most 99999999999, the amount whose echo the later
        // tests use as the longest.
        QCOMPARE(f.find<QLineEdit>("edtBd")->maxLength(), 11);
        QCOMPARE(f.find<QLineEdit>("edtBd")->accessibleName(), QStringLiteral("标的金额"));
        QCOMPARE(f.find<QLabel>("Label24")->text(), QString());

        // Each named radio button must exist and be checked; QVERIFY2 prints the name of the first
        // that fails.
        for (const char* name : {"RBall", "RBxiao", "RadioButton4", "RadioButton1"}) {
            auto* radio = f.find<QRadioButton>(name);
            QVERIFY2(radio && radio->isChecked(), name);
        }
        const QDate today = QDate::currentDate();
        const auto pickers = f.form->findChildren<QDateEdit*>();
        QCOMPARE(pickers.size(), 6);
        // All six date pickers start at today's date.
        for (QDateEdit* picker : pickers) QCOMPARE(picker->date(), today);
    }

    // Each title bar shows the window's caption and nothing after it, while
    // the application, and so every message box, is titled "Lumtar".
    void titleBarsShowTheCaptionsAlone_data() {
        // program indexes the release array in the test body: 0 is V14.2, 1 is V13, 2 is the
        // current-law edition.
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("caption");
        QTest::newRow("qvd") << 0 << "LumtarV14.2   计算结果仅供参考 ";
        QTest::newRow("qvd-v13") << 1 << "LumtarV13   计算结果仅供参考 ";
        QTest::newRow("lumtar") << 2 << "Lumtar现行版   计算结果仅供参考 ";
    }

    void titleBarsShowTheCaptionsAlone() {
        QFETCH(int, program);
        const Release* release = std::array{&kReleaseV14_2, &kReleaseV13, &kReleaseLumtar}[program];
        // Names the application; the display name must read Lumtar as well.
        NameApplication();
        QCOMPARE(QGuiApplication::applicationName(), QStringLiteral("Lumtar"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Lumtar"));
        // A display name of its own is what the platform appends to every
        // title bar ("… — Lumtar"); unset, it merely follows the name.
        QGuiApplication::setApplicationName(QStringLiteral("probe"));
        // Changing only the name changes the display name too, which shows that no separate
        // display name was set to be appended to title bars.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
        // Restores the Lumtar name before the window is built.
        NameApplication();

        MainWindowFixture f(*release);
        QTEST(f.form->windowTitle(), "caption");
        // Both fee dialogs exist as children of the main window from the start, found by object
        // name, each with a caption of its own.
        QCOMPARE(f.form->findChild<QDialog*>("Form2")->windowTitle(),
                 QStringLiteral("起算基数设定"));
        QCOMPARE(f.form->findChild<QDialog*>("frmfen")->windowTitle(),
                 QStringLiteral("诉讼费负担"));
        // The fixture's handler records the box instead of opening it, so its title can be read
        // back.
        ShowMessage(f.form.get(), QStringLiteral("ok"));
        QCOMPARE(f.boxes.boxes.at(0).title, QStringLiteral("Lumtar"));
    }

    // Tab and Shift+Tab bring the caret back where it was with nothing
    // selected: the next digit extends the amount instead of replacing it.
    void keyboardFocusSelectsNothingInTheAmount_data() {
        // backwards chooses which key returns to the field; the other key leaves it, so the Tab
        // row leaves by Shift+Tab and comes back by Tab.
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab") << false;
        QTest::newRow("Shift+Tab") << true;
    }

    void keyboardFocusSelectsNothingInTheAmount() {
        QFETCH(bool, backwards);
        MainWindowFixture f;
        auto* field = f.find<QLineEdit>("edtBd");
        f.typeAmount(QStringLiteral("1234"));
        // Leave the field one way and come back the other.
        QTest::keyClick(field, backwards ? Qt::Key_Tab : Qt::Key_Backtab);
        // Whichever widget took the focus; the test does not rely on which one.
        QWidget* neighbour = QApplication::focusWidget();
        QVERIFY(neighbour && neighbour != field);
        QTest::keyClick(neighbour, backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field);
        // A QLineEdit normally selects all its text when Tab focuses it; here nothing may be
        // selected and the caret must sit after the four digits.
        QVERIFY(!field->hasSelectedText());
        QCOMPARE(field->cursorPosition(), 4);
        // The digit appends: 1234 becomes 12345 and the echo spells twelve thousand three hundred
        // forty-five yuan.
        QTest::keyClicks(field, QStringLiteral("5"));
        QCOMPARE(field->text(), QStringLiteral("12345"));
        QCOMPARE(f.find<QLabel>("Label24")->text(), QStringLiteral("一万二千三百四十五元"));
    }

    // The longest echo reads whole: as wide as its text, inside the window,
    // with nothing drawn over it; the calculator icon steps aside meanwhile.
    void echoShowsTheWholeAmount() {
        MainWindowFixture f;
        auto* echo = f.find<QLabel>("Label24");
        auto* icon = f.find<QLabel>("Image4");
        // The echo of eleven nines, the most digits the field admits.
        const QString longest = QStringLiteral("九百九十九亿九千九百九十九万九千九百九十九元");
        f.typeAmount(QStringLiteral("99999999999"));
        QCOMPARE(echo->text(), longest);
        // The label must be at least as wide as the text's advance, so no character is cut.
        QVERIFY(echo->width() >= echo->fontMetrics().horizontalAdvance(longest));
        QCOMPARE(echo->pos(), QPoint(252, 12));
        // The echo's rectangle, mapped into window coordinates, lies wholly inside the window.
        QVERIFY(QRect(QPoint(), f.form->size())
                    .contains(QRect(echo->mapTo(f.form.get(), QPoint()), echo->size())));
        // DrawnOver lists the widgets that cover the echo, and the list must be empty.
        QCOMPARE(test::DrawnOver(echo), QWidgetList());
        // With the longest echo the calculator icon is hidden to leave the echo room.
        QVERIFY(!icon->isVisible());

        // One backspace leaves ten nines; the shorter echo lets the icon come back at 560, 6,
        // sized 24 by 23.
        QTest::keyClick(f.find<QLineEdit>("edtBd"), Qt::Key_Backspace);
        QCOMPARE(echo->text(), QStringLiteral("九十九亿九千九百九十九万九千九百九十九元"));
        QVERIFY(echo->width() >= echo->fontMetrics().horizontalAdvance(echo->text()));
        QVERIFY(icon->isVisible());
        QCOMPARE(icon->geometry(), QRect(560, 6, 24, 23));
    }

    void baseFeeCaptionFollowsTheFileAtActivation() {
        MainWindowFixture f;
        auto* jishu = f.find<QAbstractButton>("SpeedButtonjishu");
        QVERIFY(jishu);
        // Before the test writes the base-fee file, the caption shows 50 and 100.
        QCOMPARE(jishu->text(), QStringLiteral("离婚50元 人格权100元"));

        // Section qvd with keys lihun and renge, written in GBK as the settings reader decodes it.
        test::WriteGbkFile(f.form->files().baseFeePath(),
                           QStringLiteral("[qvd]\nlihun=120\nrenge=300\n"));
        // The caption is refreshed when the window activates; calling FormActivate directly
        // triggers that without a window manager, and 120 and 300 then appear.
        f.form->FormActivate();
        QCOMPARE(jishu->text(), QStringLiteral("离婚120元 人格权300元"));
    }

    void returnFromAnotherProgramIsNoActivation() {
        MainWindowFixture f;
        // Counts emissions of MainWindow::activated, so activations that come from another program
        // can be told apart from those inside this one.
        QSignalSpy activations(f.form.get(), &MainWindow::activated);
        // Another program takes the focus: no window of this program is active.
        QApplication::setActiveWindow(nullptr);
        // A deactivation, then an activation while no window of the program is active, stands for
        // a return from another program.
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(f.form.get(), &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(f.form.get(), &activate);
        // Such a return must not emit activated.
        QCOMPARE(activations.count(), 0);
        // A message box of the program closing is an activation.
        ShowMessage(f.form.get(), QStringLiteral("ok"));
        // Show sends WindowActivate to the parent's window after the handler returns, as a closing
        // box would, and that activation does count.
        QCOMPARE(activations.count(), 1);
    }

    void amountEchoFollowsEveryKeystroke() {
        MainWindowFixture f;
        auto* echo = f.find<QLabel>("Label24");
        f.typeAmount(QStringLiteral("1234.5"));
        // One decimal digit reads as jiao.
        QCOMPARE(echo->text(), QStringLiteral("一千二百三十四元五角"));
        QTest::keyClicks(f.find<QLineEdit>("edtBd"), QStringLiteral("6"));
        // A second decimal digit adds fen: 1234.56.
        QCOMPARE(echo->text(), QStringLiteral("一千二百三十四元五角六分"));
    }

    void enterClearsTheAmount() {
        MainWindowFixture f;
        auto* field = f.find<QLineEdit>("edtBd");
        f.typeAmount(QStringLiteral("100000"));
        // Return empties the field, the echo follows it, and the focus stays in the field for the
        // next amount.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->text(), QString());
        QCOMPARE(f.find<QLabel>("Label24")->text(), QString());
        QVERIFY(field->hasFocus());
    }

    void twelfthCharacterIsRefused() {
        MainWindowFixture f;
        // Twelve nines are typed; the limit of 11 drops the last one, leaving the longest echo.
        f.typeAmount(QStringLiteral("999999999999"));
        QCOMPARE(f.find<QLineEdit>("edtBd")->text(), QStringLiteral("99999999999"));
        QCOMPARE(f.find<QLabel>("Label24")->text(),
                 QStringLiteral("九百九十九亿九千九百九十九万九千九百九十九元"));
    }

    void nonComputingPagesIgnoreTheAmount() {
        MainWindowFixture f;
        f.typeAmount(QStringLiteral("100"));
        // The echo of 100, taken while the acceptance-fee page, a computing page, is in view.
        const QString echo = f.find<QLabel>("Label24")->text();
        for (const QString& page :
             {QStringLiteral("日期计算"), QStringLiteral("新办法"), QStringLiteral("关于")}) {
            // On these three pages the amount is neither checked nor echoed: abc stays in the
            // field and the echo keeps the earlier amount.
            f.selectPage(page);
            f.find<QLineEdit>("edtBd")->setText(QStringLiteral("abc"));
            QCOMPARE(f.find<QLineEdit>("edtBd")->text(), QStringLiteral("abc"));
            QCOMPARE(f.find<QLabel>("Label24")->text(), echo);
            // Puts a valid amount back before the next page.
            f.find<QLineEdit>("edtBd")->setText(QStringLiteral("100"));
        }
        // Back on a computing page the new text is checked at once.
        f.find<QLineEdit>("edtBd")->setText(QStringLiteral("200"));
        // Selecting a computing page recomputes from the text as it stands, set to 200 while the
        // last page was in view, so the echo becomes two hundred yuan at once.
        f.selectPage(QStringLiteral("受理费"));
        QCOMPARE(f.find<QLabel>("Label24")->text(), QStringLiteral("二百元"));
    }

    void measuresPageHoldsTheWholeText() {
        MainWindowFixture f;
        f.selectPage(QStringLiteral("新办法"));
        // The page is selected first so that it has built its controls, RichEdit1 among them,
        // which happens when it is first shown.
        const QString text = f.find<QTextEdit>("RichEdit1")->toPlainText();
        QVERIFY(f.find<QTextEdit>("RichEdit1")->isReadOnly());
        const QStringList lines = text.split(QLatin1Char('\n'));
        QVERIFY(lines[0].endsWith(QStringLiteral("诉讼费用交纳办法")));
        // The title line is indented by three ideographic spaces.
        QVERIFY(lines[0].startsWith(QStringLiteral("\u3000\u3000\u3000")));
        QVERIFY(lines[1].trimmed() == QStringLiteral("(国务院令第481号)"));
        // Each chapter heading is checked by name; QVERIFY2 reports which one is missing.
        for (const char* chapter :
             {"总则", "诉讼费用交纳范围", "诉讼费用交纳标准", "诉讼费用的交纳和退还",
              "诉讼费用的负担", "司法救助", "诉讼费用的管理和监督", "附则"})
            QVERIFY2(text.contains(QString::fromUtf8(chapter)), chapter);
        // Article 56 appears with an indent of two ideographic spaces.
        QVERIFY(text.contains(QStringLiteral("\u3000\u3000第五十六条")));
        QVERIFY(text.contains(QStringLiteral("2007年4月1日起施行")));
    }

    void calculatorIconReportsNothingWithoutACalculator() {
        MainWindowFixture f;
        // PATH is saved and pointed at a folder that does not exist, so no calculator can be
        // found; it is restored right after the click.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QByteArray("/nonexistent"));
        f.form->Image4Click();
        qputenv("PATH", path);
        // A missing calculator raises no box, and the icon keeps its tooltip.
        QVERIFY(f.boxes.boxes.empty());
        QCOMPARE(f.find<QLabel>("Image4")->toolTip(), QStringLiteral("打开计算器"));
    }

    void escapingErrorGoesToTheStandardErrorBox() {
        MainWindowFixture f;
        // StrToFloat throws on text that is not a number; Guarded catches the exception and passes
        // its text to ShowError over the form.
        Guarded(f.form.get(), [] { StrToFloat("abc"); });
        QCOMPARE(f.boxes.boxes.size(), std::size_t{1});
        QCOMPARE(f.boxes.boxes[0].kind, BoxKind::Error);
        QCOMPARE(f.boxes.boxes[0].title, QStringLiteral("Lumtar"));
        // The box text is the exception's what(), read as UTF-8 and otherwise unchanged.
        QCOMPARE(f.boxes.boxes[0].text,
                 QStringLiteral("'abc' is not a valid floating point value"));
        // The window carries on: the next keystroke is handled as usual.
        f.typeAmount(QStringLiteral("5"));
        // The handler returned at once and the error stopped there, so typing carries on and 5
        // echoes as five yuan.
        QCOMPARE(f.find<QLabel>("Label24")->text(), QStringLiteral("五元"));
    }

    // All ten lines of the about text lie inside its box.
    void aboutTextFitsItsBox() {
        MainWindowFixture f;
        f.selectPage(QStringLiteral("关于"));
        auto* memo = f.find<QTextEdit>("Memo1");
        // The box has fixed geometry, so the document must fit inside its viewport with no
        // scrolling.
        QCOMPARE(memo->geometry(), QRect(162, 56, 319, 185));
        // Ten blocks, one for each line of the about text.
        QCOMPARE(memo->document()->blockCount(), 10);
        QVERIFY(memo->document()->toPlainText().endsWith(QStringLiteral("Orvane 原创法律软件")));
        // When the text overflows, the failure message prints the document's height.
        QVERIFY2(memo->document()->size().height() <= memo->viewport()->height(),
                 qPrintable(QString::number(memo->document()->size().height())));
        QVERIFY(memo->document()->size().width() <= memo->viewport()->width());
    }

    // With the CJK face the set-up installs, no caption of any page or window
    // is wider than its control, the longest amounts' numerals included.
    void everyCaptionFitsItsControl_data() {
        QTest::addColumn<int>("program");
        QTest::newRow("qvd") << 0;
        QTest::newRow("qvd-v13") << 1;
        QTest::newRow("lumtar") << 2;
    }

    void everyCaptionFitsItsControl() {
        QFETCH(int, program);
        MainWindowFixture f(*std::array{&kReleaseV14_2, &kReleaseV13, &kReleaseLumtar}[program]);
        // The clicks change which captions show, so the captions they bring up are measured too;
        // RBhalf shows the 50% mark.
        f.find<QRadioButton>("RBda")->click();
        f.find<QRadioButton>("RBhalf")->click();  // shows the "50%" mark
        f.find<QRadioButton>("RadioButton5")->click();
        // The longest amount gives the longest echo and the widest numerals.
        f.typeAmount(QStringLiteral("99999999999"));
        f.selectPage(QStringLiteral("申请费"));
        // The fee windows as they open, with their largest texts.
        f.form->findChild<BaseFeeWindow*>("Form2")->fill(BaseFees{300, 500});
        f.form->findChild<ApportionWindow*>("frmfen")->setCase(QStringLiteral("500041800.00"),
                                                               QStringLiteral("99999999999"));
        QStringList cut;
        // The main window plus each dialog among its children, the two fee windows included.
        QList<QWidget*> windows{f.form.get()};
        for (QDialog* dialog : f.form->findChildren<QDialog*>()) windows << dialog;
        for (QWidget* window : windows) {
            for (QLabel* label : window->findChildren<QLabel*>()) {
                // Hidden and empty labels show nothing to measure, and a word-wrapping label
                // breaks its own lines, so all of these are skipped.
                if (label->isHidden() || label->wordWrap() || label->text().isEmpty()) continue;
                // Each line of a caption with several lines is measured on its own against the
                // label's contents width.
                for (const QString& line : label->text().split(QLatin1Char('\n')))
                    if (label->fontMetrics().horizontalAdvance(line) >
                        label->contentsRect().width())
                        cut << label->objectName() + ": " + line;
            }
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                if (button->isHidden() || button->text().isEmpty()) continue;
                // A radio button needs its size hint, which includes the indicator; any other
                // button needs its text plus 6 pixels, so text 100 pixels wide needs 106.
                const int needed =
                    qobject_cast<QRadioButton*>(button)
                        ? button->sizeHint().width()
                        : button->fontMetrics().horizontalAdvance(button->text()) + 6;
                if (needed > button->width()) cut << button->objectName() + ": " + button->text();
            }
        }
        // On failure, lists every cut caption as name: text, joined by semicolons.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void screenshot() {
        MainWindowFixture f;
        f.typeAmount(QStringLiteral("100000"));
        // grab must render a non-null pixmap before any picture is saved.
        QVERIFY(!f.form->grab().isNull());
        test::SaveScreenshot(f.form.get(), QStringLiteral("main-window"));
        // Each page is selected before its picture is taken, so the picture shows it built and in
        // view.
        f.selectPage(QStringLiteral("新办法"));
        test::SaveScreenshot(f.form.get(), QStringLiteral("measures-page"));
        f.selectPage(QStringLiteral("关于"));
        test::SaveScreenshot(f.form.get(), QStringLiteral("about-page"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

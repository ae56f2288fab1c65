// The date page through the real main window: the count from a start date and
// a day count, the interval from a picked end date, their chaining, the spin
// buttons, bad input and bad holiday files.
#include <QCalendarWidget>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "dates/up_down.h"
#include "support/test_support.h"

using namespace lumtar;
using lumtar::test::MainWindowFixture;

namespace {

// Text of the message box a refused day count raises; badCountIsRefusedAndReset expects exactly
// one box carrying it.
const QString kRefusal = QStringLiteral("填写有误，系统恢复默认值");
// Shown in the period label and never in a box: each test that triggers it also checks that the
// box list stays empty.
const QString kEndBeforeStart = QStringLiteral("错误：终止日期早于起始日期,请更正");

// The main window on page "日期计算" with its controls at hand.
struct DatePage {
    // withFixture copies the LUMTAR_DATES_FIXTURE holiday file into place, and false leaves the
    // site settings file untouched. Boxes raised while the window opens are cleared so each test
    // sees only the boxes it causes.
    explicit DatePage(bool withFixture = true) {
        if (withFixture) installSiteSettings(QStringLiteral(LUMTAR_DATES_FIXTURE));
        f.selectPage(QStringLiteral("日期计算"));
        f.boxes.clear();
    }

    // The old file is removed first because QFile::copy refuses to overwrite an existing target.
    // The copy would then fail and the stale file would stay in place.
    void installSiteSettings(const QString& source) {
        const QString target = f.form->files().siteSettingsPath();
        QFile::remove(target);
        QVERIFY(QFile::copy(source, target));
    }
    // WriteOnly truncates any earlier file, and the QFile closes when it leaves scope, so the
    // bytes are on disk before the next count reads them. A failed open is recorded, but QVERIFY
    // returns only from this helper, not from the calling test.
    void writeSiteSettings(const QByteArray& bytes) {
        QFile file(f.form->files().siteSettingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // As the user changes the pickers: the change handlers run.
    void pickStart(const QDate& date) { start->setDate(date); }
    // QDateEdit::setDate emits dateChanged only when the date differs, so picking the date already
    // shown runs no handler.
    void pickEnd(const QDate& date) { end->setDate(date); }
    // As the user pastes a whole new day count over the old one.
    void enterCount(const QString& text) { count->setText(text); }

    // Members initialise in declaration order, so the fixture must stay above the widget pointers
    // that are looked up through it.
    MainWindowFixture f;
    QDateEdit* start = f.find<QDateEdit>("fromCalendar");
    QDateEdit* end = f.find<QDateEdit>("GGdate");
    QLineEdit* count = f.find<QLineEdit>("Edit2");
    // Its position is held between 0 and 10000 even when the typed count lies outside that range
    // (see the "negative" and "beyond the spin" rows).
    UpDown* spin = f.find<UpDown>("UpDown1");
    // Holds either the years, months and days of the period or the end-before-start refusal.
    QLabel* period = f.find<QLabel>("Label2");
    QLabel* weekday = f.find<QLabel>("Label13");
    QLabel* mark = f.find<QLabel>("Label14");
    QCalendarWidget* calendar = f.find<QCalendarWidget>("MonthCalendar1");
};

// Arguments go in the order of the columns declared in countMarksTheLastDay_data. Text arrives as
// UTF-8 literals so the Chinese weekday and mark strings compare equal.
void CountRow(const char* name, QDate start, const char* dayCount, QDate last, const char* weekday,
              const char* mark, const char* period, int spin) {
    QTest::newRow(name) << start << QString::fromUtf8(dayCount) << last
                        << QString::fromUtf8(weekday) << QString::fromUtf8(mark)
                        << QString::fromUtf8(period) << spin;
}

// Follows the column order of pickedEndGivesTheCount_data: start, picked, count, period, weekday,
// mark.
void IntervalRow(const char* name, QDate start, QDate picked, const char* dayCount,
                 const char* period, const char* weekday, const char* mark) {
    QTest::newRow(name) << start << picked << QString::fromUtf8(dayCount)
                        << QString::fromUtf8(period) << QString::fromUtf8(weekday)
                        << QString::fromUtf8(mark);
}

// The pixels of the window within the label's box that are drawn in a red or
// maroon, as the weekday and the mark are.
int RedPixels(QWidget* window, const QWidget* label) {
    // The grab is of the window over the label's rectangle, mapped into window coordinates. It
    // therefore includes whatever is painted on top of the label, such as the period label's
    // filled refusal, and not only the label itself.
    const QImage image =
        window->grab(QRect(label->mapTo(window, QPoint()), label->size())).toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts when red exceeds both green and blue by more than 60. Maroon
            // (128,0,0) passes, while grey or black text (equal channels) and pale pink
            // (200,180,180) do not.
            if (c.red() > c.green() + 60 && c.red() > c.blue() + 60) ++red;
        }
    return red;
}

// The weekday names over the columns of a calendar, as shown.
QStringList HeaderTexts(const QCalendarWidget* calendar) {
    // Row 0 of the calendar's internal table model holds the weekday header. The seven-name
    // comparison holds only while no week-number column is shown, which the drop-down test checks
    // on its own.
    const QAbstractItemModel* model = calendar->findChild<QTableView*>()->model();
    QStringList names;
    for (int column = 0; column < model->columnCount(); ++column)
        names << model->index(0, column).data().toString();
    return names;
}

}  // namespace

// Each slot builds its own DatePage and main window. Only the site settings file on disk outlives
// a slot.
class DatePageTest : public QObject {
    Q_OBJECT

private slots:
    void startsBlankOnToday() {
        DatePage p;
        const QDate today = QDate::currentDate();
        QCOMPARE(p.start->date(), today);
        QCOMPARE(p.end->date(), today);
        QCOMPARE(p.count->text(), QStringLiteral("0"));
        QCOMPARE(p.spin->position(), 0);
        // The spin's upper bound, which the "beyond the spin" rows clamp to.
        QCOMPARE(p.spin->maximum(), 10000);
        QCOMPARE(p.period->text(), QStringLiteral("0年0个月0天"));
        QCOMPARE(p.weekday->text(), QString());
        QCOMPARE(p.mark->text(), QString());
        QCOMPARE(p.calendar->selectedDate(), today);
        // The month calendar is disabled on open and, in the other tests, only mirrors the last
        // day.
        QVERIFY(!p.calendar->isEnabled());
        // The trailing empty string comes from the memo text ending in a newline.
        QCOMPARE(
            p.f.find<QPlainTextEdit>("Memo2")->toPlainText().split(QLatin1Char('\n')),
            (QStringList{
                " ", " 常用计算：", "1、一般公告开庭日。", " 60日（公告期）+30日（举证期限）+3",
                "（第三日）=93日;", "2、一般民事判决上诉期限内最后一日。", " 15日（上诉期）=15日;",
                "3、一般民事判决书生效日首日。", " 15日(上诉期)+1日（期满后首日）=16日", ""}));
        QCOMPARE(p.start->accessibleName(), QStringLiteral("起始日(从第二日起计)"));
        QCOMPARE(p.count->accessibleName(), QStringLiteral("间隔总天数"));
        QCOMPARE(p.end->accessibleName(), QStringLiteral("截止日"));
        // Opening the page raises no message box at all.
        QVERIFY(p.f.boxes.boxes.empty());
    }

    // The count runs from the day after the start: 2012-09-09 plus 15 lands on 2012-09-24. The
    // mark is empty on a plain working day and "假日 " on an ordinary weekend. It reads "调为工作日" for
    // a weekend that is worked and "放假公休调休" for a listed day off.
    void countMarksTheLastDay_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("dayCount");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("spin");
        CountRow("fifteen plain Monday", {2012, 9, 9}, "15", {2012, 9, 24}, "星期一", "",
                 "0年0个月15天", 15);
        CountRow("Saturday", {2012, 9, 9}, "13", {2012, 9, 22}, "星期六", "假日 ", "0年0个月13天",
                 13);
        // The fixture lists 29 September in both sections, and the working-day mark wins.
        CountRow("working Saturday listed in both", {2012, 9, 26}, "3", {2012, 9, 29}, "星期六",
                 "调为工作日", "0年0个月3天", 3);
        CountRow("day-off Sunday", {2012, 9, 28}, "2", {2012, 9, 30}, "星期日", "放假公休调休",
                 "0年0个月2天", 2);
        CountRow("National Day Monday", {2012, 9, 28}, "3", {2012, 10, 1}, "星期一", "放假公休调休",
                 "0年0个月3天", 3);
        CountRow("separators never match", {2012, 6, 21}, "1", {2012, 6, 22}, "星期五", "",
                 "0年0个月1天", 1);
        // Were the interval to run on the program's end date, it would rewrite "015" as "15".
        CountRow("leading zero kept", {2012, 9, 9}, "015", {2012, 9, 24}, "星期一", "",
                 "0年0个月15天", 15);
        // A zero count makes the start itself the last day, here a Sunday.
        CountRow("zero", {2012, 9, 9}, "0", {2012, 9, 9}, "星期日", "假日 ", "0年0个月0天", 0);
        // A negative count moves the last day before the start. The period then has a negative
        // year part, and the spin rests at its lower bound of 0.
        CountRow("negative", {2012, 9, 9}, "-5", {2012, 9, 4}, "星期二", "", "-1年11个月25天", 0);
        // 20000 days reach 2067-06-13. The text keeps 20000 while the spin is held at 10000.
        CountRow("beyond the spin", {2012, 9, 9}, "20000", {2067, 6, 13}, "星期一", "",
                 "54年9个月4天", 10000);
    }

    void countMarksTheLastDay() {
        QFETCH(QDate, start);
        QFETCH(QString, dayCount);
        QFETCH(QDate, last);
        DatePage p;
        p.pickStart(start);
        p.enterCount(dayCount);
        QCOMPARE(p.end->date(), last);
        // The handler never rewrites the typed text, which is what the "leading zero kept" row
        // relies on.
        QCOMPARE(p.count->text(), dayCount);
        QTEST(p.weekday->text(), "weekday");
        QTEST(p.mark->text(), "mark");
        QTEST(p.period->text(), "period");
        QTEST(p.spin->position(), "spin");
        QCOMPARE(p.calendar->selectedDate(), last);
        QCOMPARE(p.calendar->yearShown(), last.year());
        QCOMPARE(p.calendar->monthShown(), last.month());
        QCOMPARE(p.f.boxes.texts(), QStringList());
    }

    // Each keystroke changes the text and counts, first for "1" and then for "15". Only the final
    // state is checked.
    void typedKeystrokesCountAndStartDateRecounts() {
        DatePage p;
        p.pickStart(QDate(2012, 9, 9));
        p.count->selectAll();
        QTest::keyClicks(p.count, QStringLiteral("15"));
        QCOMPARE(p.end->date(), QDate(2012, 9, 24));
        QCOMPARE(p.period->text(), QStringLiteral("0年0个月15天"));

        // A new start recounts with the same count: 2012-09-15 plus 15 is 30 September, a listed
        // day off.
        p.pickStart(QDate(2012, 9, 15));
        QCOMPARE(p.end->date(), QDate(2012, 9, 30));
        QCOMPARE(p.mark->text(), QStringLiteral("放假公休调休"));
    }

    // The rows are counts that do not parse (letters, a decimal, overflow of 32 bits, a lone
    // blank) and counts whose last day the row names place past 9999-12-31 or before 1900-01-01.
    void badCountIsRefusedAndReset_data() {
        QTest::addColumn<QString>("dayCount");
        QTest::newRow("letters") << "abc";
        QTest::newRow("decimal point") << "1.5";
        QTest::newRow("beyond 32 bits") << "99999999999";
        QTest::newRow("blank only") << " ";
        QTest::newRow("past 9999-12-31") << "3000000";
        QTest::newRow("before 1900-01-01") << "-50000";
        QTest::newRow("largest int") << "2147483647";
    }

    void badCountIsRefusedAndReset() {
        QFETCH(QString, dayCount);
        DatePage p;
        p.pickStart(QDate(2012, 9, 28));
        // A valid count first moves the end and marks away from the start, so the reset to the
        // start date is visible.
        p.enterCount(QStringLiteral("3"));
        p.enterCount(dayCount);
        QCOMPARE(p.f.boxes.texts(), QStringList{kRefusal});
        QCOMPARE(p.count->text(), QStringLiteral("0"));
        QCOMPARE(p.end->date(), QDate(2012, 9, 28));
        QCOMPARE(p.weekday->text(), QStringLiteral("星期五"));
        QCOMPARE(p.mark->text(), QString());
        QCOMPARE(p.period->text(), QStringLiteral("0年0个月0天"));
        QCOMPARE(p.spin->position(), 0);
        QCOMPARE(p.calendar->selectedDate(), QDate(2012, 9, 28));
    }

    // Return empties the field but keeps focus there. Only the period goes blank, and the last
    // day, weekday and mark of the previous count stay.
    void enterEmptiesTheCountAndBlanksOnlyThePeriod() {
        DatePage p;
        p.pickStart(QDate(2012, 9, 28));
        p.enterCount(QStringLiteral("3"));
        p.count->setFocus();
        QTest::keyClick(p.count, Qt::Key_Return);
        QCOMPARE(p.count->text(), QString());
        QVERIFY(p.count->hasFocus());
        QCOMPARE(p.period->text(), QString());
        QCOMPARE(p.end->date(), QDate(2012, 10, 1));
        QCOMPARE(p.weekday->text(), QStringLiteral("星期一"));
        QCOMPARE(p.mark->text(), QStringLiteral("放假公休调休"));

        // With the count empty a new start date blanks the period and nothing else.
        p.pickStart(QDate(2012, 9, 9));
        QCOMPARE(p.period->text(), QString());
        QCOMPARE(p.end->date(), QDate(2012, 10, 1));
        QCOMPARE(p.f.boxes.texts(), QStringList());
    }

    void spinButtonsStepTheCount() {
        DatePage p;
        p.pickStart(QDate(2012, 9, 9));
        // Up from 0 gives 1, moving the end one day to 10 September.
        QTest::mouseClick(p.spin->upButton(), Qt::LeftButton);
        QCOMPARE(p.count->text(), QStringLiteral("1"));
        QCOMPARE(p.end->date(), QDate(2012, 9, 10));

        // The second click meets the lower bound at 0, so the count stays "0".
        QTest::mouseClick(p.spin->downButton(), Qt::LeftButton);
        QTest::mouseClick(p.spin->downButton(), Qt::LeftButton);
        QCOMPARE(p.count->text(), QStringLiteral("0"));

        p.enterCount(QStringLiteral("10000"));
        // At the upper bound a click changes nothing.
        QTest::mouseClick(p.spin->upButton(), Qt::LeftButton);
        QCOMPARE(p.count->text(), QStringLiteral("10000"));
        QCOMPARE(p.spin->position(), 10000);

        // A typed count beyond the spin: the next click steps from its bound.
        p.enterCount(QStringLiteral("-5"));
        // A typed -5 leaves the spin at 0, so the next up click yields 1, not -4.
        QTest::mouseClick(p.spin->upButton(), Qt::LeftButton);
        QCOMPARE(p.count->text(), QStringLiteral("1"));
        QCOMPARE(p.f.boxes.texts(), QStringList());
    }

    // The count is the days from start to picked end. For 2012-09-09 to 2012-12-11 that is 21 + 31
    // + 30 + 11 = 93, and the period is three months to 9 December plus 2 days.
    void pickedEndGivesTheCount_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<QString>("dayCount");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QString>("mark");
        IntervalRow("ninety-three", {2012, 9, 9}, {2012, 12, 11}, "93", "0年3个月2天", "星期二",
                    "");
        IntervalRow("fifteen", {2012, 9, 9}, {2012, 9, 24}, "15", "0年0个月15天", "星期一", "");
        IntervalRow("the start itself", {2012, 9, 9}, {2012, 9, 9}, "0", "0年0个月0天", "星期日",
                    "假日 ");
        IntervalRow("month-end rule", {2012, 1, 30}, {2012, 2, 29}, "30", "0年1个月1天", "星期三",
                    "");
        // A picked end also takes the mark of the last day, here a worked Saturday.
        IntervalRow("marks through the count", {2012, 9, 9}, {2012, 9, 29}, "20", "0年0个月20天",
                    "星期六", "调为工作日");
        IntervalRow("beyond the spin", {2012, 9, 9}, {2050, 1, 1}, "13628", "37年3个月22天",
                    "星期六", "假日 ");
    }

    void pickedEndGivesTheCount() {
        QFETCH(QDate, start);
        QFETCH(QDate, picked);
        QFETCH(QString, dayCount);
        DatePage p;
        p.pickStart(start);
        // A count of 7 is set first so that the picked end must replace a different count.
        p.enterCount(QStringLiteral("7"));
        p.pickEnd(picked);
        QCOMPARE(p.count->text(), dayCount);
        QCOMPARE(p.end->date(), picked);
        QTEST(p.period->text(), "period");
        QTEST(p.weekday->text(), "weekday");
        QTEST(p.mark->text(), "mark");
        // The spin follows the derived count, clamped at 10000: 13628 shows as 10000.
        QCOMPARE(p.spin->position(), qMin(dayCount.toInt(), 10000));
        QCOMPARE(p.calendar->selectedDate(), picked);
        QCOMPARE(p.f.boxes.texts(), QStringList());
    }

    // A refused pick changes only the period label. The count, the spin, the weekday of 24
    // September and the calendar all keep the previous count's values.
    void endBeforeStartIsRefusedInThePeriodLabel() {
        DatePage p;
        p.pickStart(QDate(2012, 9, 9));
        p.enterCount(QStringLiteral("15"));
        p.pickEnd(QDate(2012, 9, 8));
        QCOMPARE(p.period->text(), kEndBeforeStart);
        QCOMPARE(p.count->text(), QStringLiteral("15"));
        QCOMPARE(p.spin->position(), 15);
        QCOMPARE(p.weekday->text(), QStringLiteral("星期一"));
        QCOMPARE(p.calendar->selectedDate(), QDate(2012, 9, 24));
        QCOMPARE(p.f.boxes.texts(), QStringList());
    }

    // The weekday and the mark keep their texts under the refusal, which
    // stands above them, on the page's colour, until the next count.
    void refusalReadsAboveTheWeekdayAndMark() {
        DatePage p;
        p.pickStart(QDate(2012, 9, 9));
        // 21 days from 9 September is Sunday 30 September, a listed day off, so both labels are
        // drawn in red tones.
        p.enterCount(QStringLiteral("21"));
        QCOMPARE(p.weekday->text(), QStringLiteral("星期日"));
        QCOMPARE(p.mark->text(), QStringLiteral("放假公休调休"));
        QVERIFY(test::DrawnOver(p.weekday).isEmpty());
        QVERIFY(test::DrawnOver(p.mark).isEmpty());
        QVERIFY(RedPixels(p.f.form.get(), p.weekday) > 0);
        QVERIFY(RedPixels(p.f.form.get(), p.mark) > 0);

        p.pickEnd(QDate(2012, 9, 8));
        QCOMPARE(p.period->text(), kEndBeforeStart);
        QCOMPARE(p.weekday->text(), QStringLiteral("星期日"));
        QCOMPARE(p.mark->text(), QStringLiteral("放假公休调休"));
        QCOMPARE(test::DrawnOver(p.period), QWidgetList());
        QVERIFY(p.period->autoFillBackground());
        // The refusal's text width must fit inside the period label, so the whole message shows
        // and none of it is clipped.
        const QRect refusal(
            p.period->pos(),
            QSize(p.period->fontMetrics().horizontalAdvance(kEndBeforeStart), p.period->height()));
        QVERIFY(p.period->geometry().contains(refusal));
        // Not a stroke of the maroon weekday or the red mark shows through.
        QCOMPARE(RedPixels(p.f.form.get(), p.weekday) + RedPixels(p.f.form.get(), p.mark), 0);
        test::SaveScreenshot(p.f.form.get(), QStringLiteral("date-page-refusal"));

        p.enterCount(QStringLiteral("22"));
        QCOMPARE(p.period->text(), QStringLiteral("0年0个月22天"));
        // The next count turns the filled background off again, so the weekday and mark show as
        // before.
        QVERIFY(!p.period->autoFillBackground());
        QVERIFY(test::DrawnOver(p.weekday).isEmpty());
        QVERIFY(test::DrawnOver(p.mark).isEmpty());
    }

    void sameCountFromAPickedEndDoesNotRecount() {
        DatePage p;
        p.pickStart(QDate(2012, 9, 9));
        p.enterCount(QStringLiteral("15"));
        // After this refusal the end is 8 September while the count text still reads "15".
        p.pickEnd(QDate(2012, 9, 8));  // refused: the count stays "15"

        // 24 September is now listed as a day off, but only a count would see it.
        p.writeSiteSettings("[holiday]\r\nnum=1\r\n1=20120924\r\n");
        // The picked end yields 15, equal to the count already shown, so no count runs. The mark
        // therefore stays empty although the new file lists 24 September.
        p.pickEnd(QDate(2012, 9, 24));
        QCOMPARE(p.count->text(), QStringLiteral("15"));
        QCOMPARE(p.period->text(), QStringLiteral("0年0个月15天"));
        QCOMPARE(p.mark->text(), QString());
        QCOMPARE(p.spin->position(), 15);
        QCOMPARE(p.calendar->selectedDate(), QDate(2012, 9, 24));

        // The next count reads the file afresh.
        p.enterCount(QStringLiteral("14"));
        p.enterCount(QStringLiteral("15"));
        QCOMPARE(p.mark->text(), QStringLiteral("放假公休调休"));
    }

    void badSiteSettingsMarkOnlyWeekends_data() {
        QTest::addColumn<QByteArray>("file");
        // Each row gives the marks expected for the two days named in the column comments.
        QTest::addColumn<QString>("sundayMark");  // 2012-09-30
        QTest::addColumn<QString>("mondayMark");  // 2012-10-01
        QTest::newRow("no file") << QByteArray() << "假日 "
                                 << "";
        QTest::newRow("no sections") << QByteArray("[ad]\nnum=3\n") << "假日 "
                                     << "";
        // A num larger than the keys present still reads the keys that exist.
        QTest::newRow("num above keys")
            << QByteArray("[holiday]\nnum=3\n1=20120930\n2=20121001\n") << "放假公休调休"
            << "放假公休调休";
        QTest::newRow("negative num") << QByteArray("[holiday]\nnum=-1\n1=20121001\n") << "假日 "
                                      << "";
        QTest::newRow("num not a number")
            << QByteArray("[holiday]\nnum=ten\n1=20121001\n") << "假日 "
            << "";
        // A num smaller than the keys present reads only keys up to num, so 1 October stays
        // unlisted.
        QTest::newRow("key above num")
            << QByteArray("[holiday]\nnum=1\n1=20120930\n2=20121001\n") << "放假公休调休"
            << "";
        // The huge num still reads key 1 and finds 1 October.
        QTest::newRow("huge num") << QByteArray(
                                         "[holiday]\nnum=2147483647\n1=20121001\n"
                                         "[notholiday]\nnum=2147483647\n")
                                  << "假日 "
                                  << "放假公休调休";
        QTest::newRow("separators") << QByteArray("[holiday]\nnum=1\n1=2012-10-01\n") << "假日 "
                                    << "";
        QByteArray garbage;
        for (int i = 0; i < 4096; ++i) garbage.append(static_cast<char>((i * 7919 + 13) % 256));
        QTest::newRow("binary garbage") << garbage << "假日 "
                                        << "";
        QTest::newRow("garbage with a holiday section")
            << garbage + "\n[holiday]\nnum=2147483647\n" + garbage << "假日 "
            << "";
    }

    void badSiteSettingsMarkOnlyWeekends() {
        QFETCH(QByteArray, file);
        // No fixture here, so the row's bytes alone decide the holiday data; the empty row writes
        // nothing.
        DatePage p(false);
        if (!file.isEmpty()) p.writeSiteSettings(file);
        p.pickStart(QDate(2012, 9, 28));
        QElapsedTimer clock;
        clock.start();
        p.enterCount(QStringLiteral("2"));
        QTEST(p.mark->text(), "sundayMark");
        p.enterCount(QStringLiteral("3"));
        QTEST(p.mark->text(), "mondayMark");
        // Two counts under two seconds show that a num of 2147483647 is not walked key by key.
        QVERIFY2(clock.elapsed() < 2000, "the count must not walk a huge num");
        QCOMPARE(p.f.boxes.texts(), QStringList());
    }

    // Every picker's drop-down reads as the page's month view does, in
    // Chinese, even where the system speaks English.
    void dropDownCalendarsReadInChinese() {
        const QLocale systemDefault;
        // An English default locale stands for an English-speaking system. The previous default is
        // restored at the end.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        DatePage p;
        const QStringList weekdays{"日", "一", "二", "三", "四", "五", "六"};
        QCOMPARE(HeaderTexts(p.calendar), weekdays);
        const auto pickers = p.f.form->findChildren<QDateEdit*>();
        // The count of date pickers across all pages of the main window.
        QCOMPARE(pickers.size(), 6);
        for (QDateEdit* picker : pickers) {
            // The code walks up the parents until it reaches a page of the tab widget, and shows
            // that page so the picker is visible and can take the click.
            QWidget* page = picker;  // the page that holds it comes into view
            while (p.f.form->pages()->indexOf(page) < 0) page = page->parentWidget();
            p.f.form->pages()->setCurrentWidget(page);
            picker->setDate(QDate(2012, 9, 9));
            // The click lands 6 pixels in from the right edge, where the drop-down arrow sits.
            QTest::mouseClick(picker, Qt::LeftButton, {},
                              QPoint(picker->width() - 6, picker->height() / 2));
            QCalendarWidget* dropDown = picker->calendarWidget();
            QVERIFY2(dropDown->isVisible(), qPrintable(picker->objectName()));
            QCOMPARE(HeaderTexts(dropDown), weekdays);
            // The month button reads September because the picker's date was set to 9 September.
            QCOMPARE(dropDown->findChild<QToolButton*>("qt_calendar_monthbutton")->text(),
                     QStringLiteral("九月"));
            QCOMPARE(dropDown->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
            // The pop-up is hidden before the next picker opens its own.
            dropDown->window()->hide();
        }
        QLocale::setDefault(systemDefault);
    }

    void showingThePageRunsNothing() {
        DatePage p;
        p.pickStart(QDate(2012, 9, 28));
        p.enterCount(QStringLiteral("3"));
        // The site file is emptied before the page is shown again. A recount on showing would drop
        // the day-off mark of 1 October, so a kept mark shows that none ran.
        p.writeSiteSettings(QByteArray());
        p.f.selectPage(QStringLiteral("受理费"));
        p.f.selectPage(QStringLiteral("日期计算"));
        QCOMPARE(p.mark->text(), QStringLiteral("放假公休调休"));
        QCOMPARE(p.period->text(), QStringLiteral("0年0个月3天"));
    }

    void screenshotNationalDay() {
        DatePage p;
        p.pickStart(QDate(2012, 9, 28));
        p.enterCount(QStringLiteral("3"));
        // The mark is checked before the picture is taken, so the screenshot shows the day-off
        // mark.
        QCOMPARE(p.mark->text(), QStringLiteral("放假公休调休"));
        test::SaveScreenshot(p.f.form.get(), QStringLiteral("date-page"));
    }
};

// Creates the application and runs every private slot of DatePageTest in turn.
QTEST_MAIN(DatePageTest)
#include "date_page_test.moc"

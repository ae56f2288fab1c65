// The date page of the current-law edition: the built-in arrangements under
// the site file, the years they cover, the day a period ends under the law's
// rule, today's notes, and the keyboard's way through the page.
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include "support/test_support.h"

using namespace lumtar;
using lumtar::test::MainWindowFixture;

namespace {

// The main window of the current-law edition on page "日期计算", with no site
// settings file unless a test writes one.
struct DatePage {
    DatePage() { f.selectPage(QStringLiteral("日期计算")); }

    void writeSiteSettings(const QByteArray& bytes) {
        QFile file(f.form->files().siteSettingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void count(const QDate& start, const QString& dayCount) {
        this->start->setDate(start);
        this->dayCount->setText(dayCount);
    }

    MainWindowFixture f{kReleaseLumtar};
    QDateEdit* start = f.find<QDateEdit>("fromCalendar");
    QDateEdit* end = f.find<QDateEdit>("GGdate");
    QLineEdit* dayCount = f.find<QLineEdit>("Edit2");
    QLabel* weekday = f.find<QLabel>("Label13");
    QLabel* mark = f.find<QLabel>("Label14");
    QLabel* due = f.find<QLabel>("dueLine");
    QLabel* coverage = f.find<QLabel>("coverage");
};

// The days off of a New Year and a Spring Festival of 2027 as a site file
// might list them: twelve in all, enough for the year to count as covered.
QByteArray Site2027() {
    return "[holiday]\r\nnum=12\r\n1=20270101\r\n2=20270102\r\n3=20270103\r\n"
           "4=20270206\r\n5=20270207\r\n6=20270208\r\n7=20270209\r\n8=20270210\r\n"
           "9=20270211\r\n10=20270212\r\n11=20270213\r\n12=20270214\r\n"
           "[notholiday]\r\nnum=1\r\n1=20270215\r\n";
}

}  // namespace

class DatePageCurrentLawTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheCoverageAndTodaysNotes() {
        DatePage p;
        QCOMPARE(p.coverage->text(), QStringLiteral("节假日数据：2007—2026年"));
        QCOMPARE(p.due->text(), QString());
        const QStringList notes =
            p.f.find<QPlainTextEdit>("Memo2")->toPlainText().split(QLatin1Char('\n'));
        QVERIFY(notes.contains(QStringLiteral(" 30日（公告期）+15日（举证期限）+3")));
        QVERIFY(notes.contains(QStringLiteral("（第三日）=48日;")));
        QVERIFY(notes.contains(QStringLiteral("（一审普通程序举证期限不少于15日）")));
        QVERIFY(!notes.join(QString()).contains(QStringLiteral("60日")));
        // The replicas' controls stay where they were.
        QCOMPARE(p.mark->geometry().topLeft(), QPoint(444, 68));
        QCOMPARE(p.f.find<QLabel>("Label2")->geometry().topLeft(), QPoint(223, 68));
    }

    void rollsALastDayOffForwardWithoutASiteFile_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("dayCount");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("due");
        QTest::newRow("National Day 2025")
            << QDate(2025, 9, 28) << "7" << QDate(2025, 10, 5) << "星期日"
            << "放假公休调休"
            << "届满日：2025-10-09 星期四（顺延）";
        QTest::newRow("working Sunday")
            << QDate(2025, 9, 27) << "1" << QDate(2025, 9, 28) << "星期日"
            << "调为工作日"
            << "届满日：2025-09-28 星期日";
        QTest::newRow("beyond the data")
            << QDate(2026, 12, 17) << "15" << QDate(2027, 1, 1) << "星期五"
            << "超出节假日数据范围" << QString();
    }

    void rollsALastDayOffForwardWithoutASiteFile() {
        QFETCH(QDate, start);
        QFETCH(QString, dayCount);
        QFETCH(QDate, last);
        DatePage p;
        p.count(start, dayCount);
        QCOMPARE(p.end->date(), last);
        QTEST(p.weekday->text(), "weekday");
        QTEST(p.mark->text(), "mark");
        QTEST(p.due->text(), "due");
        QCOMPARE(p.f.boxes.texts(), QStringList());
    }

    void siteFileExtendsTheDataAndIsReadAtEveryCount() {
        DatePage p;
        p.writeSiteSettings(Site2027());
        // Friday 1 January 2027, the first of three days off.
        p.count(QDate(2026, 12, 17), QStringLiteral("15"));
        QCOMPARE(p.mark->text(), QStringLiteral("放假公休调休"));
        QCOMPARE(p.due->text(), QStringLiteral("届满日：2027-01-04 星期一（顺延）"));
        QCOMPARE(p.coverage->text(), QStringLiteral("节假日数据：2007—2027年"));
        // Spring Festival 2027: Saturday 6 to Sunday 14 February off, Monday 15 worked.
        p.dayCount->setText(QStringLiteral("51"));
        QCOMPARE(p.end->date(), QDate(2027, 2, 6));
        QCOMPARE(p.due->text(), QStringLiteral("届满日：2027-02-15 星期一（顺延）"));

        // The file gone, the count reads the built-in data alone again.
        QFile::remove(p.f.form->files().siteSettingsPath());
        p.dayCount->setText(QStringLiteral("15"));
        QCOMPARE(p.mark->text(), QStringLiteral("超出节假日数据范围"));
        QCOMPARE(p.due->text(), QString());
        QCOMPARE(p.coverage->text(), QStringLiteral("节假日数据：2007—2026年"));
    }

    void malformedSiteFileLeavesTheBuiltInData_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no holiday section") << QByteArray("[ad]\nnum=3\n");
        QTest::newRow("dates with separators")
            << QByteArray("[holiday]\nnum=1\n1=2025-10-09\n[notholiday]\nnum=1\n1=2025-10-05\n");
        QByteArray garbage;
        for (int i = 0; i < 4096; ++i) garbage.append(static_cast<char>((i * 7919 + 13) % 256));
        QTest::newRow("binary garbage") << garbage + "\n[holiday]\nnum=2147483647\n" + garbage;
    }

    void malformedSiteFileLeavesTheBuiltInData() {
        QFETCH(QByteArray, file);
        DatePage p;
        p.writeSiteSettings(file);
        p.count(QDate(2025, 9, 28), QStringLiteral("7"));
        QCOMPARE(p.mark->text(), QStringLiteral("放假公休调休"));
        QCOMPARE(p.due->text(), QStringLiteral("届满日：2025-10-09 星期四（顺延）"));
        QCOMPARE(p.coverage->text(), QStringLiteral("节假日数据：2007—2026年"));
    }

    void pickedEndDateShowsItsDueDay() {
        DatePage p;
        p.count(QDate(2025, 9, 28), QStringLiteral("3"));
        p.end->setDate(QDate(2025, 10, 18));  // a plain Saturday
        QCOMPARE(p.dayCount->text(), QStringLiteral("20"));
        QCOMPARE(p.mark->text(), QStringLiteral("假日 "));
        QCOMPARE(p.due->text(), QStringLiteral("届满日：2025-10-20 星期一（顺延）"));

        // An empty count blanks the period only; the last day's lines stay.
        p.dayCount->clear();
        QCOMPARE(p.due->text(), QStringLiteral("届满日：2025-10-20 星期一（顺延）"));
    }

    void tabStartsAtTheStartDate() {
        DatePage p;
        auto* tabBar = p.f.form->pages()->tabBar();
        tabBar->setFocus();
        QTest::keyClick(tabBar, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p.start);
        // Tab walks the year, month and day of the date first.
        for (int i = 0; i < 4 && QApplication::focusWidget() == p.start; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p.dayCount);
    }

    void screenshotOfARollForward() {
        DatePage p;
        p.count(QDate(2025, 9, 28), QStringLiteral("7"));
        test::SaveScreenshot(p.f.form.get(), QStringLiteral("lumtar-date-page-roll-forward"));
        p.count(QDate(2026, 12, 17), QStringLiteral("15"));
        test::SaveScreenshot(p.f.form.get(), QStringLiteral("lumtar-date-page-beyond-the-data"));
    }
};

QTEST_MAIN(DatePageCurrentLawTest)
#include "date_page_current_law_test.moc"

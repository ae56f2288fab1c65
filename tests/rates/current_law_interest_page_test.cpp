// Page "迟延利息" of the current-law edition through the real main window.
#include <QAbstractButton>

#include "rate_pages_test.h"

using namespace lumtar;
using namespace lumtar::test;

namespace {

const QString kData = QStringLiteral("利率数据截至2026年6月22日");
const QString kRefused = QStringLiteral("网站利率数据格式有误，已忽略");
const QString kNote = QStringLiteral(
    "2014年8月1日以后部分另加一般债务利息（按生效法律文书确定的方法计算，本页未计）");

// Opens the current-law edition on the delay-interest page and looks up each widget by object
// name; these field initialisers run after the RatePage base is built.
struct InterestPage : RatePage {
    InterestPage() : RatePage(kReleaseLumtar, "迟延利息") {}
    QDateEdit* start = f.find<QDateEdit>("DateTimePickerstart");
    QDateEdit* end = f.find<QDateEdit>("DateTimePickerend");
    QLabel* interval = f.find<QLabel>("Label3");
    QLabel* data = f.find<QLabel>("Label4");
    QLabel* dataNote = f.find<QLabel>("InterestRateDataNote");
    QPlainTextEdit* results = f.find<QPlainTextEdit>("Memo3");
};

}  // namespace

class CurrentLawInterestPageTest : public QObject {
    Q_OBJECT

private slots:
    // The 2014 judicial interpretation and the fixed 1.75-per-ten-thousand formula must be named,
    // while the older article number and the reply text must not appear; the online-update button
    // stays hidden.
    void namesTheLawInForceAndHowFarTheDataHolds() {
        InterestPage p;
        QCOMPARE(p.data->text(), kData);
        // The data note stays empty while no site file has been refused.
        QCOMPARE(p.dataNote->text(), QString());
        const QString text = p.results->toPlainText();
        QVERIFY(text.contains(QStringLiteral("《中华人民共和国民事诉讼法》第二百六十四条")));
        QVERIFY(text.contains(QStringLiteral("法释〔2014〕8号")));
        QVERIFY(text.contains(QStringLiteral("加倍部分债务利息=债务×1.75/10000×迟延天数")));
        QVERIFY(!text.contains(QStringLiteral("第二百二十九条")));
        QVERIFY(!text.contains(QStringLiteral("批复")));
        QVERIFY(p.f.find<QAbstractButton>("SpeedButton9")->isHidden());
    }

    // The delay of the issue: 4139 days after 2014-08-01, 1326202.26 x 1.75 x
    // 4139 / 10000 = 960601.4519745, shown 960601.45.
    void delayAfter2014AtTheFixedDailyRate() {
        InterestPage p;
        p.pick(p.start, QDate(2015, 3, 1));
        p.pick(p.end, QDate(2026, 6, 30));
        p.f.typeAmount(QStringLiteral("1326202.26"));
        // The interval counts whole years, then months, then days: 2015-03-01 plus 11 years is
        // 2026-03-01, plus 3 months is 2026-06-01, plus 29 days is 2026-06-30.
        QCOMPARE(p.interval->text(), QStringLiteral("间隔： 11年3个月29天"));
        // The end date lies after the data date, so a line says later days use the last recorded
        // rate; the whole delay falls after 2014-08-01, so only the post-2014 part is listed.
        QCOMPARE(p.results->toPlainText(),
                 Joined({" 债务金额(元):1326202.26", " 迟延期间： 11年  3个月 29天", kData,
                         "截止日晚于利率数据截至日，其后按最后收录利率计算", "",
                         " -----------------------------------",
                         " 【计算结果】迟延履行利息(元)：960601.45", kNote, "",
                         " 2014年8月1日以后部分(元)：960601.45",
                         " 加倍部分债务利息=债务×1.75/10000×迟延天数",
                         "20150301至20260630共4139天 1326202.26×1.75/10000×4139=960601.45"}));
        // A delay wholly after 2014-08-01 lists no benchmark segments.
        QCOMPARE(p.segments(), QString());
        QVERIFY(p.f.boxes.boxes.empty());
        SaveScreenshot(p.f.form.get(), QStringLiteral("lumtar-interest-page"));
    }

    // Old: 2 x 10000 x 6.00% / 12 = 100.00 (the tier of the whole 6 months 1
    // day); new: 154 days, 10000 x 1.75 x 154 / 10000 = 269.50; 369.50.
    void delayAcross2014InTwoParts() {
        InterestPage p;
        p.pick(p.start, QDate(2014, 7, 1));
        p.pick(p.end, QDate(2015, 1, 2));
        p.f.typeAmount(QStringLiteral("10000"));
        // The single benchmark segment stops at 2014-08-01, where the fixed daily rate takes over,
        // while its tier comes from the whole delay.
        const QString entry = QStringLiteral(
            "\n     基准利率6.00计算期间 20140701至20140801共0年1个月0天  金额100.00\n");
        const QString text = p.results->toPlainText();
        // The note follows the total directly because part of the delay falls after 2014-08-01.
        QVERIFY(text.contains(QStringLiteral(" 【计算结果】迟延履行利息(元)：369.50\n") + kNote));
        QVERIFY(text.contains(QStringLiteral(" 2014年8月1日以前部分(元)：100.00")));
        QVERIFY(text.contains(
            QStringLiteral("利率档按整个迟延期间： 六个月至一年（含一年）\n     分段明细：\n") +
            entry));
        QVERIFY(
            text.endsWith(QStringLiteral("20140801至20150102共154天 10000×1.75/10000×154=269.50")));
        QCOMPARE(p.segments(), entry);

        // Ending on 2014-08-01 the old rule alone, no note: 2 x 10000 x 5.60% / 12 = 93.33.
        p.pick(p.start, QDate(2014, 7, 1));
        p.pick(p.end, QDate(2014, 8, 1));
        // Here the total is followed by an empty line where the note would stand.
        QVERIFY(p.results->toPlainText().contains(QStringLiteral("迟延履行利息(元)：93.33\n\n")));
        QVERIFY(!p.results->toPlainText().contains(kNote));
    }

    void siteFileExtendsTheDataOrIsIgnored() {
        InterestPage p;
        p.pick(p.start, QDate(2015, 3, 1));
        p.pick(p.end, QDate(2026, 6, 30));
        p.f.typeAmount(QStringLiteral("100"));
        // A site file with one LPR entry and a confirmation date later than the built-in data
        // date.
        p.writeSiteFile(
            QStringLiteral("[lpr]\r\nnum=1\r\n1=20260720,2.90,3.40\r\n"
                           "confirmed=20260901\r\n"));
        // Retyping the same amount forces the recomputation, which is when the file is read.
        p.retype(QStringLiteral("100"));  // the next recomputation reads the file
        QCOMPARE(p.data->text(), QStringLiteral("利率数据截至2026年9月1日"));
        // 2026-06-30 now precedes the data date, so the later-than-data line is gone.
        QVERIFY(!p.results->toPlainText().contains(QStringLiteral("截止日晚于")));
        QCOMPARE(p.dataNote->text(), QString());

        // A benchmark entry dated 20270101 makes this file refused, yet the data label still reads
        // 2026-09-01 and the result is still computed.
        p.writeSiteFile(
            QStringLiteral("[benchmark]\r\nnum=1\r\n1=20270101,4.00,4.00\r\n"
                           "[lpr]\r\nconfirmed=20260901\r\n"));
        // Changing the end date triggers the recomputation that reads the second file; 2026-06-29
        // is one day shorter, 4138 days.
        p.pick(p.end, QDate(2026, 6, 29));
        QCOMPARE(p.dataNote->text(), kRefused);
        QVERIFY(p.dataNote->isVisible());
        QCOMPARE(p.data->text(), QStringLiteral("利率数据截至2026年9月1日"));
        // 100 x 1.75 x 4138 / 10000 = 72.415, half a cent rounded up: the figure stands.
        QVERIFY(p.results->toPlainText().contains(QStringLiteral("迟延履行利息(元)：72.42")));
        SaveScreenshot(p.f.form.get(), QStringLiteral("lumtar-interest-refused-site-rates"));
    }

    void datesOutOfOrderOrTooEarly() {
        InterestPage p;
        p.pick(p.start, QDate(2015, 9, 9));
        p.pick(p.end, QDate(2015, 9, 4));
        QCOMPARE(p.interval->text(), QStringLiteral("日期选择有误"));
        p.pick(p.start, QDate(1991, 4, 20));
        p.f.typeAmount(QStringLiteral("8"));
        // 1991-04-20 is one day before the earliest accepted start, so typing an amount raises one
        // box and computes nothing.
        QCOMPARE(p.f.boxes.texts(), QStringList{QStringLiteral("起始日期不能早于1991年4月21日")});
        QCOMPARE(p.results->toPlainText(), QString());
        p.pick(p.start, QDate(1991, 4, 21));
        // Picking the first accepted day raises no further box and computes, this time with a part
        // before 2014-08-01.
        QCOMPARE(p.f.boxes.boxes.size(), 1u);
        QVERIFY(p.results->toPlainText().contains(QStringLiteral(" 2014年8月1日以前部分(元)：")));
    }
};

QTEST_MAIN(CurrentLawInterestPageTest)
#include "current_law_interest_page_test.moc"

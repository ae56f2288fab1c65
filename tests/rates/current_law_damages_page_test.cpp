// Page "违约金" of the current-law edition through the real main window.
#include <QApplication>
#include <QFile>

#include "rate_pages_test.h"

using namespace lumtar;
using namespace lumtar::test;

namespace {

// kData is the data label's text when there is no site file or its section is refused. kResult
// starts the result line for an agreed rate.
const QString kData = QStringLiteral("利率数据截至2026年6月22日");
const QString kFourTimes = QStringLiteral("超过一年期贷款市场报价利率四倍");
const QString kResult = QStringLiteral(" 【计算结果】逾期违约金(元)：");

// Member initialisers run after the RatePage base constructor, so the page already exists when
// these controls are looked up by name.
struct DamagesPage : RatePage {
    DamagesPage() : RatePage(kReleaseLumtar, "违约金") {}
    // Clearing first makes the typed text replace the old value. Focus and key clicks make the
    // page react as it would to a user typing.
    static void typeInto(QLineEdit* field, const QString& text) {
        field->clear();
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    // Option 1 is the agreed rate and option 6 the loan rate, as the tests below use them.
    QRadioButton* option(int number) const {
        return f.find<QRadioButton>(("RadioButton" + std::to_string(number)).c_str());
    }
    QDateEdit* start = f.find<QDateEdit>("DateTimePicker2");
    QDateEdit* end = f.find<QDateEdit>("DateTimePicker3");
    QLineEdit* rate = f.find<QLineEdit>("Edit4");
    QLineEdit* multiple = f.find<QLineEdit>("EditMultiple");
    QLabel* data = f.find<QLabel>("DamagesRateData");
    QLabel* dataNote = f.find<QLabel>("DamagesRateDataNote");
    QPlainTextEdit* results = f.find<QPlainTextEdit>("Memo4");
};

}  // namespace

class CurrentLawDamagesPageTest : public QObject {
    Q_OBJECT

private slots:
    void offersTheLoanRateWithItsMultiple() {
        DamagesPage p;
        QCOMPARE(p.option(6)->text(), QStringLiteral("同期贷款利率（基准/LPR）"));
        QVERIFY(p.option(1)->isChecked());
        QCOMPARE(p.multiple->text(), QStringLiteral("1"));
        QCOMPARE(p.multiple->accessibleName(), QStringLiteral("倍数"));
        // The multiple is disabled while option 1, the default, is checked.
        QVERIFY(!p.multiple->isEnabled());  // it belongs to the fourth option
        QCOMPARE(p.data->text(), kData);
        // The note stays empty while no site file is present.
        QCOMPARE(p.dataNote->text(), QString());
        const QString text = p.results->toPlainText();
        QVERIFY(text.contains(QStringLiteral("第四项“同期贷款利率（基准/LPR）”")));
        QVERIFY(!text.contains(QStringLiteral("人民银行同期贷款基准利率“")));
        // The new controls stay clear of the options and of each other.
        for (QWidget* w : {static_cast<QWidget*>(p.multiple), static_cast<QWidget*>(p.data),
                           static_cast<QWidget*>(p.dataNote)})
            for (QWidget* other :
                 {static_cast<QWidget*>(p.option(1)), static_cast<QWidget*>(p.option(6)),
                  static_cast<QWidget*>(p.rate)})
                QVERIFY(!w->geometry().intersects(other->geometry()));
        QVERIFY(!p.data->geometry().intersects(p.dataNote->geometry()));
        QVERIFY(!p.dataNote->geometry().intersects(p.multiple->geometry()));
    }

    // 19 days at the benchmark of 2015-10-24, 4.35%, a month at the first LPR,
    // 4.25%, and 11 days at 4.20%: 22.9583 + 35.4167 + 12.8333 = 71.2083.
    // At 1.3 times: 29.8458 + 46.0417 + 16.6833 = 92.5708.
    void loanRateAcrossAugust2019() {
        DamagesPage p;
        // The agreed rate is typed first, so switching back to option 1 at the end can show its
        // result.
        p.typeInto(p.rate, QStringLiteral("0.05"));
        p.pick(p.start, QDate(2019, 8, 1));
        p.pick(p.end, QDate(2019, 10, 1));
        p.f.typeAmount(QStringLiteral("10000"));
        p.option(6)->click();
        // Choosing option 6 disables the rate field and enables the multiple.
        QVERIFY(!p.rate->isEnabled());
        QVERIFY(p.multiple->isEnabled());
        // Each segment splits where the rate changed (20190820 and 20190920). Its interest uses a
        // 360-day year, e.g. 10000 x 4.35% x 19 / 360 = 22.96.
        const QStringList entries{
            "\n     基准利率4.35计算期间20190801至20190820共0年0个月19天 金额22.96\n",
            "     LPR4.25计算期间20190820至20190920共0年1个月0天 金额35.42\n",
            "     LPR4.20计算期间20190920至20191001共0年0个月11天 金额12.83\n"};
        const QStringList lines{
            " 债务金额(元):10000",
            " 期间： 0年  2个月 0天",
            " 所属利率档： 六个月以内（含六个月）",
            " 适用LPR： 一年期",
            kData,
            " 倍数：1，按同期贷款利率（2019年8月20日以前为基准利率，以后为LPR）,分段累加计算",
            "",
            " 计算结果：71.21",
            "     分段明细："};
        // The whole text must match exactly, and segments() must return the segment lines alone.
        QCOMPARE(p.results->toPlainText(), Joined(lines + entries));
        QCOMPARE(p.segments(), Joined(entries));

        // Typing the multiple recomputes at once; the middle segment becomes 35.4167 x 1.3 =
        // 46.04.
        p.typeInto(p.multiple, QStringLiteral("1.3"));
        QVERIFY(p.results->toPlainText().contains(QStringLiteral(" 计算结果：92.57\n")));
        QVERIFY(p.results->toPlainText().contains(QStringLiteral(" 倍数：1.3，")));
        QVERIFY(p.segments().contains(
            QStringLiteral("LPR4.25计算期间20190820至20190920共0年1个月0天 金额46.04")));
        QVERIFY(p.f.boxes.boxes.empty());
        SaveScreenshot(p.f.form.get(), QStringLiteral("lumtar-damages-page"));

        // Back to an agreed rate: its field is live again, the multiple greyed.
        p.option(1)->click();
        QVERIFY(p.rate->isEnabled());
        QVERIFY(!p.multiple->isEnabled());
        QVERIFY(p.results->toPlainText().endsWith(kResult + "305.00"));  // 61 days x 5
    }

    // A month at the LPR of 2020-04-20, 3.85%: 10000 x 3.85% / 12 x 4.1 = 131.54.
    void multipleAboveFourTimesIsNoted() {
        DamagesPage p;
        p.pick(p.start, QDate(2020, 5, 1));
        p.pick(p.end, QDate(2020, 6, 1));
        p.f.typeAmount(QStringLiteral("10000"));
        p.option(6)->click();
        p.typeInto(p.multiple, QStringLiteral("4.1"));
        // At 4.1 the note sits directly above the result line.
        QVERIFY(p.results->toPlainText().contains(kFourTimes + "\n 计算结果：131.54"));
        p.typeInto(p.multiple, QStringLiteral("4"));
        // A multiple of exactly 4 is not noted, so only a multiple above four is.
        QVERIFY(!p.results->toPlainText().contains(kFourTimes));

        // An empty multiple empties the results; one that is no number is refused.
        p.multiple->clear();
        QCOMPARE(p.results->toPlainText(), QString());
        p.typeInto(p.multiple, QStringLiteral("x"));
        // The refused value shows as a message box, and the recorder keeps its text.
        QCOMPARE(p.f.boxes.texts(),
                 QStringList{QStringLiteral("'x' is not a valid floating point value")});
    }

    // 0.05% a day is 18% a year, above four times the LPR of 3.85% in force on
    // 2020-08-20; 30 days: 10000 x 0.05% x 30 = 150.00.
    void agreedRateAboveTheCeilingIsNoted() {
        DamagesPage p;
        p.typeInto(p.rate, QStringLiteral("0.05"));
        p.pick(p.start, QDate(2020, 8, 20));
        p.pick(p.end, QDate(2020, 9, 19));
        p.f.typeAmount(QStringLiteral("10000"));
        QVERIFY(p.results->toPlainText().endsWith(kFourTimes + "\n" + kResult + "150.00"));
        // One day earlier the note is gone and a dashed line comes before the result: 31 days x 5
        // = 155.00.
        p.pick(p.start, QDate(2020, 8, 19));  // before the ceiling applied
        QVERIFY(p.results->toPlainText().endsWith(" -----------------------------------\n" +
                                                  kResult + "155.00"));
    }

    // A quote of 2026-07-20 from the site file: 19 days at 3.00% and 20 at
    // 2.90%, 15.8333 + 16.1111 = 31.94; without it 1 month 8 days at 3.00% = 31.67.
    void siteQuotesCountFromTheNextRecomputation() {
        DamagesPage p;
        // The end date lies after the built-in data date, which gives the note checked below.
        p.option(6)->click();
        p.pick(p.start, QDate(2026, 7, 1));
        p.pick(p.end, QDate(2026, 8, 9));
        p.f.typeAmount(QStringLiteral("10000"));
        QVERIFY(p.results->toPlainText().contains(QStringLiteral(" 计算结果：31.67\n")));
        QVERIFY(p.results->toPlainText().contains(
            QStringLiteral("截止日晚于利率数据截至日，其后按最后收录利率计算")));

        p.writeSiteFile(
            QStringLiteral("[lpr]\r\nnum=1\r\n1=20260720,2.90,3.40\r\n"
                           "confirmed=20260810\r\n"));
        // The site file counts only from the next recomputation, which retyping the amount
        // triggers. The data label then shows the file's confirmed date.
        p.retype(QStringLiteral("10000"));
        QCOMPARE(p.data->text(), QStringLiteral("利率数据截至2026年8月10日"));
        QVERIFY(p.results->toPlainText().contains(QStringLiteral(" 计算结果：31.94\n")));
        QVERIFY(!p.results->toPlainText().contains(QStringLiteral("截止日晚于")));

        // A malformed section is ignored as a whole and said so.
        p.writeSiteFile(
            QStringLiteral("[lpr]\r\nnum=2\r\n1=20260720,2.90,3.40\r\n"
                           "2=20260721,29.0;3.40\r\nconfirmed=20260810\r\n"));
        // Changing the end date recomputes, so the refused file is read again.
        p.pick(p.end, QDate(2026, 8, 8));
        QCOMPARE(p.dataNote->text(), QStringLiteral("网站利率数据格式有误，已忽略"));
        QCOMPARE(p.data->text(), kData);
        QVERIFY(p.results->toPlainText().contains(
            QStringLiteral("LPR3.00计算期间 20260701至20260808")));
        SaveScreenshot(p.f.form.get(), QStringLiteral("lumtar-damages-refused-site-rates"));
    }

    // The file the maker's server hands out carries the whole history: every
    // row is one the program has, nothing is refused, nothing changes.
    void makersSiteFileIsTakenAsItIs() {
        DamagesPage p;
        QFile shipped(QStringLiteral(LUMTAR_SERVER_DIR "/qvd/set.rar"));
        // QFile::copy does not overwrite, so the site settings file must not exist yet.
        QVERIFY(shipped.copy(p.f.form->files().siteSettingsPath()));
        p.option(6)->click();
        p.pick(p.start, QDate(2019, 8, 1));
        p.pick(p.end, QDate(2019, 10, 1));
        p.f.typeAmount(QStringLiteral("10000"));
        QCOMPARE(p.dataNote->text(), QString());
        QCOMPARE(p.data->text(), kData);
        // The shipped file gives the same 71.21 as the built-in rates.
        QVERIFY(p.results->toPlainText().contains(QStringLiteral(" 计算结果：71.21\n")));
    }

    void multipleFollowsTheFourthOptionWhenTabbing() {
        DamagesPage p;
        p.option(6)->click();
        p.option(6)->setFocus();
        // Tab from option 6 must land on the multiple, the control that belongs to it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p.multiple);
    }
};

QTEST_MAIN(CurrentLawDamagesPageTest)
#include "current_law_damages_page_test.moc"

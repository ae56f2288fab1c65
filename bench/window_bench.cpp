// One keystroke on each computing page, one row edit in the apportionment
// window and one day-count change on the date page, measured from the key
// event to the updated results. Each iteration types a digit and takes it back
// with Backspace, so it holds two keystrokes.
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "fees/apportion_window.h"
#include "support/test_support.h"

using namespace lumtar;
using lumtar::test::MainWindowFixture;

namespace {
// The digit and the Backspace leave the text as it was, so every iteration starts from the same
// state and fires two text changes, each of which recomputes the results.
void TypeAndTakeBack(QLineEdit* field) {
    QTest::keyClick(field, Qt::Key_5);
    QTest::keyClick(field, Qt::Key_Backspace);
}
}  // namespace

class WindowBench : public QObject {
    Q_OBJECT

private slots:
    // Each row holds the tab caption of one of the four computing pages.
    void keystrokePair_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("acceptance fee") << QStringLiteral("受理费");
        QTest::newRow("application fee") << QStringLiteral("申请费");
        QTest::newRow("interest") << QStringLiteral("迟延利息");
        QTest::newRow("damages at the benchmark") << QStringLiteral("违约金");
    }

    void keystrokePair() {
        QFETCH(QString, page);
        MainWindowFixture f;
        f.selectPage(page);
        // A long period that crosses every rate adjustment, the costliest case.
        f.find<QDateEdit>("DateTimePickerstart")->setDate(QDate(1991, 4, 21));
        f.find<QDateEdit>("DateTimePicker2")->setDate(QDate(1991, 4, 21));
        f.find<QDateEdit>("DateTimePickerend")->setDate(QDate(2030, 12, 31));
        f.find<QDateEdit>("DateTimePicker3")->setDate(QDate(2030, 12, 31));
        f.find<QRadioButton>("RadioButton6")->setChecked(true);
        auto* field = f.find<QLineEdit>("edtBd");
        // Typed before the loop, so each measured keystroke turns a seven-digit amount into eight
        // digits and back.
        f.typeAmount(QStringLiteral("1234567"));
        QBENCHMARK {
            TypeAndTakeBack(field);
        }
        // The row fails if the fixture recorded any box while it ran.
        QVERIFY(f.boxes.boxes.empty());
    }

    void apportionmentRowPair() {
        MainWindowFixture f;
        f.typeAmount(QStringLiteral("100000"));
        auto* window = f.form->findChild<ApportionWindow*>();
        // setCase gives the fee as the text "2300.00" and the amount as "100000"; the window is
        // shown and activated before its first row is edited.
        window->setCase(QStringLiteral("2300.00"), QStringLiteral("100000"));
        window->show();
        window->FormActivate();
        auto* row1 = window->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        // Row 1 holds 6000, so each iteration edits it to 60005 and back again.
        row1->setText(QStringLiteral("6000"));
        QBENCHMARK {
            TypeAndTakeBack(row1);
        }
        window->hide();
    }

    void dayCountPair() {
        MainWindowFixture f;
        // The site file lists 300 [holiday] days and then 100 [notholiday] days, each num= giving
        // its section's count, with entries numbered from 1 as 1=yyyyMMdd. The days continue one
        // 17-day sequence across both sections.
        QString site = QStringLiteral("[holiday]\nnum=300\n");
        QDate day(2007, 1, 1);
        for (int i = 1; i <= 300; ++i, day = day.addDays(17))
            site += QString::number(i) + QLatin1Char('=') +
                    day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('\n');
        site += QStringLiteral("[notholiday]\nnum=100\n");
        for (int i = 1; i <= 100; ++i, day = day.addDays(17))
            site += QString::number(i) + QLatin1Char('=') +
                    day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('\n');
        // Written before the page is selected and the loop begins, so every measured count works
        // over these 400 listed days.
        test::WriteGbkFile(f.form->files().siteSettingsPath(), site);
        f.selectPage(QStringLiteral("日期计算"));
        auto* count = f.find<QLineEdit>("Edit2");
        count->setText(QStringLiteral("93"));
        QBENCHMARK {
            TypeAndTakeBack(count);
        }
        QVERIFY(f.boxes.boxes.empty());
    }
};

QTEST_MAIN(WindowBench)
#include "window_bench.moc"

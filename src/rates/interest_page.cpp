/*
 * Builds and recomputes the delayed-performance interest page. A sunken panel holds the start and
 * end pickers, an interval label, a rate caption, a hidden carrier button and a result box whose
 * opening text depends on the edition. A change to either picker empties the box and calls
 * Button4Click, which passes the shell's amount to recompute. onRecompute reads the pickers, so
 * build() must have run first. It then picks the current-law or release text builder and writes
 * the outcome through ApplyOutcome.
 */
#include "rates/interest_page.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/rates/current_law_interest.h"
#include "core/rates/interest_text.h"
#include "rates/rate_page_widgets.h"
#include "ui/date_picker.h"
#include "ui/guard.h"
#include "ui/widgets.h"

namespace lumtar {

namespace {
// Opening text of the result box in the release edition: the benchmark rate doubled over the
// delay, computed three ways side by side.
QStringList ReleaseExplanation() {
    return {
        QStringLiteral("说明："),
        QStringLiteral("以中国人民银行规定的金融机构同期贷款基准利率计算"),
        QStringLiteral("年利率=12*月利率=360*日利率           （注：银行利率计算年=360日）"),
        QString(),
        QStringLiteral("清偿的迟延履行期间债务利息=清偿的法律文书确定的金钱债务*同期贷款基准"),
        QStringLiteral("利率*2(倍)*迟延履行期间"),
        QString(),
        QStringLiteral("本软件采用三种计算方法并行计算，供参考与比较："),
        QStringLiteral("1）现行贷款基准利率"),
        QStringLiteral("2）指定给付期限届满时基准利率"),
        QStringLiteral("3）分时间段基准利率"),
        QString(),
        QStringLiteral("相关规定："),
        QStringLiteral("《中华人民共和国民事诉讼法》第二百二十九条"),
        QStringLiteral("《最高人民法院关于在执行工作中如何计算迟延履行期间的债务利息等问题的"),
        QStringLiteral("批复》"),
    };
}

// The law in force since 2014-08-01, and the old rule that still governs the
// days of a delay before it.
QStringList CurrentLawExplanation() {
    return {
        QStringLiteral("说明："),
        QStringLiteral("迟延履行期间的债务利息=一般债务利息+加倍部分债务利息"),
        QStringLiteral("一般债务利息按生效法律文书确定的方法计算，本页不计"),
        QString(),
        QStringLiteral("2014年8月1日以后的迟延履行期间："),
        QStringLiteral("加倍部分债务利息=债务×1.75/10000×迟延天数"),
        QStringLiteral("迟延天数=截止日−起算日（起算日计入，截止日不计）"),
        QString(),
        QStringLiteral("2014年8月1日以前的迟延履行期间，按原规定："),
        QStringLiteral("债务×同期贷款基准利率×2(倍)×迟延期间，分段累加，"),
        QStringLiteral("利率档按整个迟延期间确定（注：银行利率计算年=360日）"),
        QStringLiteral("跨越2014年8月1日的，分两部分计算后相加"),
        QString(),
        QStringLiteral("相关规定："),
        QStringLiteral("《中华人民共和国民事诉讼法》第二百六十四条"),
        QStringLiteral("《最高人民法院关于执行程序中计算迟延履行期间的债务利息适用法律若干"),
        QStringLiteral("问题的解释》（法释〔2014〕8号）"),
    };
}
}  // namespace

// rates_ is made once from the release's rate rows and is used only by the release path; the
// current-law path reads its rates afresh at every recompute.
InterestPage::InterestPage(Shell& shell, QWidget* parent)
    : Page(parent), shell_(shell), rates_(shell.release().rateRows) {}

void InterestPage::build() {
    auto* panel = Make<QFrame>(this, "Panel8", 0, 0, 617, 290);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setFont(SongTi(13));

    const QFont font = SongTi(13);
    MakeLabel(panel, "Label1", QStringLiteral("起算日"), 12, 21, font);
    DateTimePickerstart =
        MakeDatePicker(panel, "DateTimePickerstart", QStringLiteral("起算日"), 65, 21, 112, 21);
    MakeLabel(panel, "Label10", QStringLiteral("截止日"), 200, 21, font);
    DateTimePickerend =
        MakeDatePicker(panel, "DateTimePickerend", QStringLiteral("截止日"), 256, 21, 116, 21);

    // Starts empty and is widened to hold the interval text that each recompute writes.
    Label3 = MakeLabel(panel, "Label3", QString(), 393, 21, font);
    Label3->resize(215, 16);
    Label3->setAccessibleDescription(QStringLiteral("间隔"));

    // Kept for the online check, which shows through it whether updates are reachable.
    auto* speedButton9 = Make<SpeedButton>(panel, "SpeedButton9", 393, 40, 153, 22);
    speedButton9->setText(QStringLiteral("在线更新贷款基准利率"));
    speedButton9->setFont(SongTi(13));
    SetTextColor(speedButton9, colors::kNavy);
    speedButton9->hide();

    // The current-law edition gets a caption plus a red note that stays empty until a site section
    // is refused; the release edition shows its fixed latest-rate label instead.
    if (currentLaw()) {
        // How far the rate data holds, where the releases name their latest rate.
        const RateDataLabels labels =
            MakeRateDataLabels(panel, "Label4", "InterestRateDataNote", font, 12, 61, 210);
        Label4 = labels.caption;
        rateDataNote_ = labels.note;
    } else {
        Label4 =
            MakeLabel(panel, "Label4", ToQString(shell_.release().latestRateLabel), 12, 61, font);
    }

    // Never shown: it only carries the recomputation, which the picker handlers reach through
    // Button4Click.
    Button4 = Make<QPushButton>(panel, "Button4", 501, 9);
    Button4->setText(QStringLiteral("Button4"));
    Button4->hide();

    Memo3 =
        MakeResultBox(panel, "Memo3", currentLaw() ? CurrentLawExplanation() : ReleaseExplanation(),
                      2, 80, 609, 204);
    Memo3->setAccessibleDescription(QStringLiteral("迟延利息"));

    // Wired after the pickers hold their starting dates, which were set with signals blocked, so
    // building triggers no recompute.
    ConnectGuarded(Button4, &QPushButton::clicked, this, &InterestPage::Button4Click);
    ConnectGuarded(DateTimePickerstart, &QDateEdit::dateChanged, this,
                   &InterestPage::DateTimePickerstartChange);
    ConnectGuarded(DateTimePickerend, &QDateEdit::dateChanged, this,
                   &InterestPage::DateTimePickerendChange);
    emit statusButtonCreated(speedButton9);
}

void InterestPage::Button4Click() {
    recompute(shell_.amountText());
}

bool InterestPage::currentLaw() const {
    return shell_.release().edition == Edition::CurrentLaw;
}

void InterestPage::onRecompute(const QString& amountText) {
    InterestInputs inputs{ToCivilDate(DateTimePickerstart->date()),
                          ToCivilDate(DateTimePickerend->date()), amountText.toStdString()};
    inputs.echoNumerals = shell_.release().numerals;
    // Only this branch passes the rate-data labels. On the release path ApplyOutcome gets null for
    // both and skips any rate-data text in the outcome. It may throw a ConversionError after
    // writing everything else.
    if (currentLaw()) {
        ApplyOutcome(CurrentLawInterestText(ReadCurrentRates(shell_), inputs),
                     {Label3, Memo3, Label4, rateDataNote_}, shell_, this);
        return;
    }
    ApplyOutcome(InterestPageText(rates_, shell_.release().latestRateLine, inputs), {Label3, Memo3},
                 shell_, this);
}

// Emptying first means AppendLines fills the box with setPlainText, so neither the opening
// explanation nor older results stay above the new lines.
void InterestPage::DateTimePickerstartChange() {
    Memo3->clear();
    Button4Click();
}

void InterestPage::DateTimePickerendChange() {
    Memo3->clear();
    Button4Click();
}

}  // namespace lumtar

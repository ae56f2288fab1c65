/*
 * Builds the damages page on first show and keeps its result box in step with every input. Each
 * field, date picker and checked option feeds Button3Click(), which passes the shell's amount text
 * to recompute(). onRecompute() reads the checked rate and the dates into DamagesInputs. It hands
 * them to the current-law or the older rate calculation, chosen by the release's edition. The
 * fourth option and the multiple field exist only when the release asks for them, so their
 * pointers may be null.
 */
#include "rates/damages_page.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "rates/rate_page_widgets.h"
#include "ui/date_picker.h"
#include "ui/guard.h"
#include "ui/widgets.h"

namespace lumtar {

namespace {
// Current law wins over the benchmark option. Base lines only give 5 entries, current law gives 8,
// and the benchmark option alone gives 9.
QStringList Explanation(bool benchmarkOption, bool currentLaw) {
    QStringList lines{
        QString(),
        QStringLiteral("说明："),
        QString(),
        QStringLiteral(" 逾期违约金=债务*逾期期间*日利率或月利率或年利率"),
        QStringLiteral(" 年利率=12*月利率=360*日利率"),
    };
    if (currentLaw) {
        lines << QString()
              << QStringLiteral(
                     "第四项“同期贷款利率（基准/LPR）”：2019年8月20日以前按中国人民银行同期贷款"
                     "基准利率，自2019年8月20日起按贷款市场报价利率（LPR；期间五年以内按一年期，"
                     "五年以上按五年期以上），分段累加计算，再乘以倍数（如罚息1.3或1.5倍）")
              << QStringLiteral(
                     "2020年8月20日以后起算的，约定利率超过一年期贷款市场报价利率四倍的，"
                     "结果中予以提示");
    } else if (benchmarkOption) {
        lines << QString()
              << QStringLiteral(
                     "第四项“人民银行同期贷款基准利率“，指的是以中国人民银行同期贷款"
                     "基准利率，分段累加计算方式")
              << QStringLiteral("。")
              << QStringLiteral("用于计算逾期利息（按中国人民银行同期贷款利率计算）");
    }
    return lines;
}

// The caption comes from the rate itself. Without an explicit width, the button is sized to fit
// that caption.
QRadioButton* MakeOption(QWidget* parent, const char* name, DamagesRate rate, int left, int top,
                         int width = -1, int height = -1) {
    auto* option = Make<QRadioButton>(parent, name, left, top, width, height);
    option->setText(ToQString(DamagesRateCaption(rate)));
    if (width < 0) option->adjustSize();
    return option;
}
}  // namespace

DamagesPage::DamagesPage(Shell& shell, QWidget* parent)
    : Page(parent), shell_(shell), rates_(shell.release().rateRows) {}

void DamagesPage::build() {
    const bool benchmarkOption = shell_.release().benchmarkDamagesOption;
    auto* panel = Make<QFrame>(this, "Panel9", 0, 0, 617, 290);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setFont(SongTi(13));
    const QFont font = SongTi(13);

    MakeLabel(panel, "Label27", ToQString(shell_.release().damagesHeading), 25, 24, font);
    RadioButton1 = MakeOption(panel, "RadioButton1", DamagesRate::Daily, 93, 23);
    RadioButton1->setChecked(true);
    RadioButton2 = MakeOption(panel, "RadioButton2", DamagesRate::Monthly, 180, 23);
    RadioButton3 = MakeOption(panel, "RadioButton3", DamagesRate::Yearly, 257, 23);

    Edit4 = Make<QLineEdit>(panel, "Edit4", 328, 21, 59, 21);
    Edit4->setAccessibleName(QStringLiteral("约定利率"));
    MakeLabel(panel, "Label30", QStringLiteral("%"), 393, 21, SongTi(16));
    // Without the benchmark option RadioButton6 stays null, and the code below checks for that.
    if (benchmarkOption)
        RadioButton6 = MakeOption(panel, "RadioButton6", fourthOption(), 422, 23, 187, 17);
    // The multiple field and the rate-data labels exist only in the current-law edition, which
    // onRecompute relies on when it reads multiple_.
    if (currentLaw()) {
        // The strip above the options: how far the rate data holds, and the
        // multiple over the fourth option it applies to.
        const RateDataLabels labels =
            MakeRateDataLabels(panel, "DamagesRateData", "DamagesRateDataNote", font, 25, 4, 205);
        rateData_ = labels.caption;
        rateDataNote_ = labels.note;
        MakeLabel(panel, "LabelMultiple", QStringLiteral("倍数"), 441, 4, font);
        multiple_ = Make<QLineEdit>(panel, "EditMultiple", 473, 1, 45, 19);
        multiple_->setText(QStringLiteral("1"));
        multiple_->setAccessibleName(QStringLiteral("倍数"));
        multiple_->setToolTip(QStringLiteral("同期贷款利率的倍数，如罚息1.3或1.5"));
        // Next after the fourth option when tabbing.
        setTabOrder(RadioButton6, multiple_);
    }

    MakeLabel(panel, "Label15", QStringLiteral("起算日"), 25, 61, font);
    DateTimePicker2 =
        MakeDatePicker(panel, "DateTimePicker2", QStringLiteral("起算日"), 75, 61, 119, 21);
    MakeLabel(panel, "Label16", QStringLiteral("截止日"), 210, 61, font);
    DateTimePicker3 =
        MakeDatePicker(panel, "DateTimePicker3", QStringLiteral("截止日"), 255, 61, 116, 21);
    jiange = MakeLabel(panel, "jiange", QStringLiteral("jiange"), 393, 61, font);
    jiange->resize(215, 16);
    jiange->setAccessibleDescription(QStringLiteral("间隔"));

    // The hidden button is never seen; its click handler is the one recompute path that every
    // input below connects to.
    Button3 = Make<QPushButton>(panel, "Button3", 489, 57);
    Button3->setText(QStringLiteral("Button3"));
    Button3->hide();
    auto* speedButton10 = Make<QPushButton>(panel, "SpeedButton10", 507, -8);
    speedButton10->setText(QStringLiteral("清空"));
    speedButton10->hide();

    Memo4 =
        MakeResultBox(panel, "Memo4", Explanation(benchmarkOption, currentLaw()), 2, 88, 609, 196);
    Memo4->setAccessibleDescription(QStringLiteral("违约金"));
    // The short explanation without the fourth option fits the box, so no scroll bar is kept.
    if (!benchmarkOption) Memo4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    ConnectGuarded(Button3, &QPushButton::clicked, this, &DamagesPage::Button3Click);
    ConnectGuarded(speedButton10, &QPushButton::clicked, this, &DamagesPage::SpeedButton10Click);
    ConnectGuarded(Edit4, &QLineEdit::textChanged, this, &DamagesPage::Button3Click);
    if (multiple_)
        ConnectGuarded(multiple_, &QLineEdit::textChanged, this, &DamagesPage::Button3Click);
    ConnectGuarded(DateTimePicker2, &QDateEdit::dateChanged, this, &DamagesPage::Button3Click);
    ConnectGuarded(DateTimePicker3, &QDateEdit::dateChanged, this, &DamagesPage::Button3Click);
    for (QRadioButton* option : {RadioButton1, RadioButton2, RadioButton3, RadioButton6}) {
        if (!option) continue;
        // The option that becomes checked recomputes; the one unchecked stays quiet.
        ConnectGuarded(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) Button3Click();
        });
    }
}

bool DamagesPage::currentLaw() const {
    return shell_.release().edition == Edition::CurrentLaw;
}

DamagesRate DamagesPage::fourthOption() const {
    return currentLaw() ? DamagesRate::LoanRate : DamagesRate::Benchmark;
}

// The fourth option is tested first, then yearly and monthly; daily is the fallback, and it is the
// option checked when the page is built.
DamagesRate DamagesPage::checkedRate() const {
    if (RadioButton6 && RadioButton6->isChecked()) return fourthOption();
    if (RadioButton3->isChecked()) return DamagesRate::Yearly;
    if (RadioButton2->isChecked()) return DamagesRate::Monthly;
    return DamagesRate::Daily;
}

void DamagesPage::Button3Click() {
    recompute(shell_.amountText());
}

void DamagesPage::onRecompute(const QString& amountText) {
    const DamagesRate rate = checkedRate();
    // fourthOption() depends on the edition, so this matches LoanRate under current law and
    // Benchmark otherwise.
    const bool fourth = rate == fourthOption();
    // The fourth option needs no agreed rate; its field is greyed, its text kept.
    // The multiple belongs to the fourth option alone.
    Edit4->setEnabled(!fourth);
    if (multiple_) multiple_->setEnabled(fourth);
    DamagesInputs inputs{rate, ToCivilDate(DateTimePicker2->date()),
                         ToCivilDate(DateTimePicker3->date()), amountText.toStdString(),
                         Edit4->text().toStdString()};
    // The release decides how numerals in the echoed amount are written.
    inputs.echoNumerals = shell_.release().numerals;
    if (currentLaw()) {
        inputs.multipleText = multiple_->text().toStdString();
        // Under current law the outcome also updates the rate-data caption and note.
        ApplyOutcome(CurrentLawDamagesText(ReadCurrentRates(shell_), inputs),
                     {jiange, Memo4, rateData_, rateDataNote_}, shell_, this);
        return;
    }
    ApplyOutcome(DamagesPageText(rates_, shell_.release().latestRateLine, inputs), {jiange, Memo4},
                 shell_, this);
}

// Clears the result box, the agreed rate and the shell's amount, and empties the echo line.
void DamagesPage::SpeedButton10Click() {
    Memo4->clear();
    Edit4->setText(QString());
    shell_.clearAmount();
    shell_.showEcho(QString());
}

}  // namespace lumtar

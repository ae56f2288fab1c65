/*
 * Builds and runs the acceptance-fee page. Two radio groups pick full or halved fees and figures
 * or numerals. Three case buttons open the apportionment window, and three result buttons show the
 * fees. Every recomputation starts in Button1Click, which passes the shell's amount text to
 * recompute. onRecompute then reads the base fees from the base-fee file, gets every text and flag
 * from AcceptancePageOutcome, hands the kept fees to the shell and writes the buttons. The
 * base-fee caption is rewritten from the file at each recomputation, so the file stays the source
 * of that text.
 */
#include "fees/acceptance_page.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "core/fees/fee_page_outcome.h"
#include "fees/base_fee_file.h"
#include "ui/guard.h"
#include "ui/message_box.h"
#include "ui/result_copy.h"
#include "ui/widgets.h"

namespace lumtar {

namespace {

const QString kCopyHint = QStringLiteral("点击此处，自动复制计算结果");
const QString kApportionHint = QStringLiteral("点击进入分配窗口");

// The text is set before adjustSize, so the radio is sized to its caption; the caller gives only
// the position.
QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* radio = Make<QRadioButton>(parent, name, left, top);
    radio->setText(text);
    radio->adjustSize();
    return radio;
}

QGroupBox* MakeChoiceBox(QWidget* parent, const char* name, int left, int top, int width,
                         int height) {
    auto* box = Make<QGroupBox>(parent, name, left, top, width, height);
    box->setFont(SongTi(15));
    return box;
}

}  // namespace

AcceptanceFeePage::AcceptanceFeePage(Shell& shell, QWidget* parent) : Page(parent), shell_(shell) {}

void AcceptanceFeePage::build() {
    setFont(SongTi(16));
    auto* panel = Make<QFrame>(this, "Panel2", 0, 0, 617, 290);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    buildChoices(panel);
    buildRows(panel);

    // The page's recomputation also answers a click on its hidden carrier.
    auto* button1 = Make<QPushButton>(panel, "Button1", 474, 84);
    button1->hide();
    ConnectGuarded(button1, &QPushButton::clicked, this, &AcceptanceFeePage::Button1Click);
}

void AcceptanceFeePage::buildChoices(QWidget* panel) {
    auto* groupBox1 = MakeChoiceBox(panel, "GroupBox1", 12, -1, 149, 43);
    RBall = MakeRadio(groupBox1, "RBall", QStringLiteral("全额"), 13, 16);
    RBhalf = MakeRadio(groupBox1, "RBhalf", QStringLiteral("减半"), 78, 15);
    // Full amount and figures are the starting choices, set before the toggled connections below,
    // so building the page runs no recomputation.
    RBall->setChecked(true);
    // A right-click on the half choice goes to RBhalfContextPopup instead of a standard context
    // menu.
    RBhalf->setContextMenuPolicy(Qt::CustomContextMenu);
    ConnectGuarded(RBhalf, &QWidget::customContextMenuRequested, this,
                   &AcceptanceFeePage::RBhalfContextPopup);

    auto* groupBox2 = MakeChoiceBox(panel, "GroupBox2", 175, -1, 146, 43);
    RBxiao = MakeRadio(groupBox2, "RBxiao", QStringLiteral("小写"), 13, 16);
    RBda = MakeRadio(groupBox2, "RBda", QStringLiteral("大写"), 81, 15);
    RBxiao->setChecked(true);

    // A choice recomputes when it becomes checked, by a click or from code.
    for (QRadioButton* radio : {RBall, RBhalf, RBxiao, RBda}) {
        ConnectGuarded(radio, &QRadioButton::toggled, this, [this](bool checked) {
            // Checking one choice also unchecks its partner; that unchecked signal is ignored, so
            // one switch gives one recomputation, not two.
            if (checked) Button1Click();
        });
    }

    auto* label29 = MakeLabel(panel, "Label29", QStringLiteral("基数设置"), 344, 16, SongTi(13));
    SetTextColor(label29, colors::kNavy);

    SpeedButtonjishu = Make<SpeedButton>(panel, "SpeedButtonjishu", 402, 10, 178, 22);
    SpeedButtonjishu->setText(QStringLiteral("离婚案件、人格权案"));
    SpeedButtonjishu->setFont(SongTi(13));
    SpeedButtonjishu->setToolTip(QStringLiteral("点击此处，设置起算基数"));
    ConnectGuarded(SpeedButtonjishu, &SpeedButton::clicked, this,
                   &AcceptanceFeePage::SpeedButtonjishuClick);
    // The release's keyboardResults flag decides whether reachByKeyboard is called, here and for
    // each case button below.
    if (shell_.release().keyboardResults) SpeedButtonjishu->reachByKeyboard();
}

void AcceptanceFeePage::buildRows(QWidget* panel) {
    auto* bevel1 = Make<QFrame>(panel, "Bevel1", 12, 59, 589, 222);
    bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    // One entry per case: the case button with its handler, and the result button, whose pointer
    // is written back into the member that result points to.
    struct Row {
        const char* caseName;
        const char* caseText;
        QRect caseRect;
        void (AcceptanceFeePage::*open)();
        const char* resultName;
        QRect resultRect;
        SpeedButton** result;
    };
    const Row rows[] = {
        {"SpeedButton11",
         "财产案件",
         {25, 75, 158, 34},
         &AcceptanceFeePage::SpeedButton11Click,
         "SpeedButton3",
         {202, 75, 336, 34},
         &SpeedButton3},
        {"SpeedButton12",
         "离婚案件(涉及财产)",
         {26, 131, 157, 34},
         &AcceptanceFeePage::SpeedButton12Click,
         "SpeedButton5",
         {202, 131, 336, 34},
         &SpeedButton5},
        {"SpeedButton13",
         "人格权侵权损害赔偿",
         {28, 188, 155, 34},
         &AcceptanceFeePage::SpeedButton13Click,
         "SpeedButton6",
         {201, 188, 337, 34},
         &SpeedButton6},
    };
    // Each pass builds a case button and its result button; ConnectResultCopy gets both, so the
    // result is tied to its own case.
    for (const Row& row : rows) {
        const QRect c = row.caseRect;
        auto* caseButton =
            Make<SpeedButton>(panel, row.caseName, c.x(), c.y(), c.width(), c.height());
        caseButton->setAutoRaise(false);
        caseButton->setText(QString::fromUtf8(row.caseText));
        caseButton->setToolTip(kApportionHint);
        ConnectGuarded(caseButton, &SpeedButton::clicked, this, row.open);
        if (shell_.release().keyboardResults) caseButton->reachByKeyboard();

        const QRect r = row.resultRect;
        auto* result =
            Make<SpeedButton>(panel, row.resultName, r.x(), r.y(), r.width(), r.height());
        result->setToolTip(kCopyHint);
        ConnectResultCopy(result, caseButton, shell_);
        *row.result = result;
    }

    auto* label6 =
        MakeLabel(panel, "Label6", QStringLiteral("点击上列名称，分配诉讼费"), 25, 228, SongTi(13));
    SetTextColor(label6, colors::kGrey);

    // The halving mark: large, faint, beneath the results so it never hides them.
    Label26 = Make<QLabel>(panel, "Label26", 248, 96, 201, 133);
    Label26->setText(QStringLiteral("50%"));
    Label26->setFont(SongTi(133));
    // The text colour is the palette's ToolTipBase colour, which gives the faint tone.
    SetTextColor(Label26, Label26->palette().color(QPalette::ToolTipBase));
    // Clicks pass through the mark to the result buttons it overlaps.
    Label26->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label26->hide();
    // lower() puts the mark first in the stacking order of its siblings.
    Label26->lower();
}

// The amount is read from the shell on every call, so a choice, the caption button or the hidden
// button all count with the field's current text.
void AcceptanceFeePage::Button1Click() {
    recompute(shell_.amountText());
}

void AcceptanceFeePage::showStoredBaseFees() {
    // The caption button is only created in build, so writing to it needs the page built first;
    // this can run before the page was ever shown.
    ensureBuilt();
    SpeedButtonjishu->setText(ToQString(BaseFeeCaption(ReadBaseFees(shell_.files().baseFees()))));
}

void AcceptanceFeePage::showBaseFeeCaption(const QString& caption) {
    ensureBuilt();
    SpeedButtonjishu->setText(caption);
}

void AcceptanceFeePage::onRecompute(const QString& amountText) {
    // The caret goes back to the amount field before anything else, which the amount check
    // expects.
    shell_.focusAmount();
    // The file is read afresh at each recomputation and the caption rewritten from it, so a change
    // made in the settings window shows at the next count.
    const BaseFees baseFees = ReadBaseFees(shell_.files().baseFees());
    SpeedButtonjishu->setText(ToQString(BaseFeeCaption(baseFees)));
    const Release& release = shell_.release();
    // The halving and numerals flags come from the radio buttons, and the numeral style and
    // amount-entry rule come from the release.
    const FeePageOutcome out =
        AcceptancePageOutcome(amountText.toStdString(), baseFees, RBhalf->isChecked(),
                              RBda->isChecked(), {release.numerals, release.amountEntry});
    // When present, keptFees replaces the fees the shell keeps; SpeedButton11Click to
    // SpeedButton13Click read them back for apportionment.
    if (out.keptFees) shell_.keepFees(*out.keptFees);
    // Without results, all three result buttons and the halving mark keep their last state.
    if (out.results) {
        if (out.halvingMark && !Label26->isVisible()) {
            // 宋体's half-width figures just fill the box; a face with wider
            // ones widens it to the right, so the "%" is never clipped. Sized
            // when first shown: a font of 133 px is not loaded at start-up.
            Label26->resize(std::max(Label26->width(), Label26->sizeHint().width()),
                            Label26->height());
        }
        // The mark is shown exactly when the outcome sets halvingMark, and hidden by any result
        // that does not.
        Label26->setVisible(out.halvingMark);
        // Results 0, 1 and 2 go to the property, divorce and personality rows, the same order as
        // the rows table.
        SpeedButton3->setText(ToQString((*out.results)[0]));
        SpeedButton5->setText(ToQString((*out.results)[1]));
        SpeedButton6->setText(ToQString((*out.results)[2]));
    }
    // Emptying the field reruns the page with the empty text; the echo comes
    // after it, so the words of a refusal stay.
    if (out.clearsAmount) shell_.clearAmount();
    if (out.echo) shell_.showEcho(ToQString(*out.echo));
}

void AcceptanceFeePage::RBhalfContextPopup() {
    // A right-click on the half choice only shows a message box; it changes no choice and runs no
    // recomputation.
    ShowMessage(this, QStringLiteral("ok"));
}

void AcceptanceFeePage::SpeedButtonjishuClick() {
    shell_.editBaseFees();
    // Even a cancelled window leaves the page showing what the file holds.
    Button1Click();
}

void AcceptanceFeePage::SpeedButton11Click() {
    // Each case button passes its own fee as last kept through keptFees.
    openApportionment(shell_.keptFees().property);
}
void AcceptanceFeePage::SpeedButton12Click() {
    openApportionment(shell_.keptFees().divorce);
}
void AcceptanceFeePage::SpeedButton13Click() {
    openApportionment(shell_.keptFees().personality);
}

void AcceptanceFeePage::openApportionment(double keptFee) {
    const QString amountText = shell_.amountText();
    // With a blank amount, whitespace included, no apportionment window opens.
    if (amountText.trimmed().isEmpty()) return;
    shell_.apportionFee(keptFee, amountText);
}

}  // namespace lumtar

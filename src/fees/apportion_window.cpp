#include "fees/apportion_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <utility>

#include "core/amounts/number_text.h"
#include "core/fees/apportionment.h"
#include "ui/guard.h"
#include "ui/message_box.h"
#include "ui/result_copy.h"
#include "ui/shell.h"
#include "ui/widgets.h"

namespace lumtar {

namespace {
double ReadNumber(const QString& text) {
    return StrToFloat(text.toStdString());
}
}  // namespace

ApportionWindow::ApportionWindow(Shell& shell, QWidget* parent)
    : BuiltOnFirstShow(parent, kFixedDialogFlags), shell_(shell) {
    setObjectName(QStringLiteral("frmfen"));
    setWindowTitle(QStringLiteral("诉讼费负担"));
    setFont(SongTi(13));
    setFixedSize(430, 318);
}

void ApportionWindow::build() {
    MakeLabel(this, "Label3", QStringLiteral("标的金额"), 20, 18, SongTi(14));
    LBD = MakeLabel(this, "LBD", QString(), 92, 16, SongTi(16, true));
    LBD->setFixedSize(130, 20);
    MakeLabel(this, "Label1", QStringLiteral("诉讼费"), 236, 18, SongTi(14));
    LQVD = MakeLabel(this, "LQVD", QString(), 294, 16, SongTi(16, true));
    LQVD->setFixedSize(124, 20);

    auto* box = Make<QGroupBox>(this, "GroupBox1", 12, 46, 406, 216);
    box->setTitle(QStringLiteral("拆分"));
    buildRows(box);

    auto* reset = Make<QPushButton>(this, "BitBtn1", 86, 274, 140, 30);
    reset->setText(QStringLiteral("分项清零重算"));
    connect(reset, &QPushButton::clicked, this, &ApportionWindow::BitBtn1Click);
    auto* back = Make<QPushButton>(this, "BitBtn2", 240, 274, 100, 30);
    back->setText(QStringLiteral("返回"));
    ConnectGuarded(back, &QPushButton::clicked, this, &QDialog::reject);
}

void ApportionWindow::buildRows(QWidget* box) {
    editableColor_ = palette().color(QPalette::Base);
    const char* rowNames[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    const char* shareNames[] = {"L1", "L2", "L3", "L4"};
    for (int i = 0; i < 4; ++i) {
        const int top = 26 + i * 38;
        QLineEdit* row = Make<QLineEdit>(box, rowNames[i], 16, top, 170, 28);
        row->setFont(SongTi(16, true));
        row->setText(QStringLiteral("0"));
        row->setAccessibleName(QStringLiteral("第%1项标的").arg(i + 1));
        rows_[i] = row;

        auto* share = Make<SpeedButton>(box, shareNames[i], 198, top, 192, 28);
        share->setFont(SongTi(16));
        share->setToolTip(QStringLiteral("点击复制结果"));
        share->setAccessibleDescription(QStringLiteral("第%1项诉讼费").arg(i + 1));
        ConnectCopyOnClick(share, shell_);
        shares_[i] = share;
    }
    connect(rows_[0], &QLineEdit::textChanged, this, &ApportionWindow::Edit1Change);
    connect(rows_[1], &QLineEdit::textChanged, this, &ApportionWindow::Edit2Change);
    connect(rows_[2], &QLineEdit::textChanged, this, &ApportionWindow::Edit3Change);
    for (int i = 1; i < 4; ++i) setRowEditable(i, false);

    StaticText1 = Make<QLabel>(box, "StaticText1", 16, 180, 374, 24);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void ApportionWindow::setCase(const QString& feeText, const QString& amountText) {
    ensureBuilt();
    feeText_ = feeText;
    amountText_ = amountText;
    LQVD->setText(feeText);
    LBD->setText(amountText);
}

bool ApportionWindow::event(QEvent* event) {
    const bool result = BuiltOnFirstShow::event(event);
    // Coming back from another program is no new activation of this window
    // within the program: the rows keep what the user typed.
    if (activation_.isActivation(event)) FormActivate();
    return result;
}

void ApportionWindow::showEvent(QShowEvent* event) {
    BuiltOnFirstShow::showEvent(event);
    // A fresh opening: nothing left over from an earlier one decides its activation.
    ignoreActivation_ = false;
    activationPending_ = false;
    activation_.reset();
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void ApportionWindow::FormActivate() {
    // The error box of a bad row gives activation back without a reset, and
    // a reset never starts another one.
    if (std::exchange(ignoreActivation_, false) || activating_) return;
    // Activation by a box closed inside a rule waits for the rules to finish.
    if (inEvent_) {
        activationPending_ = true;
        return;
    }
    activating_ = true;
    runEvent([this] {
        fee_ = ReadNumber(feeText_);
        amount_ = ReadNumber(amountText_);
        reset();
    });
    activating_ = false;
}

void ApportionWindow::BitBtn1Click() {
    runEvent([this] { reset(); });
}

void ApportionWindow::runRowEvent(int row) {
    // The window's own writes run their rules directly, never through here.
    runEvent([this, row] { rowRule(row); });
}

template <class Rules>
void ApportionWindow::runEvent(Rules&& rules) {
    inEvent_ = true;
    bool failed = false;
    Guarded(this, [&] {
        try {
            rules();
        } catch (...) {
            failed = true;
            // The box about to show gives activation back: no reset after it.
            inEvent_ = false;
            activationPending_ = false;
            ignoreActivation_ = true;
            throw;
        }
    });
    inEvent_ = false;
    if (!failed && std::exchange(activationPending_, false)) FormActivate();
}

void ApportionWindow::writeRow(int row, const QString& text) {
    QLineEdit* field = rows_[static_cast<std::size_t>(row)];
    if (field->text() == text) return;
    {
        const QSignalBlocker quiet(field);
        field->setText(text);
    }
    if (row < 3) rowRule(row);
}

void ApportionWindow::reset() {
    for (int i = 0; i < 4; ++i) writeRow(i, QStringLiteral("0"));
    for (SpeedButton* share : shares_) share->setText(QString());
    for (int i = 1; i < 4; ++i) setRowEditable(i, false);
}

// The rule of rows 1 to 3: the row below receives what is left of the amount,
// and every row shows its share of the fee.
void ApportionWindow::rowRule(int row) {
    // A row may stay empty while the user types.
    if (rows_[static_cast<std::size_t>(row)]->text().trimmed().isEmpty()) return;
    for (int i = 0; i < 4; ++i)
        if (i != row && rows_[static_cast<std::size_t>(i)]->text().isEmpty())
            writeRow(i, QStringLiteral("0"));

    std::array<std::string, 4> typed;
    for (std::size_t i = 0; i < typed.size(); ++i) typed[i] = rows_[i]->text().toStdString();
    const ApportionRowOutcome out = ApportionRow(amount_, fee_, typed, row);

    const int next = row + 1;
    writeRow(next, ToQString(out.remainder));
    if (out.shortfall) {
        ShowMessage(this, QStringLiteral("数值输入有误！"));
        return;
    }
    for (std::size_t i = 0; i < shares_.size(); ++i) shares_[i]->setText(ToQString(out.shares[i]));
    StaticText1->setText(ToQString(out.note));
    if (next < 3) setRowEditable(next, out.nextEditable);
}

void ApportionWindow::setRowEditable(int row, bool editable) {
    rows_[row]->setReadOnly(!editable);
    SetBaseColor(rows_[row], editable ? editableColor_ : colors::kMoneyGreen);
}

}  // namespace lumtar

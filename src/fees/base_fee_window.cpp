/*
 * Builds the base-fee settings dialog: two fields for the divorce and personality-rights base
 * fees, a confirm button and a back button. fill puts the stored values into the fields.
 * SpeedButton1Click checks both fields, writes them to the base-fee file, emits baseFeesStored
 * with the caption and accepts. SpeedButton2Click only rejects.
 */
#include "fees/base_fee_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/amounts/number_text.h"
#include "ui/guard.h"
#include "ui/message_box.h"
#include "ui/widgets.h"

namespace lumtar {

namespace {

const QString kNotWholeNumbers = QStringLiteral("出错，请确认输入的是小写数字。操作被退回。");
const QString kDivorceOutOfRange =
    QStringLiteral("离婚案件收费基数设定高于或低于法定数，操作被退回。");
const QString kPersonalityOutOfRange =
    QStringLiteral("人格权侵权案件收费基数设定高于或停低于法定数，操作被退回。");

// Object names for a row's field, caption label and range label.
struct FeeRow {
    const char* editName;
    const char* captionName;
    const char* rangeName;
};

// A caption with its legal range beneath it, and the field beside them.
QLineEdit* MakeFeeRow(QWidget* box, const FeeRow& names, const QString& caption,
                      const QString& range, int top) {
    MakeLabel(box, names.captionName, caption, 18, top, SongTi(13));
    MakeLabel(box, names.rangeName, range, 18, top + 18, SongTi(12));
    const char* editName = names.editName;
    auto* edit = Make<QLineEdit>(box, editName, 118, top + 4, 96, 24);
    edit->setFont(SongTi(15, true));
    edit->setAccessibleName(caption);
    return edit;
}

}  // namespace

BaseFeeWindow::BaseFeeWindow(const SettingsFiles& files, QWidget* parent)
    : BuiltOnFirstShow(parent, kFixedDialogFlags), files_(files) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("起算基数设定"));
    setFont(SongTi(13));
    setFixedSize(254, 170);
}

void BaseFeeWindow::build() {
    auto* box = Make<QGroupBox>(this, "GroupBox1", 10, 6, 234, 110);
    Edit1 = MakeFeeRow(box, {"Edit1", "Label1", "Label2"}, QStringLiteral("离婚案件"),
                       QStringLiteral("(50-300)"), 16);
    Edit2 = MakeFeeRow(box, {"Edit2", "Label3", "Label4"}, QStringLiteral("人格权侵权"),
                       QStringLiteral("(100-500)"), 62);
    // Starting values; fill replaces them.
    Edit1->setText(QStringLiteral("50"));
    Edit2->setText(QStringLiteral("100"));

    auto* confirm = Make<SpeedButton>(this, "SpeedButton1", 28, 128, 92, 28);
    confirm->setText(QStringLiteral("确定修改"));
    auto* back = Make<SpeedButton>(this, "SpeedButton2", 134, 128, 92, 28);
    back->setText(QStringLiteral("返回"));
    for (SpeedButton* button : {confirm, back}) button->setAutoRaise(false);
    ConnectGuarded(confirm, &SpeedButton::clicked, this, &BaseFeeWindow::SpeedButton1Click);
    ConnectGuarded(back, &SpeedButton::clicked, this, &BaseFeeWindow::SpeedButton2Click);
}

void BaseFeeWindow::fill(const BaseFees& fees) {
    // The fields are created in build, so fill first makes sure the window is built and can run
    // before the first show.
    ensureBuilt();
    Edit1->setText(QString::number(fees.divorce));
    Edit2->setText(QString::number(fees.personality));
}

void BaseFeeWindow::SpeedButton1Click() {
    const QString divorceText = Edit1->text();
    const QString personalityText = Edit2->text();
    // A field left blank is taken as not finished yet: nothing happens.
    if (divorceText.trimmed().isEmpty() || personalityText.trimmed().isEmpty()) return;

    // Both must read as whole numbers before either range is looked at.
    const auto divorce = ParseInt32(divorceText.trimmed().toStdString());
    const auto personality = ParseInt32(personalityText.trimmed().toStdString());
    if (!divorce || !personality) {
        ShowMessage(this, kNotWholeNumbers);
        return;
    }
    // Only a value above the maximum or below the minimum is refused, so the bounds themselves
    // pass. Divorce is checked first, so when both fees are out of range only its message shows.
    if (*divorce > kDivorceBaseFeeMax || *divorce < kDivorceBaseFeeMin) {
        ShowMessage(this, kDivorceOutOfRange);
        return;
    }
    if (*personality > kPersonalityBaseFeeMax || *personality < kPersonalityBaseFeeMin) {
        ShowMessage(this, kPersonalityOutOfRange);
        return;
    }

    // A refused write raises here: the window stays open and the caption keeps its text.
    WriteBaseFees(files_.baseFees(), BaseFees{*divorce, *personality});
    // The caption is built from the texts as typed, untrimmed, rather than from the parsed
    // numbers. It is emitted only after the write has succeeded.
    emit baseFeesStored(
        ToQString(BaseFeeCaption(divorceText.toStdString(), personalityText.toStdString())));
    // The dialog closes as accepted only after the fees are stored and the caption emitted.
    accept();
}

void BaseFeeWindow::SpeedButton2Click() {
    // Back closes the dialog without writing anything.
    reject();
}

}  // namespace lumtar

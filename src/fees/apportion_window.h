#pragma once
// The apportionment window "诉讼费负担": one acceptance fee divided among up to
// four parties in proportion to the part of the subject amount each bears.
// The user types a portion row by row; the row below always receives what is
// left, each row shows its share of the fee, and a note says whether the
// shares as shown add up to the fee.

#include <QColor>
#include <QDialog>
#include <array>

#include "ui/activation.h"
#include "ui/built_on_show.h"

class QLabel;
class QLineEdit;

namespace lumtar {

class Shell;
class SpeedButton;

// The form Tfrmfen, object frmfen.
class ApportionWindow : public BuiltOnFirstShow<QDialog> {
    Q_OBJECT
public:
    explicit ApportionWindow(Shell& shell, QWidget* parent = nullptr);

    // The fee ("0.00") and the amount as typed, shown before the window opens;
    // every activation starts the rows afresh from them.
    void setCase(const QString& feeText, const QString& amountText);

    // Event handlers, named after their control and event.
    void FormActivate();
    void Edit1Change() { runRowEvent(0); }
    void Edit2Change() { runRowEvent(1); }
    void Edit3Change() { runRowEvent(2); }
    void BitBtn1Click();

protected:
    void build() override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildRows(QWidget* box);
    // One event of the window: its rules run to their end, then an activation
    // that a box gave back meanwhile; an error ends them all with one box.
    template <class Rules>
    void runEvent(Rules&& rules);
    void runRowEvent(int row);
    // Writes a row without its change signal, then runs its rule when the
    // text changed: the rules nest as plain calls, so an error unwinds them.
    void writeRow(int row, const QString& text);
    void rowRule(int row);
    void reset();
    void setRowEditable(int row, bool editable);

    Shell& shell_;
    QLabel* LBD = nullptr;
    QLabel* LQVD = nullptr;
    std::array<QLineEdit*, 4> rows_{};
    std::array<SpeedButton*, 4> shares_{};
    QLabel* StaticText1 = nullptr;
    QColor editableColor_;

    QString feeText_;
    QString amountText_;
    double amount_ = 0;  // A, the subject amount
    double fee_ = 0;     // F, the fee to divide, as shown

    bool inEvent_ = false;
    bool activating_ = false;
    bool activationPending_ = false;
    bool ignoreActivation_ = false;
    ProgramActivation activation_;
};

}  // namespace lumtar

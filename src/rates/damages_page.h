#pragma once
// Page "违约金": liquidated damages.

#include "core/rates/benchmark_rates.h"
#include "core/rates/damages_text.h"
#include "ui/page.h"
#include "ui/shell.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace lumtar {

class DamagesPage : public Page {
    Q_OBJECT
public:
    explicit DamagesPage(Shell& shell, QWidget* parent = nullptr);

protected:
    void build() override;
    // From its options, fields and pickers and the amount as typed.
    void onRecompute(const QString& amountText) override;

private:
    // The page's recomputation, named after its hidden carrier button.
    void Button3Click();
    void SpeedButton10Click();
    DamagesRate checkedRate() const;
    // Today's rules: the loan-rate option with its multiple, the four-times-LPR note.
    bool currentLaw() const;
    DamagesRate fourthOption() const;

    Shell& shell_;
    BenchmarkRates rates_;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton6 = nullptr;  // the fourth option; absent in release V13
    QLineEdit* Edit4 = nullptr;
    QDateEdit* DateTimePicker2 = nullptr;
    QDateEdit* DateTimePicker3 = nullptr;
    QLabel* jiange = nullptr;
    QPushButton* Button3 = nullptr;
    QPlainTextEdit* Memo4 = nullptr;
    // The current-law edition's additions.
    QLineEdit* multiple_ = nullptr;  // the loan rate's multiple ("倍数")
    QLabel* rateData_ = nullptr;
    QLabel* rateDataNote_ = nullptr;
};

}  // namespace lumtar

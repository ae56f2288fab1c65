#pragma once
// Page "迟延利息": interest for delayed performance.

#include "core/rates/benchmark_rates.h"
#include "ui/page.h"
#include "ui/shell.h"

class QAbstractButton;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lumtar {

class InterestPage : public Page {
    Q_OBJECT
public:
    explicit InterestPage(Shell& shell, QWidget* parent = nullptr);

signals:
    // The hidden button through which the online check shows whether updates
    // are reachable (SpeedButton9); sent once, when the page is built.
    void statusButtonCreated(QAbstractButton* button);

protected:
    void build() override;
    // From the pickers and the amount as typed.
    void onRecompute(const QString& amountText) override;

private:
    // The page's recomputation, named after its hidden carrier button.
    void Button4Click();
    void DateTimePickerstartChange();
    void DateTimePickerendChange();
    // Today's rule for delays from 2014-08-01, with the rate data the site file extends.
    bool currentLaw() const;

    Shell& shell_;
    BenchmarkRates rates_;
    QDateEdit* DateTimePickerstart = nullptr;
    QDateEdit* DateTimePickerend = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;         // the latest rate, or how far the rate data holds
    QLabel* rateDataNote_ = nullptr;  // current-law edition: a site section refused
    QPushButton* Button4 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
};

}  // namespace lumtar

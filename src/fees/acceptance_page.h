#pragma once
// Page "受理费": the case acceptance fee of a property case, a divorce case
// involving property and a personality-rights case with damages, in full or
// halved, in figures or numerals. The page keeps the three fees for the
// apportionment window and opens the base-fee settings window.

#include "ui/page.h"
#include "ui/shell.h"

class QLabel;
class QRadioButton;

namespace lumtar {

class SpeedButton;

class AcceptanceFeePage : public Page {
    Q_OBJECT
public:
    explicit AcceptanceFeePage(Shell& shell, QWidget* parent = nullptr);

    // Writes the base-fee caption from what the base-fee file holds now.
    void showStoredBaseFees();
    // Writes the base-fee caption as the settings window just stored it.
    void showBaseFeeCaption(const QString& caption);

protected:
    void build() override;
    void onRecompute(const QString& amountText) override;

private:
    // Event handlers, named after their control and event.
    void Button1Click();
    void RBhalfContextPopup();
    void SpeedButtonjishuClick();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();

    void buildChoices(QWidget* panel);
    void buildRows(QWidget* panel);
    void openApportionment(double keptFee);

    Shell& shell_;
    QRadioButton* RBall = nullptr;
    QRadioButton* RBhalf = nullptr;
    QRadioButton* RBxiao = nullptr;
    QRadioButton* RBda = nullptr;
    SpeedButton* SpeedButtonjishu = nullptr;
    SpeedButton* SpeedButton3 = nullptr;
    SpeedButton* SpeedButton5 = nullptr;
    SpeedButton* SpeedButton6 = nullptr;
    QLabel* Label26 = nullptr;
};

}  // namespace lumtar

/*
 * Builds the application-fee page and recomputes its three fees. The figures/numerals choice and
 * the hidden Button2 both lead to Button2Click, which passes the shell's amount text to recompute.
 * onRecompute gets the texts from ApplicationPageOutcome and writes them to the three result
 * buttons. Unlike the acceptance page, it reads no settings file and keeps no fees.
 */
#include "fees/application_page.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/fees/fee_page_outcome.h"
#include "ui/guard.h"
#include "ui/result_copy.h"
#include "ui/widgets.h"

namespace lumtar {

ApplicationFeePage::ApplicationFeePage(Shell& shell, QWidget* parent)
    : Page(parent), shell_(shell) {}

void ApplicationFeePage::build() {
    setFont(SongTi(13, true));
    auto* panel = Make<QFrame>(this, "Panel5", 0, 0, 617, 290);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

    auto* groupBox3 = Make<QGroupBox>(panel, "GroupBox3", 12, 0, 163, 43);
    groupBox3->setFont(SongTi(15));
    RadioButton4 = Make<QRadioButton>(groupBox3, "RadioButton4", 13, 16);
    RadioButton4->setText(QStringLiteral("小写"));
    RadioButton4->adjustSize();
    // Figures start checked, set before the toggled connection below, so building the page runs no
    // recomputation.
    RadioButton4->setChecked(true);
    RadioButton5 = Make<QRadioButton>(groupBox3, "RadioButton5", 81, 15);
    RadioButton5->setText(QStringLiteral("大写"));
    RadioButton5->adjustSize();
    for (QRadioButton* radio : {RadioButton4, RadioButton5}) {
        ConnectGuarded(radio, &QRadioButton::toggled, this, [this](bool checked) {
            // Only the button that became checked recomputes, so one switch gives one count.
            if (checked) Button2Click();
        });
    }

    auto* bevel2 = Make<QFrame>(panel, "Bevel2", 12, 63, 587, 216);
    bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);

    struct Row {
        const char* labelName;
        const char* labelText;
        int labelTop;
        const char* resultName;
        int resultTop;
        SpeedButton** result;
    };
    // Result pointers go to SpeedButton4, SpeedButton7 and SpeedButton8, which onRecompute fills
    // with results 0 to 2 in this order.
    const Row rows[] = {
        {"Label18", "执行案件", 90, "SpeedButton4", 71, &SpeedButton4},
        {"Label20", "财产保全", 136, "SpeedButton7", 127, &SpeedButton7},
        {"Label21", "支付令", 182, "SpeedButton8", 183, &SpeedButton8},
    };
    for (const Row& row : rows) {
        QLabel* label = MakeLabel(panel, row.labelName, QString::fromUtf8(row.labelText), 56,
                                  row.labelTop, SongTi(15));
        SetTextColor(label, colors::kBlack);
        auto* result = Make<SpeedButton>(panel, row.resultName, 152, row.resultTop, 329, 34);
        result->setFont(SongTi(16));
        SetTextColor(result, colors::kBlack);
        result->setToolTip(QStringLiteral("点击此处，自动复制计算结果"));
        // The copy link of each result is given its row's label.
        ConnectResultCopy(result, label, shell_);
        *row.result = result;
    }

    auto* button2 = Make<QPushButton>(panel, "Button2", 446, 18);
    button2->hide();
    ConnectGuarded(button2, &QPushButton::clicked, this, &ApplicationFeePage::Button2Click);
}

void ApplicationFeePage::Button2Click() {
    recompute(shell_.amountText());
}

void ApplicationFeePage::onRecompute(const QString& amountText) {
    shell_.focusAmount();
    const Release& release = shell_.release();
    const FeePageOutcome out =
        ApplicationPageOutcome(amountText.toStdString(), !RadioButton4->isChecked(),
                               {release.numerals, release.amountEntry});
    // Without results, the three buttons keep their previous text.
    if (out.results) {
        SpeedButton4->setText(ToQString((*out.results)[0]));
        SpeedButton7->setText(ToQString((*out.results)[1]));
        SpeedButton8->setText(ToQString((*out.results)[2]));
    }
    // Emptying the field reruns the page with the empty text; the echo comes
    // after it, so the words of a refusal stay.
    if (out.clearsAmount) shell_.clearAmount();
    if (out.echo) shell_.showEcho(ToQString(*out.echo));
}

}  // namespace lumtar

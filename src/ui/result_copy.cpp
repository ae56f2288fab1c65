/*
 * Wires result buttons: a click copies the caption through the Shell, hovering recolours the
 * row-name widget, and the release decides whether results take keyboard focus.
 */
#include "ui/result_copy.h"

#include "ui/guard.h"
#include "ui/shell.h"
#include "ui/widgets.h"

namespace lumtar {

void ConnectCopyOnClick(SpeedButton* result, Shell& shell) {
    ConnectGuarded(result, &SpeedButton::clicked, result,
                   [result, &shell] { shell.copyToClipboard(result->text()); });
    if (shell.release().keyboardResults) result->reachByKeyboard(true);
}

void ConnectResultCopy(SpeedButton* result, QWidget* rowName, Shell& shell) {
    ConnectCopyOnClick(result, shell);
    result->setAccessibleDescription(rowName->property("text").toString());
    // Connected on rowName's behalf, so an error thrown here is shown over rowName's window.
    ConnectGuarded(result, &SpeedButton::mouseEntered, rowName,
                   [rowName] { SetTextColor(rowName, colors::kRed); });
    ConnectGuarded(result, &SpeedButton::mouseLeft, rowName,
                   [rowName] { SetTextColor(rowName, colors::kBlack); });
}

}  // namespace lumtar

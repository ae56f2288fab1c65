#pragma once
// What a page or a fee window may ask of the main window that holds it: the
// release in force and the settings files, the subject amount and the verbs
// that act beside it, the clipboard, the two fee windows and the fees they
// share. Pages never see the main window's controls; they ask through here.

#include <QString>
#include <QStringList>

#include "core/fees/fee_schedules.h"
#include "core/settings/release.h"
#include "ui/settings_files.h"

namespace lumtar {

class Shell {
public:
    virtual const Release& release() const = 0;
    virtual const SettingsFiles& files() const = 0;

    // The subject amount as typed (edtBd), and its echo in numerals (Label24).
    virtual QString amountText() const = 0;
    virtual void focusAmount() = 0;
    // Empties the field; the change recomputes the page in view.
    virtual void clearAmount() = 0;
    virtual void showEcho(const QString& text) = 0;

    // Puts a result on the clipboard as plain text; an empty text leaves the
    // clipboard as it was.
    virtual void copyToClipboard(const QString& text) = 0;

    // Opens the base-fee settings window and returns when it closes.
    virtual void editBaseFees() = 0;
    // Opens the apportionment window for one fee of the amount as typed.
    virtual void apportionFee(double fee, const QString& amountText) = 0;
    // The acceptance fees as last computed, which the apportionment starts from.
    virtual AcceptanceFees keptFees() const = 0;
    virtual void keepFees(const AcceptanceFees& fees) = 0;

    // The segment list the interest and damages pages leave behind (Memo5).
    virtual void setSegmentList(const QStringList& entries) = 0;

protected:
    ~Shell() = default;
};

}  // namespace lumtar

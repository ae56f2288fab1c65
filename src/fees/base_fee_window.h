#pragma once
// The base-fee settings window "起算基数设定": the user sets the per-case base
// fees of divorce and personality-rights cases within the Measures' ranges,
// and they are stored in the base-fee file.

#include <QDialog>

#include "fees/base_fee_file.h"
#include "ui/built_on_show.h"
#include "ui/settings_files.h"

class QLineEdit;

namespace lumtar {

class SpeedButton;

// The form TForm2, object Form2.
class BaseFeeWindow : public BuiltOnFirstShow<QDialog> {
    Q_OBJECT
public:
    explicit BaseFeeWindow(const SettingsFiles& files, QWidget* parent = nullptr);

    // Puts the stored values in the fields, over whatever was typed last time.
    void fill(const BaseFees& fees);

    // Event handlers, named after their control and event.
    void SpeedButton1Click();  // "确定修改": check, store, close with OK
    void SpeedButton2Click();  // "返回": close with Cancel

signals:
    // New base fees are in the file; the caption shows them as the user typed them.
    void baseFeesStored(const QString& caption);

protected:
    void build() override;

private:
    SettingsFiles files_;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
};

}  // namespace lumtar

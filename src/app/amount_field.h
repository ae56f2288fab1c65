#pragma once
// The subject-amount field (edtBd). Reaching it by Tab or Shift+Tab leaves its
// text unselected and the caret where it was, so the next digit typed extends
// the amount instead of replacing it.

#include <QLineEdit>

namespace lumtar {

class AmountField : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace lumtar

#include "app/amount_field.h"

#include <QFocusEvent>

namespace lumtar {

void AmountField::focusInEvent(QFocusEvent* event) {
    // QLineEdit selects all when the keyboard brings the focus; this field
    // puts the caret back where it was, with nothing selected.
    const int caret = cursorPosition();
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            setCursorPosition(caret);
            break;
        default:
            break;
    }
}

}  // namespace lumtar

/*
 * Keeps the current-law amount field plain. validate rewrites the input to its plain form, and
 * shown_, refreshed on each textChanged, tells one typed character from a paste.
 */
#include "ui/amount_validator.h"

#include <QLineEdit>

#include "core/amounts/amount_entry.h"
#include "ui/widgets.h"

namespace lumtar {

PlainAmountValidator::PlainAmountValidator(QLineEdit* field) : QValidator(field) {
    shown_ = field->text();
    field->setMaxLength(32767);
    field->setValidator(this);
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
}

QValidator::State PlainAmountValidator::validate(QString& input, int& pos) const {
    const QString plain = ToQString(PlainAmountText(input.toStdString()));
    // Only growth by exactly one character counts as typing; a paste of several characters is
    // never refused here.
    const bool oneMoreCharacter = input.size() == shown_.size() + 1;
    if (plain.size() > static_cast<qsizetype>(kAmountFieldLength) && oneMoreCharacter)
        return Invalid;
    if (plain != input) {
        input = plain;
        pos = static_cast<int>(plain.size());
    }
    return Acceptable;
}

}  // namespace lumtar

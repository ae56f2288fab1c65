#pragma once
// The amount field of the current-law edition: whatever is typed or pasted
// is made plain before the field's limit applies, so "1,326,202.26" copied
// from a judgment arrives as 1326202.26 instead of being cut to 11 characters.

#include <QString>
#include <QValidator>

class QLineEdit;

namespace lumtar {

class PlainAmountValidator : public QValidator {
    Q_OBJECT
public:
    // Installs itself on the field and lifts the field's own limit of
    // characters, which would cut a pasted figure before it is made plain.
    explicit PlainAmountValidator(QLineEdit* field);

    // A twelfth character typed is not taken, as in the replicas. A pasted
    // figure still longer than the field once made plain is taken whole, and
    // the amount check refuses it with its reason.
    State validate(QString& input, int& pos) const override;

private:
    QString shown_;  // the field's text before the edit being validated
};

}  // namespace lumtar

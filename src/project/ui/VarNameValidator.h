#pragma once
// The key filter of the variant name dialogs as a validator: what a typed key may not enter,
// pasted or dropped text may not bring in either, since "=" or "/" would break the registry
// line of the variant.

#include <QValidator>

class QLineEdit;

class TVarNameValidator : public QValidator {
    Q_OBJECT
public:
    explicit TVarNameValidator(QObject* parent = nullptr) : QValidator(parent) {}
    // Drops every character outside the accepted set; the rest stays as it was.
    State validate(QString& input, int& pos) const override;

    // Gives the edit the filter and its length limit.
    static void Apply(QLineEdit* edit, int maxLength);
};

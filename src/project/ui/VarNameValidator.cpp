#include "project/ui/VarNameValidator.h"

#include "project/VariantOps.h"

#include <QLineEdit>

QValidator::State TVarNameValidator::validate(QString& input, int& pos) const
{
    QString kept;
    kept.reserve(input.size());
    int newPos = 0;
    for (int i = 0; i < input.size(); ++i) {
        if (!VarNameCharAccepted(input[i]))
            continue;
        kept.append(input[i]);
        if (i < pos)
            ++newPos;
    }
    if (kept.size() != input.size()) {
        input = kept;
        pos = newPos;
    }
    return Acceptable;
}

void TVarNameValidator::Apply(QLineEdit* edit, int maxLength)
{
    edit->setMaxLength(maxLength);
    edit->setValidator(new TVarNameValidator(edit));
}

#pragma once

#include <QString>
#include <QValidator>

namespace card {

// A name part as the card keeps it: blanks at its ends removed and its first letter upper
// case; the rest stays as typed ("петров-водкин" → "Петров-водкин", "ИВАНОВ" stays).
QString capitaliseName(const QString& typed);

// Lets a name box hold anything while it is typed in and capitalises it as the box is left,
// before the box's value is read for saving.
class NameCapitaliser final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};

}  // namespace card

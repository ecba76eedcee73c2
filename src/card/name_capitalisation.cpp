#include "card/name_capitalisation.h"

namespace card {

QString capitaliseName(const QString& typed)
{
    QString name = typed.trimmed();
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name;
}

QValidator::State NameCapitaliser::validate(QString& input, int&) const
{
    // Intermediate makes the box ask fixup() when it is left or Enter is pressed.
    return input == capitaliseName(input) ? Acceptable : Intermediate;
}

void NameCapitaliser::fixup(QString& input) const
{
    input = capitaliseName(input);
}

}  // namespace card

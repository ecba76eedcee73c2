#pragma once

#include <QString>
#include <QStringView>
#include <QValidator>

namespace ui {

// A box for a number of fixed digits printed in groups: the СНИЛС "000-000-000 00", the ИНН
// "000000000000" ('0' a digit, any other character a separator). The box keeps the digits
// only and lays them out in the pattern itself, so the number typed with its separators or
// without them, key by key or pasted (with blanks, a word before it), comes out the same; a
// digit past the pattern's last is refused. A number not typed to its end stays as typed.
class DigitPatternValidator final : public QValidator {
public:
    DigitPatternValidator(const QString& pattern, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    // `digits` in the pattern: a separator stands only before a digit that follows it.
    QString laidOut(QStringView digits) const;

private:
    QString pattern_;
    qsizetype digitCount_ = 0;
};

}  // namespace ui

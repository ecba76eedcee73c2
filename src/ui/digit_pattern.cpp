#include "ui/digit_pattern.h"

#include <algorithm>

namespace ui {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

DigitPatternValidator::DigitPatternValidator(const QString& pattern, QObject* parent)
    : QValidator(parent), pattern_(pattern), digitCount_(std::count(pattern.begin(), pattern.end(), u'0'))
{
}

QValidator::State DigitPatternValidator::validate(QString& input, int& pos) const
{
    QString digits;
    qsizetype digitsBeforeCursor = 0;
    for (qsizetype i = 0; i < input.size(); ++i)
        if (isDigit(input[i])) {
            digits += input[i];
            if (i < pos)
                ++digitsBeforeCursor;
        }
    if (digits.size() > digitCount_)
        return Invalid;
    input = laidOut(digits);
    // The cursor stays after the same digit it followed.
    qsizetype at = 0;
    for (qsizetype seen = 0; at < input.size() && seen < digitsBeforeCursor; ++at)
        if (isDigit(input[at]))
            ++seen;
    pos = static_cast<int>(at);
    return Acceptable;
}

QString DigitPatternValidator::laidOut(QStringView digits) const
{
    QString out;
    qsizetype next = 0;
    for (const QChar p : pattern_) {
        if (next == digits.size())
            break;
        out += p == u'0' ? digits[next++] : p;
    }
    return out;
}

}  // namespace ui

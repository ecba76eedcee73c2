#include "documents/count_words.h"

namespace documents {

QStringView countWord(qint64 n, QStringView one, QStringView few, QStringView many)
{
    const qint64 magnitude = n < 0 ? -n : n;
    const qint64 lastTwo = magnitude % 100;
    const qint64 last = magnitude % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return many;
    if (last == 1)
        return one;
    if (last >= 2 && last <= 4)
        return few;
    return many;
}

QString countText(qint64 n, QStringView one, QStringView few, QStringView many)
{
    QString text = QString::number(n);
    text += QLatin1Char(' ');
    text += countWord(n, one, few, many);
    return text;
}

}  // namespace documents

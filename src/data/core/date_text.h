#pragma once

#include <QDate>
#include <QString>

namespace data {

// A valid date as 'dd.mm.yyyy', written by hand for the years of four digits:
// QDate::toString with a format goes through the calendar and the locale, and a batch
// write or a sheet of the workbook reader meets a date in every date column of every row.
// Header only, so that the reader process takes it without the data library.
inline QString dayMonthYearText(const QDate& date)
{
    const int y = date.year();
    if (y < 1 || y > 9999)
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    const auto digit = [](int n) { return QChar(char16_t(u'0' + n)); };
    const QChar text[10] = {digit(date.day() / 10),   digit(date.day() % 10),   u'.',
                            digit(date.month() / 10), digit(date.month() % 10), u'.',
                            digit(y / 1000),          digit(y / 100 % 10),      digit(y / 10 % 10),
                            digit(y % 10)};
    return QString(text, 10);
}

}  // namespace data

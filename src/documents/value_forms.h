#pragma once

// The forms in which the personal cards and the orders print dates and amounts.

#include <QDate>
#include <QString>
#include <QVariant>

namespace documents {

// "02.03.2020"; an empty date keeps the pattern with blanks for the digits, "  .  .    ",
// so that the columns of a printed table keep their places.
QString dateText(const QDate& date);
// "02.03.2020", empty for an empty date: a date inside a line of text.
QString trimmedDateText(const QDate& date);
// "2 марта 2020 года"; empty for an empty date and for a year not after 1900 (the
// empty date of older records).
QString dateInWords(const QDate& date);
// The same with the day between straight double quotes: "\"2\" марта 2020 года".
QString quotedDateInWords(const QDate& date);
// The year as digits, empty where dateInWords is empty.
QString yearText(const QDate& date);
// The month in the genitive, "марта"; empty for an empty date.
QString monthGenitive(const QDate& date);

// An amount rounded to whole roubles with its word: "101 рубль", "5 рублей".
QString wholeRoubles(double amount);
// Roubles and kopecks, rounded once in kopecks: 150.5 → "150,50", 0.07 → "0,07".
QString amountText(double amount);
// A salary and, when it is not zero, the allowance after ", ": "900,00, 150,50".
QString payText(double salary, double allowance);
// A whole number rounded half away from zero: 1.2 → "1", 2.5 → "3".
QString wholeNumber(double value);
// A number of days as wholeNumber, and nothing where there are none: a row without its
// days leaves their place blank, as the orders do.
QString dayCount(double days);
// A date as the documents print it ("02.03.2020"), empty for none.
QString documentDate(const QVariant& value);
// An amount split into roubles and kopecks, rounded once in kopecks: 950.999 → "951", "00";
// the roubles in groups of three digits apart by a no-break blank, as every amount on
// the screens: 45000.5 → "45 000", "50".
struct RoublesKopecks {
    QString roubles;
    QString kopecks;
};
RoublesKopecks roublesKopecks(double amount);

// The two forms in which the documents print a person's short name: the surname and the
// initials of the first name and the patronymic, each part trimmed. A part that is empty
// leaves neither its initial, its point nor a blank behind: "Пустов П." without a
// patronymic, "Пустов" with neither, empty for an empty name.
// The initials apart, as the cards, lists and contracts print them: "Иванов И. И.".
QString surnameWithInitials(const QString& surname, const QString& name, const QString& patronymic);
// The initials together, as the orders and their journal name the person: "Иванов И.И.".
QString surnameWithJoinedInitials(const QString& surname, const QString& name, const QString& patronymic);
// The initials before the surname, as under a signature: "П.И. Сидоров".
QString initialsWithSurname(const QString& surname, const QString& name, const QString& patronymic);

// A line for the pen where a document has nothing to print: "________________".
QString penBlank(int length = 16);
// The value, or the line for the pen when it is empty.
QString valueOrPenBlank(const QString& value, int length = 16);
// The value between Russian quotes, «Бухгалтерия», or the line for the pen.
QString quotedOrPenBlank(const QString& value, int length = 16);

}  // namespace documents

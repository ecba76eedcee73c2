#pragma once

// The forms in which the personal cards and the orders print dates and amounts.

#include <QDate>
#include <QString>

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

// A person's short name as every document prints it: the surname and the initials,
// "Иванов И. И."; a part that is empty leaves neither its initial nor a blank behind
// ("Пустов П.", "Пустов").
QString surnameWithInitials(const QString& surname, const QString& name, const QString& patronymic);
// The initials before the surname, as under a signature: "П.И. Сидоров".
QString initialsWithSurname(const QString& surname, const QString& name, const QString& patronymic);

// A line for the pen where a document has nothing to print: "________________".
QString penBlank(int length = 16);
// The value, or the line for the pen when it is empty.
QString valueOrPenBlank(const QString& value, int length = 16);
// The value between Russian quotes, «Бухгалтерия», or the line for the pen.
QString quotedOrPenBlank(const QString& value, int length = 16);

}  // namespace documents

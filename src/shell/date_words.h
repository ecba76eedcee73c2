#pragma once

#include <QDate>
#include <QString>

namespace shell {

// The words Russian personnel documents write a date in. An empty date gives empty words
// and day number 0.
struct DateWords {
    QString nmes;   // month in the genitive: "января"
    QString nday;   // day as an ordinal in the neuter nominative: "двадцать пятое"
    // Year as a genitive ordinal of its last two digits, for a caller that writes the
    // thousands itself: "пятнадцатого", "двадцать первого". A year ending in 00 has no
    // ordinal of its own last digits, so there it is the whole year: "двухтысячного".
    QString nyear;
    int ppp = 0;    // day of the month, 1 to 31
    // The whole year as a genitive ordinal: "две тысячи двадцать первого",
    // "тысяча девятьсот пятнадцатого", "двухтысячного". Neither holds the word "года".
    QString yearWords;
};

DateWords mes(const QDate& dddd);

// The genitive ordinal of a number from 1 to 9999 ("двадцать первого", "двухтысячного");
// empty outside that range.
QString ordinalGenitive(int number);

}  // namespace shell

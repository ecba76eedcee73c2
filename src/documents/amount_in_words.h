#pragma once

#include <QString>

namespace documents {

// An amount of money as an order writes it out: the roubles in words and the kopecks in
// two digits, each with its word in the form its number takes ("Одна тысяча двадцать один
// рубль 05 копеек", "Ноль рублей 00 копеек"). The amount is rounded once, in kopecks; a
// negative amount begins with "Минус".
QString amountInWords(double amount);

// A whole number in words, the thousands feminine ("две тысячи"), the units in the gender
// of the noun they count: masculine for roubles, feminine for kopecks or thousands.
enum class WordGender { Masculine, Feminine };
QString numberInWords(qint64 n, WordGender gender = WordGender::Masculine);

}  // namespace documents

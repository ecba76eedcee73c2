/*
 * Builds random personal numbers whose trailing check digits are computed from the digits before
 * them.
 */
#include "identity_numbers.h"

#include <array>
#include <span>

namespace bench {

namespace {

int innCheckDigit(const QString& digits, std::span<const int> weights)
{
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i)
        sum += weights[i] * digits.at(static_cast<qsizetype>(i)).digitValue();
    // The second modulo turns a remainder of 10 into 0, so the result is a single digit. For
    // 7100000000 the first sum is 7*7 + 2*1 = 51, giving 7; the second, with that 7 included, is
    // 84, also giving 7.
    return sum % 11 % 10;
}

}  // namespace

QString personalInn(Random& random, const QString& region)
{
    static constexpr std::array<int, 10> first = {7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
    static constexpr std::array<int, 11> second = {3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
    QString inn = region + random.digits(2) + random.digits(6);
    inn += QString::number(innCheckDigit(inn, first));
    inn += QString::number(innCheckDigit(inn, second));
    return inn;
}

QString snils(Random& random)
{
    // Numbers up to 001-001-998 carry no check number; start above them.
    const QString n = QString::number(random.between(2, 9)) + random.digits(8);
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += n.at(i).digitValue() * (9 - i);
    // A sum of 201 leaves 100, which becomes 00; the largest sum, 405, leaves 1, printed as 01.
    int check = sum < 100 ? sum : sum % 101;
    if (check == 100)
        check = 0;
    return n.mid(0, 3) + QLatin1Char('-') + n.mid(3, 3) + QLatin1Char('-') + n.mid(6, 3) + QLatin1Char(' ')
           + QString::number(check).rightJustified(2, QLatin1Char('0'));
}

}  // namespace bench

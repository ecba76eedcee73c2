#include "shell/date_words.h"

#include <array>

namespace shell {

namespace {

// Index 0 is unused in every table; words are written with "е" where "ё" could stand.
const std::array<const char16_t*, 13> kMonths = {
    u"",     u"января", u"февраля", u"марта",    u"апреля",  u"мая",    u"июня",
    u"июля", u"августа", u"сентября", u"октября", u"ноября", u"декабря"};

// 1 to 19, neuter nominative and genitive.
const std::array<const char16_t*, 20> kNeuter = {
    u"",            u"первое",       u"второе",       u"третье",       u"четвертое",
    u"пятое",       u"шестое",       u"седьмое",      u"восьмое",      u"девятое",
    u"десятое",     u"одиннадцатое", u"двенадцатое",  u"тринадцатое",  u"четырнадцатое",
    u"пятнадцатое", u"шестнадцатое", u"семнадцатое",  u"восемнадцатое", u"девятнадцатое"};
const std::array<const char16_t*, 20> kGenitive = {
    u"",             u"первого",       u"второго",       u"третьего",      u"четвертого",
    u"пятого",       u"шестого",       u"седьмого",      u"восьмого",      u"девятого",
    u"десятого",     u"одиннадцатого", u"двенадцатого",  u"тринадцатого",  u"четырнадцатого",
    u"пятнадцатого", u"шестнадцатого", u"семнадцатого",  u"восемнадцатого", u"девятнадцатого"};

// Tens 2 to 9: the cardinal before a unit, the genitive ordinal when the tens end the number.
const std::array<const char16_t*, 10> kTensCardinal = {
    u"", u"", u"двадцать", u"тридцать", u"сорок", u"пятьдесят", u"шестьдесят", u"семьдесят",
    u"восемьдесят", u"девяносто"};
const std::array<const char16_t*, 10> kTensGenitive = {
    u"", u"", u"двадцатого", u"тридцатого", u"сорокового", u"пятидесятого", u"шестидесятого",
    u"семидесятого", u"восьмидесятого", u"девяностого"};

const std::array<const char16_t*, 10> kHundredsCardinal = {
    u"", u"сто", u"двести", u"триста", u"четыреста", u"пятьсот", u"шестьсот", u"семьсот",
    u"восемьсот", u"девятьсот"};
const std::array<const char16_t*, 10> kHundredsGenitive = {
    u"", u"сотого", u"двухсотого", u"трехсотого", u"четырехсотого", u"пятисотого", u"шестисотого",
    u"семисотого", u"восьмисотого", u"девятисотого"};

const std::array<const char16_t*, 10> kThousandsCardinal = {
    u"", u"тысяча", u"две тысячи", u"три тысячи", u"четыре тысячи", u"пять тысяч", u"шесть тысяч",
    u"семь тысяч", u"восемь тысяч", u"девять тысяч"};
// A round number of thousands is one word: "двухтысячного".
const std::array<const char16_t*, 10> kThousandsGenitive = {
    u"", u"тысячного", u"двухтысячного", u"трехтысячного", u"четырехтысячного", u"пятитысячного",
    u"шеститысячного", u"семитысячного", u"восьмитысячного", u"девятитысячного"};

QString word(const char16_t* text) { return QString::fromUtf16(text); }

QString joined(const QString& head, const QString& tail)
{
    if (head.isEmpty())
        return tail;
    return tail.isEmpty() ? head : head + QLatin1Char(' ') + tail;
}

QString dayWord(int day)
{
    if (day < 1 || day > 31)
        return {};
    if (day < 20)
        return word(kNeuter[static_cast<size_t>(day)]);
    const int tens = day / 10;
    const int units = day % 10;
    if (units == 0)
        return tens == 2 ? QStringLiteral("двадцатое") : QStringLiteral("тридцатое");
    return joined(word(kTensCardinal[static_cast<size_t>(tens)]), word(kNeuter[static_cast<size_t>(units)]));
}

}  // namespace

QString ordinalGenitive(int number)
{
    if (number < 1 || number > 9999)
        return {};
    const auto thousands = static_cast<size_t>(number / 1000);
    const auto hundreds = static_cast<size_t>(number / 100 % 10);
    const int rest = number % 100;
    if (rest == 0 && hundreds == 0)
        return word(kThousandsGenitive[thousands]);
    const QString thousandsText = word(kThousandsCardinal[thousands]);
    if (rest == 0)
        return joined(thousandsText, word(kHundredsGenitive[hundreds]));
    const QString head = joined(thousandsText, word(kHundredsCardinal[hundreds]));
    if (rest < 20)
        return joined(head, word(kGenitive[static_cast<size_t>(rest)]));
    const auto tens = static_cast<size_t>(rest / 10);
    const auto units = static_cast<size_t>(rest % 10);
    if (units == 0)
        return joined(head, word(kTensGenitive[tens]));
    return joined(joined(head, word(kTensCardinal[tens])), word(kGenitive[units]));
}

DateWords mes(const QDate& dddd)
{
    DateWords w;
    if (!dddd.isValid())
        return w;
    w.nmes = word(kMonths[static_cast<size_t>(dddd.month())]);
    w.ppp = dddd.day();
    w.nday = dayWord(dddd.day());
    const int year = dddd.year();
    const int lastDigits = year > 0 ? year % 100 : 0;
    w.nyear = lastDigits != 0 ? ordinalGenitive(lastDigits) : ordinalGenitive(year);
    w.yearWords = ordinalGenitive(year);
    return w;
}

}  // namespace shell

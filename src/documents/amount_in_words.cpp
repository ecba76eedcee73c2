#include "documents/amount_in_words.h"

#include "documents/count_words.h"

#include <QStringList>

#include <cmath>

namespace documents {

namespace {

const char16_t* const hundreds[] = {u"",        u"сто",      u"двести",  u"триста",    u"четыреста",
                                    u"пятьсот", u"шестьсот", u"семьсот", u"восемьсот", u"девятьсот"};
const char16_t* const tens[] = {u"",          u"",          u"двадцать",   u"тридцать",  u"сорок",
                                u"пятьдесят", u"шестьдесят", u"семьдесят", u"восемьдесят", u"девяносто"};
const char16_t* const teens[] = {u"десять",     u"одиннадцать", u"двенадцать",   u"тринадцать",
                                 u"четырнадцать", u"пятнадцать", u"шестнадцать", u"семнадцать",
                                 u"восемнадцать", u"девятнадцать"};
const char16_t* const units[] = {u"", u"один", u"два", u"три", u"четыре", u"пять", u"шесть", u"семь", u"восемь",
                                 u"девять"};

// 1 to 999 in words; nothing for 0.
void appendTriple(QStringList& words, int n, WordGender gender)
{
    if (n >= 100)
        words << QString::fromUtf16(hundreds[n / 100]);
    const int rest = n % 100;
    if (rest >= 10 && rest < 20) {
        words << QString::fromUtf16(teens[rest - 10]);
        return;
    }
    if (rest >= 20)
        words << QString::fromUtf16(tens[rest / 10]);
    const int unit = rest % 10;
    if (unit == 0)
        return;
    if (gender == WordGender::Feminine && unit == 1)
        words << QStringLiteral("одна");
    else if (gender == WordGender::Feminine && unit == 2)
        words << QStringLiteral("две");
    else
        words << QString::fromUtf16(units[unit]);
}

struct Scale {
    qint64 size;
    WordGender gender;
    const char16_t* one;
    const char16_t* few;
    const char16_t* many;
};

const Scale scales[] = {
    {1000000000000LL, WordGender::Masculine, u"триллион", u"триллиона", u"триллионов"},
    {1000000000LL, WordGender::Masculine, u"миллиард", u"миллиарда", u"миллиардов"},
    {1000000LL, WordGender::Masculine, u"миллион", u"миллиона", u"миллионов"},
    {1000LL, WordGender::Feminine, u"тысяча", u"тысячи", u"тысяч"},
};

}  // namespace

QString numberInWords(qint64 n, WordGender gender)
{
    if (n == 0)
        return QStringLiteral("ноль");
    QStringList words;
    if (n < 0) {
        words << QStringLiteral("минус");
        n = -n;
    }
    for (const Scale& scale : scales) {
        const int count = static_cast<int>((n / scale.size) % 1000);
        if (count == 0)
            continue;
        appendTriple(words, count, scale.gender);
        words << countWord(count, scale.one, scale.few, scale.many).toString();
    }
    appendTriple(words, static_cast<int>(n % 1000), gender);
    return words.join(u' ');
}

QString amountInWords(double amount)
{
    const qint64 kopecks = std::llround(std::fabs(amount) * 100);
    const qint64 roubles = kopecks / 100;
    const int cents = static_cast<int>(kopecks % 100);
    QString text = numberInWords(roubles);
    text += u' ';
    text += countWord(roubles, u"рубль", u"рубля", u"рублей");
    text += u' ';
    text += QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
    text += u' ';
    text += countWord(cents, u"копейка", u"копейки", u"копеек");
    if (amount < 0 && kopecks > 0)
        text.prepend(QStringLiteral("минус "));
    text[0] = text[0].toUpper();
    return text;
}

}  // namespace documents

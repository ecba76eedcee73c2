#include "documents/value_forms.h"

#include "documents/count_words.h"
#include "documents/employee_document_facts.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace documents {

namespace {

const std::array<const char16_t*, 12> monthsGenitive = {u"января", u"февраля", u"марта",    u"апреля",
                                                         u"мая",    u"июня",    u"июля",     u"августа",
                                                         u"сентября", u"октября", u"ноября", u"декабря"};

bool printable(const QDate& date)
{
    return date.isValid() && date.year() > 1900;
}

// The words of 1..999; `feminine` for the thousands (одна, две).
QString hundredsInWords(int n, bool feminine)
{
    static const std::array<const char16_t*, 10> hundreds = {u"",       u"сто",      u"двести",  u"триста",
                                                             u"четыреста", u"пятьсот", u"шестьсот", u"семьсот",
                                                             u"восемьсот", u"девятьсот"};
    static const std::array<const char16_t*, 10> tens = {u"",         u"",          u"двадцать",  u"тридцать",
                                                         u"сорок",    u"пятьдесят", u"шестьдесят", u"семьдесят",
                                                         u"восемьдесят", u"девяносто"};
    static const std::array<const char16_t*, 20> units = {
        u"",           u"один",        u"два",        u"три",          u"четыре",      u"пять",        u"шесть",
        u"семь",       u"восемь",      u"девять",     u"десять",       u"одиннадцать", u"двенадцать",  u"тринадцать",
        u"четырнадцать", u"пятнадцать", u"шестнадцать", u"семнадцать", u"восемнадцать", u"девятнадцать"};
    QStringList words;
    if (n / 100)
        words << QString::fromUtf16(hundreds[static_cast<size_t>(n / 100)]);
    const int rest = n % 100;
    if (rest >= 20) {
        words << QString::fromUtf16(tens[static_cast<size_t>(rest / 10)]);
        if (rest % 10)
            words << QString::fromUtf16(units[static_cast<size_t>(rest % 10)]);
    } else if (rest > 0) {
        words << QString::fromUtf16(units[static_cast<size_t>(rest)]);
    }
    if (feminine && !words.isEmpty()) {
        if (words.last() == u"один")
            words.last() = QStringLiteral("одна");
        else if (words.last() == u"два")
            words.last() = QStringLiteral("две");
    }
    return words.join(u' ');
}

}  // namespace

QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("  .  .    ");
}

QString trimmedDateText(const QDate& date)
{
    return dateText(date).trimmed();
}

QString monthGenitive(const QDate& date)
{
    return date.isValid() ? QString::fromUtf16(monthsGenitive[static_cast<size_t>(date.month() - 1)]) : QString();
}

QString dateInWords(const QDate& date)
{
    if (!printable(date))
        return {};
    return QStringLiteral("%1 %2 %3 года").arg(date.day()).arg(monthGenitive(date)).arg(date.year());
}

QString quotedDateInWords(const QDate& date)
{
    if (!printable(date))
        return {};
    return QStringLiteral("\"%1\" %2 %3 года").arg(date.day()).arg(monthGenitive(date)).arg(date.year());
}

QString yearText(const QDate& date)
{
    return printable(date) ? QString::number(date.year()) : QString();
}

QString wholeNumber(double value)
{
    return QString::number(static_cast<qint64>(std::llround(value)));
}

QString wholeRoubles(double amount)
{
    return countText(std::llround(amount), u"рубль", u"рубля", u"рублей");
}

QString amountText(double amount)
{
    const RoublesKopecks split = roublesKopecks(amount);
    return split.roubles + u',' + split.kopecks;
}

QString payText(double salary, double allowance)
{
    QString text = amountText(salary);
    if (std::llround(allowance * 100) != 0)
        text += QStringLiteral(", ") + amountText(allowance);
    return text;
}

QString amountInWords(double amount)
{
    const qint64 kopecks = std::llround(std::fabs(amount) * 100);
    qint64 roubles = kopecks / 100;
    struct Scale {
        qint64 size;
        const char16_t *one, *few, *many;
        bool feminine;
    };
    static const std::array<Scale, 3> scales = {{{1000000000, u"миллиард", u"миллиарда", u"миллиардов", false},
                                                 {1000000, u"миллион", u"миллиона", u"миллионов", false},
                                                 {1000, u"тысяча", u"тысячи", u"тысяч", true}}};
    QStringList words;
    if (amount < 0 && kopecks > 0)
        words << QStringLiteral("минус");
    if (roubles == 0)
        words << QStringLiteral("ноль");
    for (const Scale& scale : scales) {
        const int part = static_cast<int>(roubles / scale.size % 1000);
        if (roubles >= scale.size && part > 0)
            words << hundredsInWords(part, scale.feminine) << countWord(part, scale.one, scale.few, scale.many).toString();
    }
    if (const int last = static_cast<int>(roubles % 1000); last > 0)
        words << hundredsInWords(last, false);
    words << countWord(roubles, u"рубль", u"рубля", u"рублей").toString();
    const int cents = static_cast<int>(kopecks % 100);
    words << QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'))
          << countWord(cents, u"копейка", u"копейки", u"копеек").toString();
    return words.join(u' ');
}

}  // namespace documents

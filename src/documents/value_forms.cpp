/*
 * Turns dates, amounts and names into the strings the documents print; the functions keep no state
 * and read no table. Dates pass one of two gates: valid for the digit forms, valid and after 1900
 * for the worded ones. Amounts shown with kopecks go through roublesKopecks, so their rounding and
 * sign are decided in one place, and short names are built from initialOf and joined without empty
 * parts.
 */
#include "documents/value_forms.h"

#include "documents/count_words.h"
#include "documents/document_row.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace documents {

namespace {

// The order is fixed: monthGenitive takes the month number minus one as the index, so March, month
// 3, reads entry 2.
const std::array<const char16_t*, 12> monthsGenitive = {u"января", u"февраля", u"марта",    u"апреля",
                                                         u"мая",    u"июня",    u"июля",     u"августа",
                                                         u"сентября", u"октября", u"ноября", u"декабря"};

bool printable(const QDate& date)
{
    return date.isValid() && date.year() > 1900;
}

}  // namespace

QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("  .  .    ");
}

QString trimmedDateText(const QDate& date)
{
    return date.isValid() ? dateText(date) : QString();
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

QString dayCount(double days)
{
    // The test for zero comes after rounding, so 0.4 days leaves the place blank just as 0 does.
    const qint64 whole = std::llround(days);
    return whole == 0 ? QString() : QString::number(whole);
}

QString documentDate(const QVariant& value)
{
    const QDate d = value.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

RoublesKopecks roublesKopecks(double amount)
{
    // The amount becomes a whole count of kopecks before it is split, so a carry reaches the
    // roubles: 1.999 gives 200 kopecks, hence "2" and "00". The sign is dropped here and put back
    // below.
    const long long kopecks = std::llround(std::fabs(amount) * 100);
    RoublesKopecks out;
    out.roubles = QString::number(kopecks / 100);
    // Runs from the right end, so that an insertion does not shift the places still to come:
    // 1234567 gets its blanks at 4, then at 1.
    for (int at = static_cast<int>(out.roubles.size()) - 3; at > 0; at -= 3)
        out.roubles.insert(at, QChar(0x00A0));
    // Added after the grouping, so the minus is not counted as a digit, and only if something is
    // left after rounding: -0.004 prints without a sign.
    if (amount < 0 && kopecks > 0)
        out.roubles.prepend(u'-');
    out.kopecks = QStringLiteral("%1").arg(kopecks % 100, 2, 10, QLatin1Char('0'));
    return out;
}

QString wholeRoubles(double amount)
{
    return countText(std::llround(amount), u"рубль", u"рубля", u"рублей");
}

QString amountText(double amount)
{
    // The columns of the lists keep their amounts in one piece, without digit groups.
    const RoublesKopecks split = roublesKopecks(amount);
    return QString(split.roubles).remove(QChar(0x00A0)) + u',' + split.kopecks;
}

QString payText(double salary, double allowance)
{
    QString text = amountText(salary);
    // Compared in kopecks, so an allowance of 0.004 counts as none.
    if (std::llround(allowance * 100) != 0)
        text += QStringLiteral(", ") + amountText(allowance);
    return text;
}

namespace {

QString initialOf(const QString& part)
{
    const QString t = part.trimmed();
    return t.isEmpty() ? QString() : t.left(1) + u'.';
}

}  // namespace

QString surnameWithInitials(const QString& surname, const QString& name, const QString& patronymic)
{
    return joinedNonEmpty({surname, initialOf(name), initialOf(patronymic)}, u" ");
}

QString surnameWithJoinedInitials(const QString& surname, const QString& name, const QString& patronymic)
{
    // The initials are glued first and count as one part, which keeps the separator from coming
    // between them.
    return joinedNonEmpty({surname, initialOf(name) + initialOf(patronymic)}, u" ");
}

QString initialsWithSurname(const QString& surname, const QString& name, const QString& patronymic)
{
    return joinedNonEmpty({initialOf(name) + initialOf(patronymic), surname}, u" ");
}

QString penBlank(int length)
{
    return QString(length, u'_');
}

QString valueOrPenBlank(const QString& value, int length)
{
    const QString t = value.trimmed();
    return t.isEmpty() ? penBlank(length) : t;
}

QString quotedOrPenBlank(const QString& value, int length)
{
    const QString t = value.trimmed();
    return t.isEmpty() ? penBlank(length) : u'«' + t + u'»';
}

}  // namespace documents

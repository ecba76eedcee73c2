#include "register/workbook_cells.h"

#include <QByteArrayView>
#include <QStringView>
#include <QVarLengthArray>

#include <cmath>

namespace reg {

std::optional<QDate> excelSerialDay(double serial, bool system1904)
{
    if (!std::isfinite(serial))
        return std::nullopt;
    const double whole = std::floor(serial);
    if (system1904) {
        if (whole < 0 || whole > 2957003)
            return std::nullopt;
        return QDate(1904, 1, 1).addDays(static_cast<qint64>(whole));
    }
    // Excel's 1900 system counts a 29 February 1900 (serial 60); the days after it are one
    // further from 31 December 1899 than the calendar says.
    if (whole < 1 || whole == 60 || whole > 2958465)
        return std::nullopt;
    const qint64 days = static_cast<qint64>(whole);
    return days < 60 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
}

namespace {

// Reads the ASCII digits of `t` from `at` on, at least `least` and at most `most` of them.
bool digits(QStringView t, qsizetype* at, int least, int most, int* value)
{
    int n = 0;
    *value = 0;
    while (*at < t.size() && n < most && t[*at] >= u'0' && t[*at] <= u'9') {
        *value = *value * 10 + (t[*at].unicode() - u'0');
        ++*at;
        ++n;
    }
    return n >= least;
}

bool takes(QStringView t, qsizetype* at, char16_t c)
{
    if (*at >= t.size() || t[*at] != c)
        return false;
    ++*at;
    return true;
}

// 'd.m.yyyy' with one or two digits of day and month: the day, or nothing for another text.
std::optional<QDate> russianDay(QStringView t)
{
    qsizetype at = 0;
    int d = 0, m = 0, y = 0;
    if (digits(t, &at, 1, 2, &d) && takes(t, &at, u'.') && digits(t, &at, 1, 2, &m) && takes(t, &at, u'.')
        && digits(t, &at, 4, 4, &y) && at == t.size())
        return QDate(y, m, d);
    return std::nullopt;
}

// 'yyyy-mm-dd', a time 'hh:mm', 'hh:mm:ss' or 'hh:mm:ss.f…' after a blank or a T allowed.
std::optional<QDate> isoDay(QStringView t)
{
    qsizetype at = 0;
    int d = 0, m = 0, y = 0, unused = 0;
    if (!digits(t, &at, 4, 4, &y) || !takes(t, &at, u'-') || !digits(t, &at, 2, 2, &m) || !takes(t, &at, u'-')
        || !digits(t, &at, 2, 2, &d))
        return std::nullopt;
    if (at < t.size()) {
        if (!takes(t, &at, u' ') && !takes(t, &at, u'T'))
            return std::nullopt;
        if (!digits(t, &at, 2, 2, &unused) || !takes(t, &at, u':') || !digits(t, &at, 2, 2, &unused))
            return std::nullopt;
        if (takes(t, &at, u':')) {
            if (!digits(t, &at, 2, 2, &unused))
                return std::nullopt;
            if (takes(t, &at, u'.') && !digits(t, &at, 1, int(t.size()), &unused))
                return std::nullopt;
        }
        if (at != t.size())
            return std::nullopt;
    }
    return QDate(y, m, d);
}

}  // namespace

std::optional<QDate> readDateCell(const QString& text)
{
    // Read by hand: a sheet of twenty thousand rows has a date cell in nineteen columns.
    const QStringView t = QStringView(text).trimmed();
    if (t.isEmpty())
        return QDate();
    std::optional<QDate> day = russianDay(t);
    if (!day)
        day = isoDay(t);
    if (!day || !day->isValid())
        return std::nullopt;
    return day;
}

std::optional<double> readNumberCell(const QString& text)
{
    // The blanks between digit groups left out, a comma read as the point; then a sign, the
    // digits and one point, read by hand: a sheet has a number in eleven columns.
    const QStringView t = QStringView(text).trimmed();
    QVarLengthArray<char, 32> plain;
    for (const QChar ch : t) {
        const char16_t c = ch.unicode();
        if (c == u' ' || c == 0x00A0 || c == 0x202F)
            continue;
        if (c > 0x7F)
            return std::nullopt;
        plain.push_back(c == u',' ? '.' : static_cast<char>(c));
    }
    if (plain.isEmpty())
        return 0.0;
    qsizetype at = plain[0] == '-' || plain[0] == '+' ? 1 : 0;
    qsizetype whole = 0, fraction = 0;
    while (at < plain.size() && plain[at] >= '0' && plain[at] <= '9')
        ++at, ++whole;
    if (at < plain.size() && plain[at] == '.') {
        ++at;
        while (at < plain.size() && plain[at] >= '0' && plain[at] <= '9')
            ++at, ++fraction;
    }
    if (at != plain.size() || (whole == 0 && fraction == 0))
        return std::nullopt;
    return QByteArrayView(plain.constData(), plain.size()).toDouble();
}

QString readSexCell(const QString& text)
{
    return text.trimmed().startsWith(u"ж", Qt::CaseInsensitive) ? QStringLiteral("жен") : QStringLiteral("муж");
}

QString readUnionCell(const QString& text)
{
    return text.trimmed().startsWith(u"да", Qt::CaseInsensitive) ? QStringLiteral("да") : QStringLiteral("нет");
}

}  // namespace reg

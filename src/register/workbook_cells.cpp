#include "register/workbook_cells.h"

#include <QRegularExpression>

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

std::optional<QDate> readDateCell(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDate();
    static const QRegularExpression russian(QStringLiteral(R"(^(\d{1,2})\.(\d{1,2})\.(\d{4})$)"));
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:[ T]\d{2}:\d{2}(?::\d{2}(?:\.\d+)?)?)?$)"));
    QDate day;
    if (const auto m = russian.match(t); m.hasMatch())
        day = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (const auto i = iso.match(t); i.hasMatch())
        day = QDate(i.captured(1).toInt(), i.captured(2).toInt(), i.captured(3).toInt());
    if (!day.isValid())
        return std::nullopt;
    return day;
}

std::optional<double> readNumberCell(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    t.remove(QChar(0x202F));
    if (t.isEmpty())
        return 0.0;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression plain(QStringLiteral(R"(^[-+]?(\d+\.?\d*|\.\d+)$)"));
    if (!plain.match(t).hasMatch())
        return std::nullopt;
    return t.toDouble();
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

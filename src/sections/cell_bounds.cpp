#include "sections/cell_bounds.h"

#include "data/work/values.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace sections {

namespace {

QString spaced(double n) { return QLocale(QLocale::Russian).toString(n, 'f', 0); }

}  // namespace

std::optional<QString> outOfBounds(const data::ColumnDef& column, const SectionColumn& cell, const QVariant& value)
{
    const QString name = cell.caption.simplified();
    switch (cell.kind) {
    case ValueKind::Date: {
        const QDate date = value.toDate();
        if (date.isValid() && (date.year() < kFirstYear || date.year() > kLastYear))
            return QStringLiteral("Неверная дата в поле «%1»: допустимы даты с 01.01.%2 по 31.12.%3.")
                .arg(name)
                .arg(kFirstYear)
                .arg(kLastYear);
        return std::nullopt;
    }
    case ValueKind::Number:
    case ValueKind::Whole: {
        const double n = value.toDouble();
        // What the column holds: its digits before the point; a whole one, what the program
        // counts (days, places) in 32 bits.
        const double most = column.kind == data::ColumnKind::Number
                                ? std::pow(10.0, data::numberPrecision(column) - column.scale) - 1
                                : 2147483647.0;
        if (!std::isfinite(n) || n < 0 || n > most)
            return QStringLiteral("Неверное число в поле «%1»: допустимо от 0 до %2.").arg(name, spaced(most));
        return std::nullopt;
    }
    case ValueKind::Text:
    case ValueKind::Pick:
    case ValueKind::Memo: {
        // What every write refuses, said with the cell's caption rather than the column's name.
        const QString refusal = data::valueRefusal(column, value, name);
        if (refusal.isEmpty())
            return std::nullopt;
        return refusal;
    }
    case ValueKind::Check: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> daysOutOfBounds(const QString& caption, const QVariant& value, qint64 most)
{
    const double n = value.toDouble();
    if (!std::isfinite(n) || n < 0 || n > static_cast<double>(most))
        return QStringLiteral("Неверное число в поле «%1»: допустимо от 0 до %2 дней.")
            .arg(caption.simplified())
            .arg(most);
    return std::nullopt;
}

}  // namespace sections

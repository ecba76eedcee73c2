#include "documents/document_row.h"

#include "data/work/work_table.h"
#include "documents/value_forms.h"

#include <QVariant>

#include <algorithm>

namespace documents {

QString DocumentRow::text(QStringView field) const
{
    return table_.valueAt(recno_, field).toString().trimmed();
}

QString DocumentRow::date(QStringView field) const
{
    return documentDate(table_.valueAt(recno_, field));
}

QString joinedNonEmpty(const QStringList& parts, QStringView separator)
{
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(separator);
}

QString orderReference(const QString& number, const QString& date)
{
    // The picture of an empty date, "  .  .    ", is no date.
    const bool dated = std::any_of(date.cbegin(), date.cend(), [](QChar c) { return c.isDigit(); });
    return joinedNonEmpty({number, dated ? date : QString()}, u", ");
}

QString groundWithArticle(const QString& ground, const QString& article)
{
    QString g = ground.trimmed();
    while (g.endsWith(u','))
        g.chop(1);
    return joinedNonEmpty({g, article}, u", ");
}

QString datedNumber(const QString& date, const QString& number)
{
    return joinedNonEmpty({date.isEmpty() ? QString() : QStringLiteral("от ") + date,
                           number.isEmpty() ? QString() : QStringLiteral("№ ") + number},
                          u" ");
}

}  // namespace documents

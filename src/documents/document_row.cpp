#include "documents/document_row.h"

#include "data/work_table.h"
#include "documents/employee_document_facts.h"

#include <QVariant>

namespace documents {

QString DocumentRow::text(QStringView field) const
{
    return table_.valueAt(recno_, field).toString().trimmed();
}

QString DocumentRow::date(QStringView field) const
{
    return documentDate(table_.valueAt(recno_, field));
}

QString DocumentRow::address(QStringView index, QStringView city, QStringView street, QStringView house,
                             QStringView building, QStringView flat) const
{
    const auto labelled = [this](const QString& label, QStringView field) {
        const QString value = text(field);
        return value.isEmpty() ? QString() : label + value;
    };
    return joinedNonEmpty({text(index), text(city), text(street), labelled(QStringLiteral("д. "), house),
                           labelled(QStringLiteral("корп. "), building), labelled(QStringLiteral("кв. "), flat)},
                          u", ");
}

QString joinedNonEmpty(const QStringList& parts, QStringView separator)
{
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(separator);
}

}  // namespace documents

// A value an archive's check refuses, told with the row it lies in, alike on every server.

#include "data/archive/restore_steps.h"

#include "data/tables/schema.h"

#include <algorithm>

namespace data::restore_detail {

QString RefusedValue::told() const
{
    return row.isEmpty() ? fault : fault + QStringLiteral(", ") + row;
}

QString rowNamed(const TableDef& table, const std::optional<QByteArray>& key, qint64 number)
{
    // A key is shown when it is a short line of text: one the check refused is named by its place.
    const bool shown = key && !key->isEmpty() && key->size() <= 40 && QString::fromUtf8(*key).toUtf8() == *key
                       && std::none_of(key->begin(), key->end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (table.key && shown)
        return QStringLiteral("в строке %1 = %2").arg(QString::fromLatin1(table.key), QString::fromUtf8(*key));
    if (number > 0)
        return QStringLiteral("в строке № %1").arg(number);
    return {};
}

}  // namespace data::restore_detail

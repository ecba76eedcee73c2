/*
 * Describes the files of scan tables and adds a scan row together with its file. The row goes in
 * first, because the stored name needs a number found through the new row's key; the callback then
 * works out that number and writes the name, bytes and number to the row. Once that has succeeded,
 * the cache is cleared of any copy under the same name and the new key is returned.
 */
#include "card/scan_rows.h"

#include "data/connection/dialect.h"
#include "data/core/stored_name.h"
#include "data/rows/file_store.h"
#include "data/rows/section_rows.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"

namespace card {

sections::RowFileKind scanFileKind(const QString& table)
{
    // The lambda holds its own copy of the table name, so the returned kind does not depend on the
    // caller's string.
    sections::RowFileKind k(table, QStringLiteral("nono"), QStringLiteral("pdf"),
                            QStringLiteral("добавление файла в таблицу ") + table,
                            [table](qint64 key, const QString& name) { return data::identityScanFile(table, key, name); });
    k.pickCaption = QStringLiteral("Выберите файл");
    k.taken = sections::FilesTaken::NoPrograms;
    k.scanAllowed = true;
    return k;
}

data::Result<qint64> addScanRow(data::Database& db, data::FileStore& store, const sections::RowFileKind& kind,
                                qint64 employee, QChar letter, const QString& name, const sections::NewFile& file)
{
    const data::TableDef& table = data::declaredTable(kind.table);
    // The row starts with an empty `pdf` and a zero `dopn`; the callback below fills in both.
    const data::SectionRow row{&table, employee, 0,
                               {{QStringLiteral("nam"), name.trimmed()},
                                {QStringLiteral("pdf"), QString()},
                                {QStringLiteral("dopn"), 0},
                                {QStringLiteral("kl"), 0},
                                {QStringLiteral("vibb"), 0}}};
    // Declared outside the callback, which sets it, because the cache step after the insert needs
    // it too.
    QString storedName;
    const auto q = [](const QString& identifier) { return data::Dialect::quote(identifier); };
    const auto added = data::addSectionRow(
        db, row, nullptr, [&](data::Connection& c, const data::SectionRowNumbers& numbers) -> data::Status {
            // Finds the highest `dopn` among the employee's other rows; the row just added is left
            // out by its key.
            auto last = data::select(c, kind.purpose,
                                     QStringLiteral("SELECT MAX(") + q(QStringLiteral("dopn")) + QStringLiteral(") AS ")
                                         + q(QStringLiteral("last")) + QStringLiteral(" FROM ") + q(kind.table)
                                         + QStringLiteral(" WHERE ") + q(QStringLiteral("nn")) + QStringLiteral(" = ? AND ")
                                         + q(kind.keyField) + QStringLiteral(" <> ?"),
                                     {employee, numbers.key});
            if (!last.ok())
                return last.status;
            last.value->first();
            // `MAX` over no rows yields NULL, which converts to 0, so the first file gets number
            // 1. With 1 and 4 present the next is 5; the gap is not filled.
            const qint64 fileNumber = (last.value->eof() ? 0 : last.value->value(u"last").toLongLong()) + 1;
            storedName = data::scanStoredName(employee, letter, fileNumber, file.extensionSource);
            // The number is written along with the file, so the next `MAX` query counts this row.
            return sections::writeRowFile(c, store, kind, numbers.key, QString(), storedName, &file.bytes,
                                          {{QStringLiteral("dopn"), fileNumber}});
        });
    if (!added.ok())
        return added.status;
    // A copy left in the cache by an earlier file of the same name is not this file.
    store.removeCached(kind.storedFile(added.value.key, storedName));
    return added.value.key;
}

}  // namespace card

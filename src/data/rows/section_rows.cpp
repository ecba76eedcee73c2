/*
 * Adds and deletes one employee's rows in a section table, keeping the server and an optional
 * working table in step. addSectionRow draws the key, then inside one transaction insertSectionRow
 * locks the employee, works out the next nn1 and inserts, and the working row is appended last.
 * The server row and the working row are both built by rowValues, so they carry the same values.
 * Callers with a larger transaction of their own run the three steps in that same order.
 */
#include "data/rows/section_rows.h"

#include "data/connection/dialect.h"
#include "data/rows/counter.h"
#include "data/rows/one_transaction.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"

#include <stdexcept>

namespace data {

namespace {

const TableDef& sectionTable(const SectionRow& row)
{
    // A null table is tested first, so the later tests can read through the pointer.
    if (!row.table || !row.table->key || !row.table->counter || !row.table->column(u"nn") || !row.table->column(u"nn1"))
        throw std::invalid_argument("a section row needs a table with nn, nn1, a row key and its counter");
    return *row.table;
}

QString keyField(const TableDef& table) { return fieldName(*table.column(QString::fromLatin1(table.key))); }

// Every value the server row gets.
FieldValues rowValues(const SectionRow& row, const SectionRowNumbers& numbers)
{
    const TableDef& table = sectionTable(row);
    // Works on a copy of the caller's values; the assignments below replace any nn, nn1, key or
    // nfil the caller put there.
    FieldValues out = row.values;
    out[QStringLiteral("nn")] = row.employee;
    out[QStringLiteral("nn1")] = numbers.ordinal;
    out[keyField(table)] = numbers.key;
    if (table.column(u"nfil"))
        out[QStringLiteral("nfil")] = row.organisation;
    return out;
}

// The employee's largest nn1 on the server, 0 before the first row.
Result<int> largestOrdinal(Connection& c, const TableDef& table, qint64 employee, const QString& purpose)
{
    const auto q = [](const char* identifier) { return Dialect::quote(QString::fromLatin1(identifier)); };
    auto last = select(c, purpose,
                       QStringLiteral("SELECT MAX(") + q("nn1") + QStringLiteral(") AS ") + q("last") + QStringLiteral(" FROM ")
                           + q(table.name) + QStringLiteral(" WHERE ") + q("nn") + QStringLiteral(" = ?"),
                       {employee});
    if (!last.ok())
        return last.status;
    last.value->first();
    // MAX over no rows gives one row holding NULL, which converts to 0 just as an empty result
    // does. Gaps are not refilled: with nn1 of 1, 2 and 5 this gives 5, and the next row gets 6.
    return static_cast<int>(last.value->eof() ? 0 : last.value->value(u"last").toLongLong());
}

// Holds the employee's row until the transaction ends, so that another workstation cannot
// delete the employee under the new row; a row already deleted is told as such. A history
// snapshot is no employee to add rows for.
Status lockEmployee(Connection& c, qint64 employee, const QString& purpose)
{
    const auto q = [](const char* identifier) { return Dialect::quote(QString::fromLatin1(identifier)); };
    const QString condition = q("nfam") + QStringLiteral(" = ? AND ") + q("his") + QStringLiteral(" = 0");
    if (Status s = c.dialect().lockRows(c, purpose, QStringLiteral("vade"), condition, {employee}); !s)
        return s;
    // The lock's status does not say whether a row matched, so the same condition is counted.
    // Counting after the lock keeps the answer true until the transaction ends.
    auto found = select(c, purpose,
                        QStringLiteral("SELECT COUNT(*) AS ") + q("n") + QStringLiteral(" FROM ") + q("vade")
                            + QStringLiteral(" WHERE ") + condition,
                        {employee});
    if (!found.ok())
        return found.status;
    found.value->first();
    if (found.value->eof() || found.value->value(u"n").toLongLong() == 0)
        return Status::rowGone(purpose);
    return {};
}

}  // namespace

Result<qint64> drawSectionKey(Connection& c, const TableDef& table)
{
    // Tested here as well because a caller may draw a key without passing through sectionTable.
    if (!table.counter)
        throw std::invalid_argument("table " + std::string(table.name) + " has no key counter");
    return drawNumber(c, QString::fromLatin1(table.counter));
}

Result<int> insertSectionRow(Connection& c, const SectionRow& row, qint64 key)
{
    const TableDef& table = sectionTable(row);
    const QString purpose = QStringLiteral("добавление записи (") + QString::fromLatin1(table.name) + QLatin1Char(')');
    // Comes before the numbering, so a deleted employee or a snapshot ends the work with nothing
    // inserted.
    if (Status s = lockEmployee(c, row.employee, purpose); !s)
        return s;
    auto last = largestOrdinal(c, table, row.employee, purpose);
    if (!last.ok())
        return last;
    const SectionRowNumbers numbers{key, last.value + 1};
    if (Status s = insertRow(c, table, rowValues(row, numbers)); !s)
        return s;
    return numbers.ordinal;
}

int appendSectionRow(WorkTable& rows, const SectionRow& row, const SectionRowNumbers& numbers)
{
    return rows.append(rowValues(row, numbers));
}

Result<SectionRowNumbers> addSectionRow(Database& db, const SectionRow& row, WorkTable* rows,
                                        const SectionFollowUp& followUp)
{
    // Checked before the draw, so a wrongly declared table throws without using up a number of the
    // counter.
    const TableDef& table = sectionTable(row);
    Connection c = db.connect();
    auto key = drawSectionKey(c, table);
    if (!key.ok())
        return key.status;
    auto added = inOneTransaction(c, QStringLiteral("добавление записи (") + QString::fromLatin1(table.name) + QLatin1Char(')'),
                                  [&](Connection& open) -> Result<SectionRowNumbers> {
                                      auto ordinal = insertSectionRow(open, row, key.value);
                                      if (!ordinal.ok())
                                          return ordinal.status;
                                      const SectionRowNumbers numbers{key.value, ordinal.value};
                                      // An empty std::function throws when called, hence the test.
                                      // A failure returned from the follow-up makes the whole
                                      // transaction fail, taking the INSERT with it.
                                      if (followUp)
                                          if (Status s = followUp(open, numbers); !s)
                                              return s;
                                      return numbers;
                                  });
    if (added.ok() && rows)
        appendSectionRow(*rows, row, added.value);
    return added;
}

Status deleteSectionRow(Database& db, const TableDef& table, const QVariant& key, const SectionRowRemoval& first)
{
    if (!first)
        return deleteRow(db, table, key);
    return inOneTransaction(db, QStringLiteral("удаление записи"), [&](Connection& c) {
        if (Status s = first(c); !s.ok())
            return s;
        // This status decides the transaction: if the row is already gone, the writes made by
        // first are undone too.
        return deleteRow(c, table, key);
    });
}

}  // namespace data

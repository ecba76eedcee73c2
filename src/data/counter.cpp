/*
 * Draws the next number from a counter table, where pn holds the last number given and pn1 marks
 * the row as usable when it is 1. drawNumber() reads the row inside a transaction, repairs or
 * creates it where needed, stores pn + 1 and commits. The caller gets the number only after the
 * commit has succeeded.
 */
#include "data/counter.h"

#include "data/dialect.h"
#include "data/schema.h"
#include "data/statements.h"

namespace data {

namespace {

struct CounterRow {
    bool present = false;
    qint64 pn = 0;
    qint64 pn1 = 0;
};

// An empty table is a success with `present` false and both numbers 0, so callers test ok() for a
// failed read and `present` for a missing row.
Result<CounterRow> readFirstRow(Connection& c, const QString& table, const QString& purpose)
{
    Result<CounterRow> out;
    auto rows = select(c, purpose, QStringLiteral("SELECT ") + Dialect::quote(QStringLiteral("pn")) + QStringLiteral(", ")
                                        + Dialect::quote(QStringLiteral("pn1")) + QStringLiteral(" FROM ") + table);
    if (!rows.ok()) {
        out.status = rows.status;
        return out;
    }
    WorkTable& t = *rows.value;
    t.first();
    if (!t.eof()) {
        out.value.present = true;
        out.value.pn = t.value(QStringLiteral("pn")).toLongLong();
        out.value.pn1 = t.value(QStringLiteral("pn1")).toLongLong();
    }
    return out;
}

}  // namespace

Result<qint64> drawNumber(Connection& c, const QString& counter)
{
    Result<qint64> out;
    const QString purpose = QStringLiteral("номер из счетчика ") + counter;
    const QString table = Dialect::quote(counter);
    const QString pn = Dialect::quote(QStringLiteral("pn"));
    const QString pn1 = Dialect::quote(QStringLiteral("pn1"));

    // A name that is not declared as a counter table is refused before any statement runs.
    const TableDef* declared = findTable(counter);
    if (!declared || !declared->counterTable) {
        out.status = Status::failure(purpose, QStringLiteral("счетчик не описан в схеме базы"));
        return out;
    }

    // Reading pn and writing it back belong to one transaction; every early return below leaves it
    // uncommitted.
    Transaction tx(c);
    if (Status s = tx.beginCounterDraw(counter); !s) {
        out.status = s;
        return out;
    }
    auto row = readFirstRow(c, table, purpose);
    if (!row.ok()) {
        out.status = row.status;
        return out;
    }
    // `present` is tested too, since an empty table also reads as pn1 = 0.
    if (row.value.present && row.value.pn1 == 0) {
        // A row marked 0 is repaired before use.
        if (Status s = exec(c, purpose, QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + pn1 + QStringLiteral(" = 1")); !s) {
            out.status = s;
            return out;
        }
        // Read again, or the next test would still see the old 0 and insert a second row.
        row = readFirstRow(c, table, purpose);
        if (!row.ok()) {
            out.status = row.status;
            return out;
        }
    }
    // An empty table arrives here with pn1 at 0. The new row starts at pn = 0, so the first number
    // drawn is 1.
    if (row.value.pn1 != 1) {
        if (Status s = exec(c, purpose, QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + pn + QStringLiteral(", ")
                                            + pn1 + QStringLiteral(") VALUES (0, 1)"));
            !s) {
            out.status = s;
            return out;
        }
        row = readFirstRow(c, table, purpose);
        if (!row.ok()) {
            out.status = row.status;
            return out;
        }
    }
    // With 41 stored, 42 is written back and returned.
    const qint64 next = row.value.pn + 1;
    if (Status s = exec(c, purpose,
                        QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + pn + QStringLiteral(" = ?, ") + pn1
                            + QStringLiteral(" = 1 WHERE ") + pn1 + QStringLiteral(" = 1"),
                        {next});
        !s) {
        out.status = s;
        return out;
    }
    // If the commit fails, the result carries the failure and its value stays 0.
    if (Status s = tx.commit(purpose); !s) {
        out.status = s;
        return out;
    }
    out.value = next;
    return out;
}

// For callers without a connection: one is taken for this single draw.
Result<qint64> drawNumber(Database& db, const QString& counter)
{
    Connection c = db.connect();
    return drawNumber(c, counter);
}

}  // namespace data

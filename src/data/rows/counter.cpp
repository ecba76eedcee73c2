#include "data/rows/counter.h"

#include "data/connection/dialect.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"

#include <algorithm>

namespace data {

namespace {

QString purposeOf(const QString& counter)
{
    return QStringLiteral("выдача следующего номера (") + counter + QLatin1Char(')');
}

struct CounterState {
    bool present = false;
    bool needsRepair = false;  // a row whose mark is not 1
    qint64 last = 0;           // the largest number any row holds
};

Result<CounterState> readState(Connection& c, const QString& table, const QString& purpose)
{
    auto rows = select(c, purpose, QStringLiteral("SELECT ") + Dialect::quote(QStringLiteral("pn")) + QStringLiteral(", ")
                                       + Dialect::quote(QStringLiteral("pn1")) + QStringLiteral(" FROM ") + table);
    if (!rows.ok())
        return rows.status;
    Result<CounterState> out;
    const WorkTable& t = *rows.value;
    for (const int recno : t.view()) {
        const QVariant mark = t.valueAt(recno, 1);
        out.value.needsRepair = out.value.needsRepair || mark.isNull() || mark.toLongLong() != 1;
        // A table that an earlier fault left with several rows goes on after the largest
        // number of any of them, so no number it issued comes round again.
        const qint64 pn = t.valueAt(recno, 0).toLongLong();
        out.value.last = out.value.present ? std::max(out.value.last, pn) : pn;
        out.value.present = true;
    }
    return out;
}

Status checkRequest(Connection& c, const QString& counter, int count)
{
    const QString purpose = purposeOf(counter);
    const TableDef* declared = findTable(counter);
    if (!declared || !declared->counterTable)
        return Status::failure(purpose, QStringLiteral("счетчик не описан в схеме базы"));
    if (count < 1)
        return Status::failure(purpose, QStringLiteral("не указано, сколько номеров нужно"));
    if (!c.isOpen())
        return Status::failure(purpose, c.error());
    return {};
}

// The protocol's steps, on a counter the transaction holds locked.
Result<qint64> advance(Connection& c, const QString& counter, int count)
{
    const QString purpose = purposeOf(counter);
    const QString table = Dialect::quote(counter);
    const QString pn = Dialect::quote(QStringLiteral("pn"));
    const QString pn1 = Dialect::quote(QStringLiteral("pn1"));

    auto state = readState(c, table, purpose);
    if (!state.ok())
        return state.status;
    if (!state.value.present) {
        if (Status s = exec(c, purpose, QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + pn + QStringLiteral(", ")
                                            + pn1 + QStringLiteral(") VALUES (0, 1)"));
            !s)
            return s;
    } else if (state.value.needsRepair) {
        if (Status s = exec(c, purpose, QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + pn1 + QStringLiteral(" = 1")); !s)
            return s;
    }
    if (Status s = exec(c, purpose,
                        QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + pn + QStringLiteral(" = ?, ") + pn1
                            + QStringLiteral(" = 1 WHERE ") + pn1 + QStringLiteral(" = 1"),
                        {state.value.last + count});
        !s)
        return s;
    return state.value.last + 1;
}

}  // namespace

Result<qint64> reserveNumbers(Connection& c, const QString& counter, int count)
{
    if (Status s = checkRequest(c, counter, count); !s)
        return s;
    if (Status s = c.dialect().lockCounter(c, counter); !s)
        return s;
    return advance(c, counter, count);
}

// One draw in a transaction of its own.
Result<qint64> drawOnce(Connection& c, const QString& counter)
{
    Transaction tx(c);
    if (Status s = tx.beginCounterDraw(counter); !s)
        return s;
    auto drawn = advance(c, counter, 1);
    if (!drawn.ok())
        return drawn;
    if (Status s = tx.commit(purposeOf(counter)); !s)
        return s;
    return drawn;
}

Result<qint64> drawNumber(Connection& c, const QString& counter)
{
    if (Status s = checkRequest(c, counter, 1); !s)
        return s;
    // The draw holds the counter for a moment only: a workstation that waited the whole busy
    // wait behind others' draws (a loaded machine) tries once more before it gives up.
    Result<qint64> drawn = drawOnce(c, counter);
    if (!drawn.ok() && drawn.status.busy())
        drawn = drawOnce(c, counter);
    return drawn;
}

Result<qint64> drawNumber(Database& db, const QString& counter)
{
    Connection c = db.connect();
    return drawNumber(c, counter);
}

}  // namespace data

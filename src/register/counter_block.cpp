#include "register/counter_block.h"

#include "data/dialect.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/work_table.h"

namespace reg {

namespace {

struct Row {
    bool present = false;
    qint64 pn = 0;
    qint64 pn1 = 0;
};

// The first row of the counter, or with `live` its row marked 1.
data::Result<Row> firstRow(data::Connection& c, const QString& table, const QString& purpose, bool live = false)
{
    data::Result<Row> out;
    auto rows = data::select(c, purpose,
                             QStringLiteral("SELECT \"pn\", \"pn1\" FROM ") + table
                                 + (live ? QStringLiteral(" WHERE \"pn1\" = 1") : QString()));
    if (!rows.ok()) {
        out.status = rows.status;
        return out;
    }
    data::WorkTable& t = *rows.value;
    t.first();
    if (!t.eof()) {
        out.value.present = true;
        out.value.pn = t.value(QStringLiteral("pn")).toLongLong();
        out.value.pn1 = t.value(QStringLiteral("pn1")).toLongLong();
    }
    return out;
}

}  // namespace

data::Result<qint64> reserveNumbers(data::Connection& c, const QString& counter, int count)
{
    data::Result<qint64> out;
    const QString purpose = QStringLiteral("номера из счетчика ") + counter;
    const data::TableDef* declared = data::findTable(counter);
    if (!declared || !declared->counterTable || count < 1) {
        out.status = data::Status::failure(purpose, QStringLiteral("счетчик не описан в схеме базы"));
        return out;
    }
    const QString table = data::Dialect::quote(counter);

    auto row = firstRow(c, table, purpose);
    if (!row.ok()) {
        out.status = row.status;
        return out;
    }
    data::Status prepared;
    if (row.value.present && row.value.pn1 == 0)
        prepared = data::exec(c, purpose, QStringLiteral("UPDATE ") + table + QStringLiteral(" SET \"pn1\" = 1"));
    else if (!row.value.present)
        prepared = data::exec(c, purpose, QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (\"pn\", \"pn1\") VALUES (0, 1)"));
    if (!prepared) {
        out.status = prepared;
        return out;
    }
    // One statement adds to the stored number, so it reads and writes under the row's lock.
    // Without a live row it reaches none: the reading after it says so.
    if (auto s = data::exec(c, purpose,
                            QStringLiteral("UPDATE ") + table + QStringLiteral(" SET \"pn\" = \"pn\" + ? WHERE \"pn1\" = 1"),
                            {count}, data::ZeroRows::Allowed);
        !s) {
        out.status = s;
        return out;
    }
    row = firstRow(c, table, purpose, true);
    if (!row.ok()) {
        out.status = row.status;
        return out;
    }
    if (!row.value.present) {
        out.status = data::Status::failure(purpose, QStringLiteral("в счетчике нет действующей строки"));
        return out;
    }
    out.value = row.value.pn - count + 1;
    return out;
}

}  // namespace reg

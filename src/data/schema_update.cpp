/*
 * Brings a database up to the schema declared in code, or renders that schema as text. The update
 * runs over one connection in a fixed order: tables and columns first, then the rows of one-row
 * tables, then a first organisation. The set of tables created in this run links the phases, since
 * the starting settings and the organisation go only into new tables. The first failing step ends
 * the run with its status; the steps before it stay listed in the result.
 */
#include "data/schema_update.h"

#include "data/connection.h"
#include "data/counter.h"
#include "data/dialect.h"
#include "data/schema.h"
#include "data/statements.h"

#include <QSet>

namespace data {

namespace {

// The count is meaningful only when the status is ok: on a failed query the error is passed on and
// the caller must not take the value for an empty table.
Result<qint64> countRows(Connection& c, const TableDef& t)
{
    Result<qint64> out;
    auto rows = select(c, QStringLiteral("проверка таблицы ") + QString::fromLatin1(t.name),
                       QStringLiteral("SELECT COUNT(*) FROM ") + Dialect::quote(QString::fromLatin1(t.name)));
    if (!rows.ok()) {
        out.status = rows.status;
        return out;
    }
    out.value = rows.value->eof() ? 0 : rows.value->valueAt(rows.value->recno(), 0).toLongLong();
    return out;
}

// The first organisation of a new database; the HR officer fills in its requisites.
Status seedOrganisation(Connection& c)
{
    const TableDef& chbas = *findTable(QStringLiteral("chbas"));
    const TableDef& chtek = *findTable(QStringLiteral("chtek"));
    // The key comes from the counter that the declaration of chbas names. It is drawn before
    // either insert, so a failure here leaves both tables without a row.
    auto key = drawNumber(c, QString::fromLatin1(chbas.counter));
    if (!key.ok())
        return key.status;
    const QString name = QStringLiteral("Организация");
    if (Status s = insertRow(c, chbas, {{QStringLiteral("nono"), key.value}, {QStringLiteral("nn"), 1},
                                        {QStringLiteral("nam"), name}, {QStringLiteral("fulnam"), name}});
        !s)
        return s;
    // The chtek row repeats the nn of 1 and both names given to chbas, but carries no nono.
    return insertRow(c, chtek, {{QStringLiteral("nn"), 1}, {QStringLiteral("nam"), name}, {QStringLiteral("fulnam"), name}});
}

}  // namespace

Result<QStringList> obnovlenie(Database& db)
{
    Result<QStringList> out;
    Connection c = db.connect();
    if (!c.isOpen()) {
        out.status = Status::failure(QStringLiteral("обновление структуры базы"), c.error());
        return out;
    }
    const Dialect& dialect = c.dialect();
    const QStringList present = dialect.existingTables(c);
    // Names are compared exactly, letter case included, with those in the declaration.
    const QSet<QString> existing(present.begin(), present.end());
    QSet<QString> created;

    for (const TableDef& t : allTables()) {
        const QString name = QString::fromLatin1(t.name);
        if (!existing.contains(name)) {
            if (Status s = exec(c, QStringLiteral("создание таблицы ") + name, dialect.createTable(t)); !s) {
                out.status = s;
                return out;
            }
            created.insert(name);
            out.value << QStringLiteral("создана таблица ") + name;
            // A table just created already has every declared column, so the column check is only
            // for tables that were there before.
            continue;
        }
        const QStringList columns = dialect.existingColumns(c, name);
        const QSet<QString> have(columns.begin(), columns.end());
        // Only names are compared: a column present with another type stays as it is, and columns
        // the schema does not declare are left alone.
        for (const ColumnDef& col : t.columns) {
            const QString cname = QString::fromLatin1(col.name);
            if (have.contains(cname))
                continue;
            if (Status s = exec(c, QStringLiteral("добавление столбца ") + name + QLatin1Char('.') + cname,
                                dialect.addColumn(t, col));
                !s) {
                out.status = s;
                return out;
            }
            out.value << QStringLiteral("добавлен столбец ") + name + QLatin1Char('.') + cname;
        }
    }

    // One-row tables are updated without a condition: without their row every such
    // update would be lost.
    for (const TableDef& t : allTables()) {
        if (!t.singleRow)
            continue;
        auto n = countRows(c, t);
        if (!n.ok()) {
            out.status = n.status;
            return out;
        }
        if (n.value > 0)
            continue;
        const QString name = QString::fromLatin1(t.name);
        FieldValues values;
        if (name == QLatin1String("nast") && created.contains(name)) {
            // A new database has no users yet: with password login on, nobody could get in.
            values[QStringLiteral("kl1")] = true;
            // Colours in the stored layout (red in the lowest byte): without them every
            // highlighted row, grid header and directory-filled box would be black.
            const auto rgb = [](int r, int gr, int b) { return r + (gr << 8) + (b << 16); };
            // Here 200 + 225 * 256 + 255 * 65536 gives 16769480, or 0xFFE1C8.
            values[QStringLiteral("svtt")] = rgb(200, 225, 255);    // the current row of the grids
            // Directory-filled boxes and grid headers: a pale tint, since a grey box looks disabled.
            values[QStringLiteral("svtt98")] = rgb(255, 250, 215);
            values[QStringLiteral("svttab")] = rgb(180, 180, 240);
        }
        // The insert needs at least one field, so the first column is passed with an empty value.
        // A nast table that existed before but has no row also comes this way, and its kl1 is not
        // switched on.
        if (values.empty())
            values[fieldName(t.columns.front())] = QVariant();
        if (Status s = insertRow(c, t, values); !s) {
            out.status = s;
            return out;
        }
        out.value << QStringLiteral("добавлена строка таблицы ") + name;
    }

    // Both tables must be new: if either was there before, its data may already describe
    // organisations, and nothing is added.
    if (created.contains(QStringLiteral("chbas")) && created.contains(QStringLiteral("chtek"))) {
        if (Status s = seedOrganisation(c); !s) {
            out.status = s;
            return out;
        }
        out.value << QStringLiteral("добавлена организация");
    }
    return out;
}

// Needs no connection and gives table definitions only, without the starting rows that obnovlenie
// inserts. Tables follow the order of allTables, each ended by the dialect's separator.
QString schemaScript(const Dialect& dialect)
{
    QString script = dialect.scriptHeader();
    for (const TableDef& t : allTables())
        script += dialect.createTable(t) + dialect.statementSeparator() + QLatin1Char('\n');
    return script;
}

}  // namespace data

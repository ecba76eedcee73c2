/*
 * Fills working tables from declared server tables. loadWhere() does the central work: it tries
 * the direct SQLite reader, then the direct ODBC one, then Qt's driver, and puts the table into
 * the workspace only once it is complete. The zapros functions call it without a condition, and
 * loadTables() tries a joint reading first and falls back to them. readWholeTable() goes through
 * select() and leaves the workspace alone.
 */
#include "data/rows/loaders.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/odbc_rows.h"
#include "data/rows/sqlite_rows.h"
#include "data/rows/statements.h"
#include "data/work/values.h"
#include "data/work/workspace.h"
#include "data/connection/long_work.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace data {

namespace {

// Values are taken by position, so the statement must select the columns in the order
// `table.columns` lists them.
Status readThroughDriver(Connection& connection, const TableDef& table, const QString& sql, const QVariantList& params,
                         WorkTable& into)
{
    const QString purpose = QStringLiteral("чтение данных (") + QString::fromLatin1(table.name) + QLatin1Char(')');
    const CallUnderWay call = connection.calling();
    QSqlQuery query(connection.sql());
    // Rows are visited once in order, so the driver need not keep those already passed.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return Status::failure(purpose, query);
    for (const QVariant& p : params)
        query.addBindValue(p);
    if (!query.exec())
        return Status::failure(purpose, query);
    const int n = static_cast<int>(table.columns.size());
    RowBlock rows = emptyRows(table);
    while (query.next()) {
        for (int i = 0; i < n; ++i)
            rows.addValue(fromServer(table.columns[static_cast<size_t>(i)], query.value(i)));
        rows.endRow();
    }
    rows.squeeze();
    into.appendRows(std::move(rows));
    // next() returns false both at the end and on an error; only this test tells a full table from
    // one cut short. The caller drops `into` on failure.
    if (query.lastError().isValid())
        return Status::failure(purpose, query);
    return {};
}

}  // namespace

Status loadWhere(Connection& connection, Workspace& workspace, const TableDef& table, const QString& where,
                 const QVariantList& params, const QString& name)
{
    const QString purpose = QStringLiteral("чтение данных (") + QString::fromLatin1(table.name) + QLatin1Char(')');
    if (!connection.isOpen())
        return Status::failure(purpose, connection.error());
    const QString select = selectStatement(table);
    const QString sql = where.isEmpty() ? select : select + QStringLiteral(" WHERE ") + where;

    // A selection under another name keeps the rows but not the index orders of the table.
    auto t = makeWorkTable(table);
    if (name.compare(QString::fromLatin1(table.name), Qt::CaseInsensitive) != 0)
        t = std::make_unique<WorkTable>(name, t->fields());
    // An empty optional means the reader does not handle this case and the next may try. A status,
    // even a failed one, is final: the query is not repeated another way.
    std::optional<Status> direct = readSqliteRows(connection, table, select, where, params, *t);
    if (!direct)
        direct = readOdbcRows(connection, table, select, where, params, *t);
    if (direct) {
        if (!*direct)
            return *direct;
    } else if (Status s = readThroughDriver(connection, table, sql, params, *t); !s) {
        return s;
    }
    // Reached only after a full read, so a failure leaves the workspace's earlier table in place.
    t->first();
    workspace.put(std::move(t));
    return {};
}

Status zapros0h(Connection& connection, Workspace& workspace, QStringView table)
{
    const TableDef* def = findTable(table);
    if (!def)
        return Status::failure(QStringLiteral("чтение данных (") + table.toString() + QLatin1Char(')'), QStringLiteral("таблица не описана в схеме базы"));
    return loadWhere(connection, workspace, *def, QString(), {}, QString::fromLatin1(def->name));
}

Result<std::unique_ptr<WorkTable>> readWholeTable(Database& db, const TableDef& table)
{
    Connection c = db.connect();
    // Declared after the connection it refers to, so it is destroyed first.
    const LongWork everyEmployee(c);
    return select(c, QStringLiteral("чтение данных (") + QString::fromLatin1(table.name) + QLatin1Char(')'), selectStatement(table), {}, &table,
                  QString::fromLatin1(table.name));
}

Status loadTables(Connection& connection, Workspace& workspace, const QStringList& tables)
{
    std::vector<TableRead> reads;
    std::vector<std::unique_ptr<WorkTable>> fresh;
    for (const QString& name : tables) {
        const TableDef* def = findTable(name);
        if (!def)
            return zapros0h(connection, workspace, name);  // which says what is missing
        fresh.push_back(makeWorkTable(*def));
        reads.push_back({def, {}, false});
    }
    // `fresh[k]` and `reads[k]` belong to the same name. Here the workspace changes only after all
    // the tables are read; a single table skips this and takes the loop below.
    if (reads.size() > 1 && (readSqliteTables(connection, reads) || readOdbcTables(connection, reads))) {
        for (size_t k = 0; k < reads.size(); ++k) {
            fresh[k]->appendRows(std::move(reads[k].rows));
            fresh[k]->first();
            workspace.put(std::move(fresh[k]));
        }
        return {};
    }
    // In this path the tables before a failing one have already been put into the workspace and
    // stay there.
    for (const QString& name : tables)
        if (Status s = zapros0h(connection, workspace, name); !s)
            return s;
    return {};
}

Status zapros(Database& db, Workspace& workspace, QStringView table)
{
    Connection c = db.connect();
    return zapros0h(c, workspace, table);
}

}  // namespace data

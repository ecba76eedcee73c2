/*
 * Runs SQL with bound parameters and converts values between their server form and their
 * working-table form. The row writers build their text from the table's declaration, pass given
 * values through serverValues() and end in exec(), which also decides whether reaching no row is a
 * failure. The queries share selectRows(), which fills a new working table. saveField() joins the
 * two sides, changing the row in memory only after the server accepted the write, and Transaction
 * groups statements run on one connection.
 */
#include "data/rows/statements.h"

#include "data/connection/dialect.h"
#include "data/work/values.h"
#include "data/work/workspace.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <stdexcept>

namespace data {

namespace {

QString q(const char* identifier) { return Dialect::quote(QString::fromLatin1(identifier)); }

// The declared column behind a working-table field name: `duvol` → `duvol0`.
const ColumnDef& columnForField(const TableDef& table, const QString& fieldName)
{
    // Field names of all columns are tried before any declared name, so a field name wins if it
    // also happens to be another column's declared name.
    for (const ColumnDef& c : table.columns)
        if (fieldName.compare(data::fieldName(c), Qt::CaseInsensitive) == 0)
            return c;
    for (const ColumnDef& c : table.columns)
        if (fieldName.compare(QString::fromLatin1(c.name), Qt::CaseInsensitive) == 0)
            return c;
    throw std::invalid_argument("table " + std::string(table.name) + " has no field " + fieldName.toStdString());
}

// The reference points into the table's own declaration. A table without a key, or with a key that
// names none of its columns, throws before any statement is sent.
const ColumnDef& keyColumn(const TableDef& table)
{
    const ColumnDef* key = table.key ? table.column(QString::fromLatin1(table.key)) : nullptr;
    if (!key)
        throw std::invalid_argument("table " + std::string(table.name) + " has no row key");
    return *key;
}

// Used for result columns with no declaration behind them, such as a count. Types not listed,
// dates among them, become text.
FieldKind guessKind(const QSqlField& f)
{
    switch (f.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return FieldKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float: return FieldKind::Number;
    case QMetaType::Bool: return FieldKind::Logical;
    case QMetaType::QByteArray: return FieldKind::Binary;
    default: return FieldKind::Text;
    }
}

// NULL turns into the blank value of its kind, and texts lose white space at both ends; other
// values pass unchanged.
QVariant fromGuessed(FieldKind kind, const QVariant& v)
{
    if (v.isNull())
        return blankValue(kind);
    if (kind == FieldKind::Text)
        return v.toString().trimmed();
    return v;
}

QString purposeFor(const char* verb, const TableDef& table)
{
    return QString::fromUtf8(verb) + QStringLiteral(" (") + QString::fromLatin1(table.name) + QLatin1Char(')');
}

// Whether `sql` changes existing rows: the statements whose reach is counted.
bool changesRows(const QString& sql)
{
    // The verb is the run of letters at the start of the trimmed text, so "  delete FROM" gives
    // "delete", which matches in either case.
    const QStringView text = QStringView(sql).trimmed();
    qsizetype end = 0;
    while (end < text.size() && text[end].isLetter())
        ++end;
    const QStringView verb = text.left(end);
    return verb.compare(u"UPDATE", Qt::CaseInsensitive) == 0 || verb.compare(u"DELETE", Qt::CaseInsensitive) == 0;
}

// The server form of `values`, or the refusal of the first value its column cannot hold.
Status serverValues(const TableDef& table, const FieldValues& values, const QString& purpose,
                    std::vector<std::pair<const ColumnDef*, QVariant>>& out)
{
    // The map yields fields sorted by name, and `out` keeps that order. After a refusal it may
    // already hold earlier values, so callers return without using it.
    for (const auto& [field, v] : values) {
        const ColumnDef& c = columnForField(table, field);
        if (Status s = checkValue(c, v, purpose); !s)
            return s;
        out.emplace_back(&c, toServer(c, v));
    }
    return {};
}

}  // namespace

Status exec(Connection& connection, const QString& purpose, const QString& sql, const QVariantList& params,
            ZeroRows zeroRows)
{
    if (!connection.isOpen())
        return Status::failure(purpose, connection.error().isEmpty() ? QStringLiteral("нет соединения с базой данных")
                                                                     : connection.error());
    const CallUnderWay call = connection.calling();
    // The same statement again on the same physical connection (a form's row written once
    // a cell is left) runs the query prepared the first time.
    std::optional<QSqlQuery> kept = connection.takePrepared(sql);
    // The failing paths below return before keepPrepared(), so a query that failed is not put back
    // for reuse.
    QSqlQuery query = kept ? *std::move(kept) : QSqlQuery(connection.sql());
    if (!kept && !query.prepare(sql))
        return Status::failure(purpose, query);
    // Values are bound by position from 0, so `params` must follow the order of the placeholders
    // in the text.
    for (int i = 0; i < params.size(); ++i)
        query.bindValue(i, params[i]);
    if (!query.exec())
        return Status::failure(purpose, query);
    // Read before the results are drained: the count belongs to the statement's own.
    const bool reachedNone = zeroRows == ZeroRows::Failure && changesRows(sql) && query.numRowsAffected() == 0;
    // A server may answer with several result sets (messages, row counts); draining them
    // makes sure an error in a later one is not missed.
    while (query.nextResult()) {
    }
    if (query.lastError().isValid())
        return Status::failure(purpose, query);
    // Finished, the query holds nothing of the database (no lock, no cursor) while kept.
    query.finish();
    connection.keepPrepared(sql, std::move(query));
    // Reported only after the query has been kept: the statement itself ran well and can serve the
    // next row, even though this key was not found.
    if (reachedNone)
        return Status::rowGone(purpose);
    return {};
}

namespace {

// The common body of select() and selectKept(). `like` decides column by column whether the
// declaration or the driver's reported type governs the conversion; `keep` decides whether the
// prepared query is taken from the connection and returned to it.
Result<std::unique_ptr<WorkTable>> selectRows(Connection& connection, const QString& purpose, const QString& sql,
                                              const QVariantList& params, const TableDef* like, const QString& name,
                                              bool keep)
{
    Result<std::unique_ptr<WorkTable>> out;
    if (!connection.isOpen()) {
        out.status = Status::failure(purpose, connection.error().isEmpty() ? QStringLiteral("нет соединения с базой данных")
                                                                          : connection.error());
        return out;
    }
    const CallUnderWay call = connection.calling();
    std::optional<QSqlQuery> kept = keep ? connection.takePrepared(sql) : std::nullopt;
    QSqlQuery query = kept ? *std::move(kept) : QSqlQuery(connection.sql());
    if (!kept) {
        // Has to be set before the query runs, and spares the driver from caching rows already
        // passed. A kept query still has the setting from its first use.
        query.setForwardOnly(true);
        if (!query.prepare(sql)) {
            out.status = Status::failure(purpose, query);
            return out;
        }
    }
    for (int i = 0; i < params.size(); ++i)
        query.bindValue(i, params[i]);
    if (!query.exec()) {
        out.status = Status::failure(purpose, query);
        return out;
    }
    // The fields come from the result's description rather than from its rows, so an empty result
    // still gives a table with all its columns.
    const QSqlRecord rec = query.record();
    std::vector<FieldDef> fields;
    std::vector<const ColumnDef*> columns;
    for (int i = 0; i < rec.count(); ++i) {
        // A column found in `like` goes by its field name, as `duvol0` becomes `duvol`. An alias
        // or expression that `like` does not declare keeps its lower-case result name and a
        // guessed kind.
        const QString col = rec.fieldName(i).toLower();
        const ColumnDef* c = like ? like->column(col) : nullptr;
        columns.push_back(c);
        if (c)
            fields.push_back({fieldName(*c), fieldKind(c->kind)});
        else
            fields.push_back({col, guessKind(rec.field(i))});
    }
    auto table = std::make_unique<WorkTable>(name, fields);
    const int n = rec.count();
    while (query.next()) {
        const int r = table->append();
        // `columns`, `fields` and the result share the index i, so values are placed by position
        // without a name lookup for every row.
        for (int i = 0; i < n; ++i) {
            const QVariant v = query.value(i);
            const ColumnDef* c = columns[static_cast<size_t>(i)];
            table->setValueAt(r, i, c ? fromServer(*c, v) : fromGuessed(fields[static_cast<size_t>(i)].kind, v));
        }
    }
    // next() returns false both at the end and on an error. Without this check a read broken off
    // halfway would pass for a complete, shorter table.
    if (query.lastError().isValid()) {
        out.status = Status::failure(purpose, query);
        return out;
    }
    // finish() releases the result while leaving the query prepared, so the kept one holds no open
    // cursor between runs.
    if (keep) {
        query.finish();
        connection.keepPrepared(sql, std::move(query));
    }
    table->first();
    out.value = std::move(table);
    return out;
}

}  // namespace

Result<std::unique_ptr<WorkTable>> select(Connection& connection, const QString& purpose, const QString& sql,
                                          const QVariantList& params, const TableDef* like, const QString& name)
{
    return selectRows(connection, purpose, sql, params, like, name, false);
}

Result<std::unique_ptr<WorkTable>> selectKept(Connection& connection, const QString& purpose, const QString& sql,
                                              const QVariantList& params, const TableDef* like)
{
    return selectRows(connection, purpose, sql, params, like, QStringLiteral("sqlresult"), true);
}

Result<qint64> countRows(Connection& c, const TableDef& t)
{
    Result<qint64> out;
    auto rows = select(c, QStringLiteral("чтение данных (") + QString::fromLatin1(t.name) + QLatin1Char(')'),
                       QStringLiteral("SELECT COUNT(*) FROM ") + Dialect::quote(QString::fromLatin1(t.name)));
    if (!rows.ok()) {
        out.status = rows.status;
        return out;
    }
    // The new table already stands on its first row, so recno() names the row with the count and
    // column 0 is its only value.
    out.value = rows.value->eof() ? 0 : rows.value->valueAt(rows.value->recno(), 0).toLongLong();
    return out;
}

Status selectInto(Workspace& workspace, Connection& connection, const QString& purpose, const QString& sql,
                  const QVariantList& params, const TableDef* like, const QString& name)
{
    auto result = select(connection, purpose, sql, params, like, name);
    if (!result.ok())
        return result.status;
    // The workspace is touched only after the whole result has been read, so a failed query leaves
    // the table already there as it was.
    workspace.put(std::move(result.value));
    return {};
}

Status insertRow(Connection& connection, const TableDef& table, const FieldValues& values)
{
    const QString purpose = purposeFor("добавление записи", table);
    std::vector<std::pair<const ColumnDef*, QVariant>> bound;
    if (Status s = serverValues(table, values, purpose, bound); !s)
        return s;
    QStringList cols, marks;
    QVariantList params;
    // Names, marks and values grow together in one pass, which keeps the nth placeholder on the
    // nth column.
    for (const auto& [c, v] : bound) {
        cols << q(c->name);
        marks << QStringLiteral("?");
        params << v;
    }
    const QString sql = QStringLiteral("INSERT INTO ") + q(table.name) + QStringLiteral(" (") + cols.join(QStringLiteral(", "))
                        + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    return exec(connection, purpose, sql, params);
}

Status updateRow(Connection& connection, const TableDef& table, const QVariant& key, const FieldValues& values,
                 ZeroRows zeroRows)
{
    // With nothing to set there is no valid UPDATE to build, so this counts as success without
    // using the connection.
    if (values.empty())
        return {};
    const QString purpose = purposeFor("сохранение изменений", table);
    std::vector<std::pair<const ColumnDef*, QVariant>> bound;
    if (Status s = serverValues(table, values, purpose, bound); !s)
        return s;
    QStringList sets;
    QVariantList params;
    for (const auto& [c, v] : bound) {
        sets << q(c->name) + QStringLiteral(" = ?");
        params << v;
    }
    QString sql = QStringLiteral("UPDATE ") + q(table.name) + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
    // The key's placeholder stands after those of SET, so its value is added last: with two fields
    // they are parameters 0 and 1 and the key is 2. For a one-row table `key` is not looked at,
    // which lets saveField() pass an empty one.
    if (!table.singleRow) {
        const ColumnDef& k = keyColumn(table);
        sql += QStringLiteral(" WHERE ") + q(k.name) + QStringLiteral(" = ?");
        params << toServer(k, key);
    }
    return exec(connection, purpose, sql, params, zeroRows);
}

// Unlike updateRow(), this makes no exception for a one-row table: the key column is required, and
// its absence throws.
Status deleteRow(Connection& connection, const TableDef& table, const QVariant& key, ZeroRows zeroRows)
{
    const ColumnDef& k = keyColumn(table);
    const QString sql = QStringLiteral("DELETE FROM ") + q(table.name) + QStringLiteral(" WHERE ") + q(k.name)
                        + QStringLiteral(" = ?");
    return exec(connection, purposeFor("удаление записи", table), sql, {toServer(k, key)}, zeroRows);
}

// The connection is local to the call. Statements that belong in one Transaction need the overload
// taking a Connection, with the same connection given to both.
Status insertRow(Database& db, const TableDef& table, const FieldValues& values)
{
    Connection c = db.connect();
    return insertRow(c, table, values);
}

Status updateRow(Database& db, const TableDef& table, const QVariant& key, const FieldValues& values,
                 ZeroRows zeroRows)
{
    Connection c = db.connect();
    return updateRow(c, table, key, values, zeroRows);
}

Status deleteRow(Database& db, const TableDef& table, const QVariant& key, ZeroRows zeroRows)
{
    Connection c = db.connect();
    return deleteRow(c, table, key, zeroRows);
}

Status saveField(Database& db, const TableDef& table, WorkTable& rows, int recno, const QString& fieldName,
                 const QVariant& value)
{
    const ColumnDef& c = columnForField(table, fieldName);
    const QVariant old = rows.valueAt(recno, fieldName);
    // Going to the server form and back gives the value a later read would show. The old value
    // takes the same trip before the comparison, so a difference that storing would drop does not
    // cause a write.
    const QVariant fresh = fromServer(c, toServer(c, value));
    if (fromServer(c, toServer(c, old)) == fresh)
        return {};
    // The key is read from the row before anything changes, so even when the key field itself is
    // being saved the condition looks for the old key.
    QVariant key;
    if (!table.singleRow)
        key = rows.valueAt(recno, data::fieldName(keyColumn(table)));
    Status s = updateRow(db, table, key, {{fieldName, value}});
    // The row receives the converted value rather than the one passed in, so it matches what a
    // fresh read would give.
    if (s.ok())
        rows.setValueAt(recno, fieldName, fresh);
    return s;
}

// Does nothing after commit() or when no transaction was started. The result of the rollback is
// not reported, as a destructor has no status to return.
Transaction::~Transaction()
{
    if (active_) {
        const CallUnderWay call = connection_.calling();
        connection_.sql().rollback();
    }
}

Status Transaction::begin(const QString& purpose)
{
    if (!connection_.isOpen())
        return Status::failure(purpose, connection_.error());
    const CallUnderWay call = connection_.calling();
    if (!connection_.sql().transaction())
        return Status::failure(purpose, connection_.sql());
    // Set only once the transaction has opened, so a failed begin() leaves the destructor nothing
    // to roll back.
    active_ = true;
    return {};
}

// active() may be true after a failure here, so callers must go by the returned status. Only the
// early return for a closed connection leaves it unchanged.
Status Transaction::beginCounterDraw(const QString& counter)
{
    if (!connection_.isOpen())
        return Status::failure(QStringLiteral("номер из счетчика ") + counter, connection_.error());
    Status s = connection_.dialect().beginCounterDraw(connection_, counter);
    // Even a failed lock may have opened the transaction; the destructor rolls it back.
    active_ = true;
    return s;
}

Status Transaction::commit(const QString& purpose)
{
    // Refuses a commit without a transaction begun, and equally a second commit on the same
    // object.
    if (!active_)
        return Status::failure(purpose, QStringLiteral("транзакция не начата"));
    active_ = false;
    const CallUnderWay call = connection_.calling();
    if (!connection_.sql().commit())
        return Status::failure(purpose, connection_.sql());
    return {};
}

}  // namespace data

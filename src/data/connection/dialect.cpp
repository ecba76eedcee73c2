/*
 * Holds what the dialects share: building schema statements, default restore steps, listing tables
 * and columns, and choosing a dialect by server kind. createTable() and addColumn() both go
 * through columnDefinition(), so a column gets the same type and default either way.
 * CheckedArchive owns the rebuilt file passed between the two restore steps.
 */
#include "data/connection/dialect.h"

#include "data/connection/connection.h"
#include "data/connection/dialect_steps.h"
#include "data/core/private_files.h"

#include <QSqlRecord>

namespace data {

CheckedArchive::~CheckedArchive()
{
    if (!rebuilt_.isEmpty())
        removePartFile(rebuilt_);
}

void CheckedArchive::setRebuilt(const QString& rebuilt)
{
    // Setting the same path again must not delete the file it names; a different or empty path
    // removes the former file.
    if (!rebuilt_.isEmpty() && rebuilt_ != rebuilt)
        removePartFile(rebuilt_);
    rebuilt_ = rebuilt;
}

Status Dialect::prepareRestore(Connection& connection, const ConnectionSettings& settings, CheckedArchive& checked,
                               const Progress&) const
{
    // The default builds nothing, so `checked` keeps an empty rebuilt() and restorePrepared()
    // reads the chosen file itself.
    return checkBackup(connection, settings, checked.file());
}

Status Dialect::restorePrepared(Connection& connection, const ConnectionSettings& settings, const CheckedArchive& checked,
                                const Progress& progress) const
{
    return restore(connection, settings, checked.file(), progress);
}

QString Dialect::quote(const QString& identifier)
{
    QString q = identifier;
    // Inner quotes are doubled so that they do not end the identifier: a"b becomes "a""b".
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString Dialect::columnDefault(const ColumnDef& column) const
{
    switch (column.kind) {
    case ColumnKind::Text:
    case ColumnKind::Memo:
    case ColumnKind::DateText:
    case ColumnKind::DateTimeText: return QStringLiteral("DEFAULT ''");
    case ColumnKind::Number:
    case ColumnKind::Integer:
    case ColumnKind::Logical: return QStringLiteral("DEFAULT 0");
    // An empty text makes columnDefinition() leave the clause out.
    case ColumnKind::Binary:
    case ColumnKind::Guid: return {};
    }
    return {};
}

QString Dialect::columnDefinition(const ColumnDef& column) const
{
    QString def = quote(QString::fromLatin1(column.name)) + QLatin1Char(' ') + columnType(column);
    const QString dflt = columnDefault(column);
    if (!dflt.isEmpty())
        def += QLatin1Char(' ') + dflt;
    return def;
}

QString Dialect::createTable(const TableDef& table) const
{
    QStringList parts;
    for (const ColumnDef& c : table.columns) {
        QString def = columnDefinition(c);
        // The names are C strings, so their text is compared, not their addresses. A table without
        // a key gets neither NOT NULL nor the constraint below.
        if (table.key && qstrcmp(table.key, c.name) == 0)
            def += QStringLiteral(" NOT NULL");
        parts << def;
    }
    // For a table t with the key id this adds CONSTRAINT "pk_t" PRIMARY KEY ("id") as the last
    // part.
    if (table.key)
        parts << QStringLiteral("CONSTRAINT ") + quote(QStringLiteral("pk_") + QString::fromLatin1(table.name))
                     + QStringLiteral(" PRIMARY KEY (") + quote(QString::fromLatin1(table.key)) + QLatin1Char(')');
    return QStringLiteral("CREATE TABLE ") + quote(QString::fromLatin1(table.name)) + QStringLiteral(" (\n  ")
           + parts.join(QStringLiteral(",\n  ")) + QStringLiteral("\n)");
}

QString Dialect::addColumn(const TableDef& table, const ColumnDef& column) const
{
    // Plain ADD, because SQL Server does not take ADD COLUMN while SQLite and PostgreSQL accept
    // both.
    return QStringLiteral("ALTER TABLE ") + quote(QString::fromLatin1(table.name)) + QStringLiteral(" ADD ")
           + columnDefinition(column);
}

QStringList Dialect::existingTables(Connection& connection) const
{
    QStringList out;
    // Names come back in lower case whatever the server reports, so callers must compare them with
    // lower-case names.
    for (const QString& t : connection.sql().tables(QSql::Tables))
        out << t.toLower();
    return out;
}

QStringList Dialect::existingColumns(Connection& connection, const QString& table) const
{
    QStringList out;
    // Qt gives an empty record for a table it does not find, which makes the list empty.
    const QSqlRecord rec = connection.sql().record(table);
    for (int i = 0; i < rec.count(); ++i)
        out << rec.fieldName(i).toLower();
    return out;
}

std::unique_ptr<Dialect> makeDialect(ServerKind kind)
{
    switch (kind) {
    case ServerKind::Embedded: return makeSqliteDialect();
    case ServerKind::PostgreSql: return makePostgresDialect();
    case ServerKind::MsSql: return makeMsSqlDialect();
    }
    // Reached only by a value outside the enumerators listed above.
    return makeSqliteDialect();
}

}  // namespace data

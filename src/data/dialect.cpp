#include "data/dialect.h"

#include "data/connection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace data {

QString Dialect::quote(const QString& identifier)
{
    QString q = identifier;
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
        if (table.key && qstrcmp(table.key, c.name) == 0)
            def += QStringLiteral(" NOT NULL");
        parts << def;
    }
    if (table.key)
        parts << QStringLiteral("CONSTRAINT ") + quote(QStringLiteral("pk_") + QString::fromLatin1(table.name))
                     + QStringLiteral(" PRIMARY KEY (") + quote(QString::fromLatin1(table.key)) + QLatin1Char(')');
    return QStringLiteral("CREATE TABLE ") + quote(QString::fromLatin1(table.name)) + QStringLiteral(" (\n  ")
           + parts.join(QStringLiteral(",\n  ")) + QStringLiteral("\n)");
}

QString Dialect::addColumn(const TableDef& table, const ColumnDef& column) const
{
    return QStringLiteral("ALTER TABLE ") + quote(QString::fromLatin1(table.name)) + QStringLiteral(" ADD ")
           + columnDefinition(column);
}

QStringList Dialect::existingTables(Connection& connection) const
{
    QStringList out;
    for (const QString& t : connection.sql().tables(QSql::Tables))
        out << t.toLower();
    return out;
}

QStringList Dialect::existingColumns(Connection& connection, const QString& table) const
{
    QStringList out;
    const QSqlRecord rec = connection.sql().record(table);
    for (int i = 0; i < rec.count(); ++i)
        out << rec.fieldName(i).toLower();
    return out;
}

namespace {

Status execText(Connection& c, const QString& purpose, const QString& sql)
{
    QSqlQuery q(c.sql());
    if (!q.exec(sql))
        return Status::failure(purpose, q.lastError().text());
    return {};
}

class SqliteDialect final : public Dialect {
public:
    ServerKind kind() const override { return ServerKind::Embedded; }
    QString displayName() const override { return QStringLiteral("SQLite"); }

    QSqlDatabase addDatabase(const ConnectionSettings& s, const QString& qtName) const override
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), qtName);
        db.setDatabaseName(s.embeddedFile);
        // Other workstations' programs (or a second window) may hold the file for a moment.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        return db;
    }

    QString columnType(const ColumnDef& c) const override
    {
        switch (c.kind) {
        case ColumnKind::Text:
        case ColumnKind::Memo:
        case ColumnKind::DateText:
        case ColumnKind::DateTimeText:
        case ColumnKind::Guid: return QStringLiteral("TEXT");
        case ColumnKind::Number: return QStringLiteral("NUMERIC");
        case ColumnKind::Integer:
        case ColumnKind::Logical: return QStringLiteral("INTEGER");
        case ColumnKind::Binary: return QStringLiteral("BLOB");
        }
        return QStringLiteral("TEXT");
    }

    QString columnDefault(const ColumnDef& c) const override
    {
        if (c.kind == ColumnKind::Guid)
            return QStringLiteral("DEFAULT (lower(hex(randomblob(16))))");
        return Dialect::columnDefault(c);
    }

    Status beginCounterDraw(Connection& c, const QString& counter) const override
    {
        // IMMEDIATE takes the write lock at once, so two draws cannot both read the same pn.
        return execText(c, QStringLiteral("номер из счетчика ") + counter, QStringLiteral("BEGIN IMMEDIATE"));
    }
};

QString sizedText(const char* type, const ColumnDef& c, int fallback)
{
    return QString::fromLatin1(type) + QLatin1Char('(') + QString::number(c.width > 0 ? c.width : fallback)
           + QLatin1Char(')');
}

QString numericType(const ColumnDef& c)
{
    const int precision = c.width > 0 ? c.width : 15;
    return QStringLiteral("NUMERIC(%1,%2)").arg(precision).arg(c.scale);
}

class PostgresDialect final : public Dialect {
public:
    ServerKind kind() const override { return ServerKind::PostgreSql; }
    QString displayName() const override { return QStringLiteral("PostgreSQL"); }

    QSqlDatabase addDatabase(const ConnectionSettings& s, const QString& qtName) const override
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), qtName);
        db.setDatabaseName(kostra(s));
        return db;
    }

    QString columnType(const ColumnDef& c) const override
    {
        switch (c.kind) {
        case ColumnKind::Text: return sizedText("VARCHAR", c, 254);
        case ColumnKind::Memo: return QStringLiteral("TEXT");
        case ColumnKind::DateText: return QStringLiteral("VARCHAR(10)");
        case ColumnKind::DateTimeText: return QStringLiteral("VARCHAR(19)");
        case ColumnKind::Number: return numericType(c);
        case ColumnKind::Integer: return QStringLiteral("BIGINT");
        case ColumnKind::Logical: return QStringLiteral("SMALLINT");
        case ColumnKind::Binary: return QStringLiteral("BYTEA");
        case ColumnKind::Guid: return QStringLiteral("UUID");
        }
        return QStringLiteral("TEXT");
    }

    QString columnDefault(const ColumnDef& c) const override
    {
        if (c.kind == ColumnKind::Guid)
            return QStringLiteral("DEFAULT gen_random_uuid()");
        return Dialect::columnDefault(c);
    }

    Status beginCounterDraw(Connection& c, const QString& counter) const override
    {
        if (!c.sql().transaction())
            return Status::failure(QStringLiteral("номер из счетчика ") + counter, c.sql().lastError().text());
        // EXCLUSIVE mode still lets others read, but not a second draw: the lock is held to
        // the commit, and it covers an empty table (the first row's insert) too.
        return execText(c, QStringLiteral("номер из счетчика ") + counter,
                        QStringLiteral("LOCK TABLE ") + quote(counter) + QStringLiteral(" IN EXCLUSIVE MODE"));
    }

    QStringList existingTables(Connection& c) const override
    {
        QSqlQuery q(c.sql());
        QStringList out;
        if (q.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()")))
            while (q.next())
                out << q.value(0).toString().toLower();
        return out;
    }

    QStringList existingColumns(Connection& c, const QString& table) const override
    {
        QSqlQuery q(c.sql());
        q.prepare(QStringLiteral("SELECT column_name FROM information_schema.columns "
                                 "WHERE table_schema = current_schema() AND table_name = ?"));
        q.addBindValue(table);
        QStringList out;
        if (q.exec())
            while (q.next())
                out << q.value(0).toString().toLower();
        return out;
    }
};

class MsSqlDialect final : public Dialect {
public:
    ServerKind kind() const override { return ServerKind::MsSql; }
    QString displayName() const override { return QStringLiteral("MS SQL Server"); }

    QSqlDatabase addDatabase(const ConnectionSettings& s, const QString& qtName) const override
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), qtName);
        db.setDatabaseName(kostra(s));
        return db;
    }

    QString columnType(const ColumnDef& c) const override
    {
        switch (c.kind) {
        case ColumnKind::Text: return sizedText("NVARCHAR", c, 254);
        case ColumnKind::Memo: return QStringLiteral("NVARCHAR(MAX)");
        case ColumnKind::DateText: return QStringLiteral("NVARCHAR(10)");
        case ColumnKind::DateTimeText: return QStringLiteral("NVARCHAR(19)");
        case ColumnKind::Number: return numericType(c);
        case ColumnKind::Integer: return QStringLiteral("BIGINT");
        case ColumnKind::Logical: return QStringLiteral("SMALLINT");
        case ColumnKind::Binary: return QStringLiteral("VARBINARY(MAX)");
        case ColumnKind::Guid: return QStringLiteral("UNIQUEIDENTIFIER");
        }
        return QStringLiteral("NVARCHAR(MAX)");
    }

    QString columnDefault(const ColumnDef& c) const override
    {
        if (c.kind == ColumnKind::Guid)
            return QStringLiteral("DEFAULT NEWID()");
        return Dialect::columnDefault(c);
    }

    QString scriptHeader() const override { return QStringLiteral("SET QUOTED_IDENTIFIER ON\nGO\n\n"); }
    QString statementSeparator() const override { return QStringLiteral("\nGO\n"); }

    Status beginCounterDraw(Connection& c, const QString& counter) const override
    {
        if (!c.sql().transaction())
            return Status::failure(QStringLiteral("номер из счетчика ") + counter, c.sql().lastError().text());
        return execText(c, QStringLiteral("номер из счетчика ") + counter,
                        QStringLiteral("SELECT COUNT(*) FROM ") + quote(counter)
                            + QStringLiteral(" WITH (TABLOCKX, HOLDLOCK)"));
    }
};

}  // namespace

std::unique_ptr<Dialect> makeDialect(ServerKind kind)
{
    switch (kind) {
    case ServerKind::Embedded: return std::make_unique<SqliteDialect>();
    case ServerKind::PostgreSql: return std::make_unique<PostgresDialect>();
    case ServerKind::MsSql: return std::make_unique<MsSqlDialect>();
    }
    return std::make_unique<SqliteDialect>();
}

}  // namespace data

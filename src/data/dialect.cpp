#include "data/dialect.h"

#include "data/connection.h"
#include "data/private_files.h"
#include "data/restore_steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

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

// The first column of every row of a catalogue query, lower-cased.
QStringList namesOf(Connection& c, const QString& sql)
{
    QSqlQuery q(c.sql());
    QStringList out;
    if (q.exec(sql))
        while (q.next())
            out << q.value(0).toString().toLower();
    return out;
}

// UPDATE `table` SET `columns` FROM the rows of one JSON parameter, each an array of the key
// and then the columns' values: `rows` is the server's table of them, `element` its
// expression of a row's element %1.
QString updateFromJson(const QString& table, const QString& key, const QStringList& columns, const QString& rows,
                       const QString& element, const QString& keyElement)
{
    QStringList sets;
    QStringList fields{keyElement + QStringLiteral(" AS k")};
    for (int i = 0; i < columns.size(); ++i) {
        sets << Dialect::quote(columns[i]) + QStringLiteral(" = v.c%1").arg(i);
        fields << element.arg(i + 1) + QStringLiteral(" AS c%1").arg(i);
    }
    return QStringLiteral("UPDATE %1 SET %2 FROM (SELECT %3 FROM %4) AS v WHERE %1.%5 = v.k")
        .arg(Dialect::quote(table), sets.join(QStringLiteral(", ")), fields.join(QStringLiteral(", ")), rows,
             Dialect::quote(key));
}

Status execText(Connection& c, const QString& purpose, const QString& sql)
{
    QSqlQuery q(c.sql());
    if (!q.exec(sql))
        return Status::failure(purpose, q.lastError().text());
    return {};
}

QString backupPurpose() { return QStringLiteral("архивирование базы"); }

// One statement with bound values; every result set is drained, because a server reports
// a failure in the middle of a backup in a later one.
Status execBound(Connection& c, const QString& purpose, const QString& sql, const QVariantList& params)
{
    if (!c.isOpen())
        return Status::failure(purpose, c.error().isEmpty() ? QStringLiteral("нет соединения с базой данных") : c.error());
    QSqlQuery q(c.sql());
    if (!q.prepare(sql))
        return Status::failure(purpose, q.lastError().text());
    for (const QVariant& p : params)
        q.addBindValue(p);
    if (!q.exec())
        return Status::failure(purpose, q.lastError().text());
    while (q.nextResult()) {
    }
    if (q.lastError().isValid())
        return Status::failure(purpose, q.lastError().text());
    return {};
}

// A backup written on this machine goes first into a file beside its target (partFileBeside)
// and is moved into place only when complete: a failed run neither leaves a partial file
// under the backup's name nor destroys an earlier backup of the same name.

std::filesystem::path nativePath(const QString& file)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(file.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(file).toStdString());
#endif
}

Status moveIntoPlace(const QString& part, const QString& file)
{
    std::error_code error;
    // Replaces an existing backup of the same name in one step.
    std::filesystem::rename(nativePath(part), nativePath(file), error);
    if (error) {
        QFile::remove(part);
        return Status::failure(backupPurpose(), QStringLiteral("файл архива не записан: ") + file + QStringLiteral(" (")
                                                    + QString::fromLocal8Bit(error.message().c_str()) + QLatin1Char(')'));
    }
    const QFileInfo written(file);
    if (!written.exists() || written.size() == 0)
        return Status::failure(backupPurpose(), QStringLiteral("файл архива не создан: ") + file);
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

    Status checkReadable(Connection& c) const override
    {
        // SQLite opens any file lazily; the first read of its schema finds a file that is not
        // a database, a damaged one, or one locked by another program (after the wait).
        QSqlQuery q(c.sql());
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) && q.next())
            return {};
        return Status::failure(QStringLiteral("открытие базы данных"),
                               QStringLiteral("файл базы данных повреждён или занят другой программой: %1 (%2)")
                                   .arg(QDir::toNativeSeparators(c.sql().databaseName()), q.lastError().text()));
    }

    Status lockCounter(Connection& c, const QString& counter) const override
    {
        // SQLite locks the whole file for writing at a transaction's first write, and not
        // before: a write that changes nothing takes the lock ahead of the read.
        return execText(c, QStringLiteral("номер из счетчика ") + counter,
                        QStringLiteral("UPDATE ") + quote(counter) + QStringLiteral(" SET ") + quote(QStringLiteral("pn1"))
                            + QStringLiteral(" = ") + quote(QStringLiteral("pn1")) + QStringLiteral(" WHERE 0 = 1"));
    }

    // The database's write lock, as lockRows takes it.
    Status lockTable(Connection& c, const QString& purpose, const QString& table) const override
    {
        return lockRows(c, purpose, table, {}, {});
    }

    // SQLite has one writer at a time and no row locks. A write as the transaction's first
    // statement takes the write lock at once, waiting for another writer to finish, and the
    // reads after it see the latest state; an empty DELETE is such a write.
    Status lockRows(Connection& c, const QString& purpose, const QString& table, const QString&,
                    const QVariantList&) const override
    {
        return execBound(c, purpose, QStringLiteral("DELETE FROM ") + quote(table) + QStringLiteral(" WHERE 1 = 0"), {});
    }

    Status backup(Connection& c, const ConnectionSettings&, const QString& file) const override
    {
        // VACUUM INTO writes a consistent copy even while other connections use the file.
        removeStalePartFiles(file);
        const QString part = partFileBeside(file);
        // A backup holds every employee's data: the owner's only, as the database is.
        const Status s = [&] {
            const OwnerOnlyCreation ownerOnly;
            return execBound(c, backupPurpose(), QStringLiteral("VACUUM INTO ?"), {part});
        }();
        if (!s.ok()) {
            QFile::remove(part);
            return s;
        }
        return moveIntoPlace(part, file);
    }

    Status checkBackup(Connection&, const ConnectionSettings&, const QString& file) const override
    {
        return checkSqliteBackup(file);
    }
    Status restore(Connection&, const ConnectionSettings& s, const QString& file) const override
    {
        return restoreSqlite(s, file);
    }
    std::vector<Trigger> stampTriggers(const QString& table) const override
    {
        // Row triggers: SQLite has no others. The embedded database has one writer at a
        // time, so the stamp row is never a point two writers wait on.
        std::vector<Trigger> out;
        for (const auto& [suffix, event] : {std::pair{"_i", "INSERT"}, std::pair{"_u", "UPDATE"}, std::pair{"_d", "DELETE"}}) {
            const QString name = QStringLiteral("tabver_") + table + QLatin1String(suffix);
            out.push_back({name, QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 BEGIN UPDATE \"tabver\" SET \"ver\" = "
                                                "\"ver\" + 1 WHERE \"tname\" = '%4'; END")
                                     .arg(quote(name), QLatin1String(event), quote(table), table)});
        }
        return out;
    }
    QStringList existingTriggers(Connection& c) const override
    {
        return namesOf(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'"));
    }
    // 32,766 since SQLite 3.32, older than the JSON functions the program needs.
    int mostBoundValues() const override { return 32000; }
    int mostRowsPerInsert() const override { return 4000; }
    QString updateFromJsonRows(const QString& table, const QString& key, const QStringList& columns) const override
    {
        // UPDATE … FROM since SQLite 3.33, the JSON functions built in since 3.38; an older
        // library fails to prepare it.
        return updateFromJson(table, key, columns, QStringLiteral("json_each(?)"),
                              QStringLiteral("json_extract(value, '$[%1]')"), QStringLiteral("json_extract(value, '$[0]')"));
    }
};

QString sizedText(const char* type, const ColumnDef& c)
{
    return QString::fromLatin1(type) + QLatin1Char('(') + QString::number(textWidth(c)) + QLatin1Char(')');
}

QString numericType(const ColumnDef& c)
{
    return QStringLiteral("NUMERIC(%1,%2)").arg(numberPrecision(c)).arg(c.scale);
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
        case ColumnKind::Text: return sizedText("VARCHAR", c);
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
        return lockCounter(c, counter);
    }

    Status lockCounter(Connection& c, const QString& counter) const override
    {
        // EXCLUSIVE mode still lets others read, but not a second draw: the lock is held to
        // the commit, and it covers an empty table (the first row's insert) too.
        return execText(c, QStringLiteral("номер из счетчика ") + counter,
                        QStringLiteral("LOCK TABLE ") + quote(counter) + QStringLiteral(" IN EXCLUSIVE MODE"));
    }

    Status lockTable(Connection& c, const QString& purpose, const QString& table) const override
    {
        return execText(c, purpose, QStringLiteral("LOCK TABLE ") + quote(table) + QStringLiteral(" IN EXCLUSIVE MODE"));
    }

    // A transaction waiting on a locked row reads it again when the holder commits, so a
    // row the holder deleted or changed out of the condition is no longer among its rows.
    Status lockRows(Connection& c, const QString& purpose, const QString& table, const QString& condition,
                    const QVariantList& params) const override
    {
        return execBound(c, purpose,
                         QStringLiteral("SELECT 1 FROM ") + quote(table) + QStringLiteral(" WHERE ") + condition
                             + QStringLiteral(" FOR UPDATE"),
                         params);
    }

    // PostgreSQL has no backup statement: its own dump program makes the backup.
    Status backup(Connection&, const ConnectionSettings& s, const QString& file) const override
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
        if (program.isEmpty())
            return Status::failure(backupPurpose(),
                                   QStringLiteral("программа pg_dump не найдена. Сделайте архив базы средствами "
                                                  "самого сервера PostgreSQL (pg_dump, pg_basebackup)."));
        removeStalePartFiles(file);
        const QString part = partFileBeside(file);
        const PgDumpCall call = pgDumpCall(s, part);
        QProcess dump;
        dump.setProgram(program);
        dump.setArguments(call.arguments);
        dump.setProcessEnvironment(call.environment);
        {
            // pg_dump makes its file with the mask it inherits: owner-only, as the data is.
            const OwnerOnlyCreation ownerOnly;
            dump.start();
            dump.waitForStarted();
        }
        if (!dump.waitForStarted())
            return Status::failure(backupPurpose(), QStringLiteral("pg_dump не запустился: ") + dump.errorString());
        dump.waitForFinished(-1);
        if (dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0) {
            QString why = QString::fromLocal8Bit(dump.readAllStandardError()).trimmed();
            if (why.isEmpty())
                why = QStringLiteral("pg_dump завершился с кодом %1").arg(dump.exitCode());
            // pg_dump gets the password through its environment; a connection string it
            // echoes is masked all the same.
            why = maskPasswords(why);
            QFile::remove(part);
            return Status::failure(backupPurpose(), why);
        }
        return moveIntoPlace(part, file);
    }

    Status checkBackup(Connection&, const ConnectionSettings& s, const QString& file) const override
    {
        return checkPostgresBackup(s, file);
    }
    Status restore(Connection&, const ConnectionSettings& s, const QString& file) const override
    {
        return restorePostgres(s, file);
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
    QStringList stampPrerequisites() const override
    {
        // Once per table and transaction: a transaction that writes a table row by row (an
        // import, the daily recalculation) would otherwise pile up versions of one stamp row.
        return {QStringLiteral(
            "CREATE OR REPLACE FUNCTION tabver_bump() RETURNS trigger LANGUAGE plpgsql AS $$ "
            "BEGIN "
            "IF current_setting('tabver.' || TG_TABLE_NAME, true) IS DISTINCT FROM txid_current()::text THEN "
            "UPDATE \"tabver\" SET \"ver\" = \"ver\" + 1 WHERE \"tname\" = TG_TABLE_NAME; "
            "PERFORM set_config('tabver.' || TG_TABLE_NAME, txid_current()::text, true); "
            "END IF; "
            "RETURN NULL; END $$")};
    }
    std::vector<Trigger> stampTriggers(const QString& table) const override
    {
        // One bump per statement, however many rows it writes.
        const QString name = QStringLiteral("tabver_") + table;
        return {{name, QStringLiteral("CREATE TRIGGER %1 AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON %2 "
                                      "FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump()")
                           .arg(quote(name), quote(table))}};
    }
    // psqlODBC loses its place in the server's answer describing many more parameters.
    int mostBoundValues() const override { return 2000; }
    int mostRowsPerInsert() const override { return 4000; }
    QString updateFromJsonRows(const QString& table, const QString& key, const QStringList& columns) const override
    {
        return updateFromJson(table, key, columns, QStringLiteral("json_array_elements(CAST(? AS json)) AS r"),
                              QStringLiteral("r ->> %1"), QStringLiteral("CAST(r ->> 0 AS bigint)"));
    }
    QStringList existingTriggers(Connection& c) const override
    {
        return namesOf(c, QStringLiteral("SELECT t.tgname FROM pg_trigger t JOIN pg_class r ON r.oid = t.tgrelid "
                                         "JOIN pg_namespace n ON n.oid = r.relnamespace "
                                         "WHERE NOT t.tgisinternal AND n.nspname = current_schema()"));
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
        case ColumnKind::Text: return sizedText("NVARCHAR", c);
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
        return lockCounter(c, counter);
    }

    Status lockCounter(Connection& c, const QString& counter) const override
    {
        return execText(c, QStringLiteral("номер из счетчика ") + counter,
                        QStringLiteral("SELECT COUNT(*) FROM ") + quote(counter)
                            + QStringLiteral(" WITH (TABLOCKX, HOLDLOCK)"));
    }

    Status lockTable(Connection& c, const QString& purpose, const QString& table) const override
    {
        return execText(c, purpose, QStringLiteral("SELECT COUNT(*) FROM ") + quote(table)
                                        + QStringLiteral(" WITH (TABLOCKX, HOLDLOCK)"));
    }

    // HOLDLOCK keeps the range as well, so no row enters the condition meanwhile either.
    Status lockRows(Connection& c, const QString& purpose, const QString& table, const QString& condition,
                    const QVariantList& params) const override
    {
        return execBound(c, purpose,
                         QStringLiteral("SELECT 1 FROM ") + quote(table) + QStringLiteral(" WITH (UPDLOCK, HOLDLOCK) WHERE ")
                             + condition,
                         params);
    }

    Status backup(Connection& c, const ConnectionSettings& s, const QString& file) const override
    {
        // FORMAT starts a new media set, so a file of the same name is overwritten.
        const Status made = execBound(c, backupPurpose(),
                                      QStringLiteral("BACKUP DATABASE ") + quote(s.database)
                                          + QStringLiteral(" TO DISK = ? WITH FORMAT"),
                                      {file});
        if (!made.ok())
            return made;
        // The server writes the file in a folder as it sees it, often on another machine:
        // it is asked to read the new file's header back.
        return execBound(c, backupPurpose(), QStringLiteral("RESTORE HEADERONLY FROM DISK = ?"), {file});
    }

    Status checkBackup(Connection& c, const ConnectionSettings& s, const QString& file) const override
    {
        return checkMsSqlBackup(c, s, file);
    }
    Status restore(Connection& c, const ConnectionSettings& s, const QString& file) const override
    {
        return restoreMsSql(c, s, file);
    }
    std::vector<Trigger> stampTriggers(const QString& table) const override
    {
        // NOCOUNT keeps the stamp's own row out of the count the writing statement reports.
        const QString name = QStringLiteral("tabver_") + table;
        return {{name, QStringLiteral("CREATE TRIGGER %1 ON %2 AFTER INSERT, UPDATE, DELETE AS BEGIN SET NOCOUNT ON; "
                                      "UPDATE \"tabver\" SET \"ver\" = \"ver\" + 1 WHERE \"tname\" = '%3' END")
                           .arg(quote(name), quote(table), table)}};
    }
    QStringList existingTriggers(Connection& c) const override
    {
        return namesOf(c, QStringLiteral("SELECT name FROM sys.triggers"));
    }
};

}  // namespace

PgDumpCall pgDumpCall(const ConnectionSettings& s, const QString& file)
{
    PgDumpCall call;
    call.arguments = {QStringLiteral("--format=custom"), QStringLiteral("--no-password"), QStringLiteral("--file=") + file};
    QString host = s.server.trimmed();
    QString port;
    const qsizetype comma = host.lastIndexOf(QLatin1Char(','));
    if (comma > 0) {
        port = host.mid(comma + 1).trimmed();
        host = host.left(comma).trimmed();
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Values of the user's own environment must not reach another server than ours.
    const auto set = [&env](const QString& name, const QString& value) {
        if (value.isEmpty())
            env.remove(name);
        else
            env.insert(name, value);
    };
    set(QStringLiteral("PGHOST"), host);
    set(QStringLiteral("PGPORT"), port);
    set(QStringLiteral("PGUSER"), s.login);
    set(QStringLiteral("PGDATABASE"), s.database);
    set(QStringLiteral("PGPASSWORD"), s.password);
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("15"));
    call.environment = env;
    return call;
}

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

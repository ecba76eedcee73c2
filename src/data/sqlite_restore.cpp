// The SQLite side of restore_steps.h: the check of a backup file, its rows copied into a
// database the program builds itself, and the integrity checks of the backup.

#include "data/restore_steps.h"

#include "data/connection.h"
#include "data/dialect.h"
#include "data/dialect_steps.h"
#include "data/private_files.h"
#include "data/schema.h"
#include "data/schema_update.h"
#include "data/table_stamps.h"

#include <QFile>

#include <sqlite3.h>

#include <memory>
#include <optional>

namespace data {

using namespace restore_detail;

namespace {

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

QString errorOf(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

SqliteHandle openSqlite(const QString& file, int flags, QString& error)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags, nullptr);
    SqliteHandle handle(db);
    if (rc != SQLITE_OK) {
        error = db ? errorOf(db) : QString::fromUtf8(sqlite3_errstr(rc));
        return {};
    }
    sqlite3_busy_timeout(db, 10000);
    return handle;
}

SqliteStatement prepare(sqlite3* db, const QString& sql, QString& error)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        error = errorOf(db);
        return {};
    }
    return SqliteStatement(statement);
}

QString textOf(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

// The texts of one column of a query's rows; nothing when the query fails.
std::optional<QStringList> sqliteColumn(sqlite3* db, const QString& sql, QString& error, int column = 0)
{
    SqliteStatement statement = prepare(db, sql, error);
    if (!statement)
        return std::nullopt;
    QStringList out;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW)
        out << textOf(statement.get(), column);
    if (rc != SQLITE_DONE) {
        error = errorOf(db);
        return std::nullopt;
    }
    return out;
}

Status execSqlite(sqlite3* db, const QString& sql)
{
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return Status::failure(restorePurpose(), errorOf(db));
    return {};
}

// The first object of a SQLite backup that the program does not make, described for the
// user, or an empty text. Only the declared tables, their automatic key indexes and the
// change-stamp triggers exactly as the program makes them pass: nothing of the file but
// its rows is taken, and a file with more in it was not made by the program.
std::optional<QString> foreignSqliteObject(sqlite3* db, QString& error)
{
    SqliteStatement statement = prepare(db, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"), error);
    if (!statement)
        return std::nullopt;
    sqlite3_stmt* s = statement.get();
    const std::unique_ptr<Dialect> ours = makeDialect(ServerKind::Embedded);
    const QStringList& stamped = stampedTables();
    QString foreign;
    int rc;
    while (foreign.isEmpty() && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        const QString type = textOf(s, 0), name = textOf(s, 1), table = textOf(s, 2);
        const bool internal = name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
        if (type == u"table") {
            if (!internal && !findTable(name))
                foreign = QStringLiteral("в нём есть чужая таблица ") + name;
            else if (textOf(s, 3).trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
                foreign = QStringLiteral("в нём есть виртуальная таблица ") + name;
        } else if (type == u"index") {
            // The program declares no index of its own; SQLite's for a key has no text.
            if (sqlite3_column_type(s, 3) != SQLITE_NULL)
                foreign = QStringLiteral("в нём есть чужой индекс ") + name;
        } else if (type == u"trigger") {
            bool known = false;
            if (stamped.contains(table))
                for (const Dialect::Trigger& t : ours->stampTriggers(table))
                    known = known || (t.name == name && t.statement == textOf(s, 3));
            if (!known)
                foreign = QStringLiteral("в нём есть чужой триггер ") + name;
        } else {
            foreign = QStringLiteral("в нём есть ") + (type == u"view" ? QStringLiteral("представление ") : type + u' ')
                      + name;
        }
    }
    if (foreign.isEmpty() && rc != SQLITE_DONE) {
        error = errorOf(db);
        return std::nullopt;
    }
    return foreign;
}

// Why a declared table of the file does not have the declared columns, or an empty text.
// A computed column is refused too: reading it would evaluate the file's expression.
std::optional<QString> foreignColumns(sqlite3* db, const TableDef& table, QString& error)
{
    const QString info = QStringLiteral("PRAGMA table_xinfo(") + Dialect::quote(QString::fromLatin1(table.name)) + u')';
    const std::optional<QStringList> names = sqliteColumn(db, info, error, 1);
    const std::optional<QStringList> hidden = sqliteColumn(db, info, error, 6);
    if (!names || !hidden)
        return std::nullopt;
    for (qsizetype i = 0; i < names->size(); ++i)
        if (hidden->value(i) != u"0")
            return QStringLiteral("в таблице %1 есть вычисляемый столбец %2").arg(QString::fromLatin1(table.name), names->at(i));
    return columnsFault(table, *names);
}

// The declared tables the file holds, lower-case.
std::optional<QStringList> presentTables(sqlite3* db, QString& error)
{
    return sqliteColumn(db, QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'table'"), error);
}

// Everything that makes a SQLite file no backup of this program, or nothing.
Status sqliteBackupFault(sqlite3* db)
{
    QString error;
    const std::optional<QStringList> check = sqliteColumn(db, QStringLiteral("PRAGMA quick_check"), error);
    if (!check)
        return notABackup(error);
    if (check->value(0) != u"ok")
        return notABackup(QStringLiteral("файл повреждён: ") + check->join(QStringLiteral("; ")).left(300));
    const std::optional<QStringList> tables = presentTables(db, error);
    if (!tables)
        return notABackup(error);
    if (const QString missing = missingTables(*tables); !missing.isEmpty())
        return notABackup(QStringLiteral("в нём нет таблиц ") + missing);
    const std::optional<QString> foreign = foreignSqliteObject(db, error);
    if (!foreign)
        return notABackup(error);
    if (!foreign->isEmpty())
        return notABackup(*foreign);
    for (const TableDef& t : allTables()) {
        if (!tables->contains(QString::fromLatin1(t.name)))
            continue;
        const std::optional<QString> fault = foreignColumns(db, t, error);
        if (!fault)
            return notABackup(error);
        if (!fault->isEmpty())
            return notABackup(*fault);
    }
    return {};
}

// The declared columns of `table`, read from `from` and written into the same table of
// `to`, value by value as SQLite holds them.
Status copyRows(sqlite3* from, sqlite3* to, const TableDef& table)
{
    QStringList columns, marks;
    for (const ColumnDef& c : table.columns) {
        columns << Dialect::quote(QString::fromLatin1(c.name));
        marks << QStringLiteral("?");
    }
    const QString name = Dialect::quote(QString::fromLatin1(table.name));
    const QString list = columns.join(QStringLiteral(", "));
    QString error;
    const SqliteStatement read = prepare(from, QStringLiteral("SELECT %1 FROM %2").arg(list, name), error);
    if (!read)
        return Status::failure(restorePurpose(), error);
    const SqliteStatement write = prepare(
        to, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(name, list, marks.join(QStringLiteral(", "))), error);
    if (!write)
        return Status::failure(restorePurpose(), error);
    const int count = static_cast<int>(table.columns.size());
    int rc;
    while ((rc = sqlite3_step(read.get())) == SQLITE_ROW) {
        for (int i = 0; i < count; ++i)
            sqlite3_bind_value(write.get(), i + 1, sqlite3_column_value(read.get(), i));
        if (sqlite3_step(write.get()) != SQLITE_DONE)
            return Status::failure(restorePurpose(), QString::fromLatin1(table.name) + QStringLiteral(": ") + errorOf(to));
        sqlite3_reset(write.get());
    }
    if (rc != SQLITE_DONE)
        return Status::failure(restorePurpose(), QString::fromLatin1(table.name) + QStringLiteral(": ") + errorOf(from));
    return {};
}

// The stamps of the rebuilt database go past every stamp the live one had: a workstation
// that read a table at one of those must read it again.
Status stampsPastLive(sqlite3* rebuilt, const QString& liveFile)
{
    QString error;
    qint64 highest = 0;
    if (SqliteHandle live = openSqlite(liveFile, SQLITE_OPEN_READONLY, error))
        if (const auto versions = sqliteColumn(live.get(), QStringLiteral("SELECT max(\"ver\") FROM \"tabver\""), error))
            highest = versions->value(0).toLongLong();
    return execSqlite(rebuilt, QStringLiteral("UPDATE \"tabver\" SET \"ver\" = \"ver\" + %1").arg(highest + 1));
}

Status copyWholeFile(sqlite3* from, sqlite3* to)
{
    sqlite3_backup* copy = sqlite3_backup_init(to, "main", from, "main");
    if (!copy)
        return Status::failure(restorePurpose(), errorOf(to));
    const int stepped = sqlite3_backup_step(copy, -1);
    const int finished = sqlite3_backup_finish(copy);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        return Status::failure(restorePurpose(), errorOf(to));
    return {};
}

// The part file beside the live database in which it is rebuilt; it goes whatever happens.
struct RebuiltFile {
    QString path;
    ~RebuiltFile() { removePartFile(path); }
};

}  // namespace

Status checkSqliteBackup(const QString& file)
{
    QString error;
    SqliteHandle db = openSqlite(file, SQLITE_OPEN_READONLY, error);
    if (!db)
        return notABackup(error);
    return sqliteBackupFault(db.get());
}

Status restoreSqlite(const ConnectionSettings& settings, const QString& file)
{
    QString error;
    SqliteHandle source = openSqlite(file, SQLITE_OPEN_READONLY, error);
    if (!source)
        return Status::failure(restorePurpose(), error);
    // Checked again inside the read transaction the copy runs in: the file the user
    // confirmed may have been replaced since it was first checked.
    if (Status s = execSqlite(source.get(), QStringLiteral("BEGIN")); !s)
        return s;
    if (Status s = sqliteBackupFault(source.get()); !s)
        return s;
    const std::optional<QStringList> present = presentTables(source.get(), error);
    if (!present)
        return Status::failure(restorePurpose(), error);

    // The tables, their defaults and the program's triggers come from the declaration, as
    // in a new database; the file gives nothing but the rows.
    const RebuiltFile rebuilt{partFileBeside(settings.embeddedFile)};
    {
        const OwnerOnlyCreation ownerOnly;
        ConnectionSettings side = settings;
        side.embeddedFile = rebuilt.path;
        Database db(side);
        if (const Result<QStringList> made = obnovlenie(db); !made)
            return made.status;
    }
    SqliteHandle target = openSqlite(rebuilt.path, SQLITE_OPEN_READWRITE, error);
    if (!target)
        return Status::failure(restorePurpose(), error);
    if (Status s = execSqlite(target.get(), QStringLiteral("BEGIN")); !s)
        return s;
    for (const TableDef& t : allTables()) {
        if (!rowsComeFromArchive(t))
            continue;
        // What the new database was given (an organisation, the settings row) is the archive's to say.
        if (Status s = execSqlite(target.get(), QStringLiteral("DELETE FROM ") + Dialect::quote(QString::fromLatin1(t.name)));
            !s)
            return s;
        if (present->contains(QString::fromLatin1(t.name)))
            if (Status s = copyRows(source.get(), target.get(), t); !s)
                return s;
    }
    if (Status s = stampsPastLive(target.get(), settings.embeddedFile); !s)
        return s;
    if (Status s = execSqlite(target.get(), QStringLiteral("COMMIT")); !s)
        return s;

    SqliteHandle live = openSqlite(settings.embeddedFile, SQLITE_OPEN_READWRITE, error);
    if (!live)
        return Status::failure(restorePurpose(), error);
    return copyWholeFile(target.get(), live.get());
}

QString sqliteIntegrityFault(const QString& file, bool quick)
{
    QString error;
    SqliteHandle db = openSqlite(file, SQLITE_OPEN_READONLY, error);
    if (!db)
        return error;
    const std::optional<QStringList> found =
        sqliteColumn(db.get(), quick ? QStringLiteral("PRAGMA quick_check") : QStringLiteral("PRAGMA integrity_check"), error);
    if (!found)
        return error;
    if (found->value(0) != u"ok")
        return found->join(QStringLiteral("; ")).left(400);
    return {};
}

Status copySqliteAsItIs(const ConnectionSettings& settings, const QString& file)
{
    removeStalePartFiles(file);
    const QString part = partFileBeside(file);
    QString error;
    SqliteHandle live = openSqlite(settings.embeddedFile, SQLITE_OPEN_READONLY, error);
    if (!live)
        return Status::failure(dialect_steps::backupPurpose(), error);
    Status copied;
    {
        const OwnerOnlyCreation ownerOnly;
        SqliteHandle copy = openSqlite(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
        copied = copy ? copyWholeFile(live.get(), copy.get()) : Status::failure(dialect_steps::backupPurpose(), error);
    }
    if (!copied.ok()) {
        removePartFile(part);
        return Status::failure(dialect_steps::backupPurpose(), copied.serverText());
    }
    return dialect_steps::moveIntoPlace(part, file);
}

}  // namespace data

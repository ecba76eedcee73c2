// The SQLite side of restore_steps.h: the check of a backup file, its rows copied into a
// database the program builds itself, and the integrity checks of the backup.

#include "data/archive/restore_steps.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/connection/dialect_steps.h"
#include "data/core/private_files.h"
#include "data/rows/table_stamps.h"
#include "data/tables/schema.h"
#include "data/update/intact_check.h"
#include "data/update/schema_update.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    sqlite3_busy_handler(db, waitForBusyFile, nullptr);
    return handle;
}

// The archive the user chose, read as it is: immutable, so that SQLite takes no -wal or
// journal lying beside it for a part of it and writes nothing (no -shm, no lock) there.
QByteArray archiveUri(const QString& file)
{
    return QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toEncoded() + "?immutable=1";
}

SqliteHandle openArchive(const QString& file, QString& error)
{
    const QByteArray uri = archiveUri(file);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    SqliteHandle handle(db);
    if (rc != SQLITE_OK) {
        error = db ? errorOf(db) : QString::fromUtf8(sqlite3_errstr(rc));
        return {};
    }
    return handle;
}

// A file that is not there, or is no database file, is no archive; a database file that
// SQLite finds malformed is a damaged one (of the program's or not, it cannot tell).
Status readFault(sqlite3* db, const QString& error)
{
    if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_CORRUPT)
        return Status::failure(restorePurpose(), QStringLiteral("архив повреждён: ") + error);
    return notABackup(error);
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

// An archive's database on a connection: the main one of a handle of its own, or one
// attached to the connection that writes the rebuilt file.
struct Archive {
    sqlite3* db;
    QString schema = QStringLiteral("main");
    QString object(const QString& name) const { return Dialect::quote(schema) + u'.' + name; }
};

// The first object of a SQLite backup that the program does not make, described for the
// user, or an empty text. Only the declared tables, their automatic key indexes and the
// change-stamp triggers exactly as the program makes them pass: nothing of the file but
// its rows is taken, and a file with more in it was not made by the program.
std::optional<QString> foreignSqliteObject(const Archive& a, QString& error)
{
    SqliteStatement statement =
        prepare(a.db, QStringLiteral("SELECT type, name, tbl_name, sql FROM ") + a.object(QStringLiteral("sqlite_master")), error);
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
        error = errorOf(a.db);
        return std::nullopt;
    }
    return foreign;
}

QString tableInfo(const Archive& a, const TableDef& table)
{
    return QStringLiteral("PRAGMA ") + a.object(QStringLiteral("table_xinfo(")) + Dialect::quote(QString::fromLatin1(table.name))
           + u')';
}

// Why a declared table of the file does not have the declared columns, or an empty text.
// A computed column is refused too: reading it would evaluate the file's expression.
std::optional<QString> foreignColumns(const Archive& a, const TableDef& table, QString& error)
{
    const QString info = tableInfo(a, table);
    const std::optional<QStringList> names = sqliteColumn(a.db, info, error, 1);
    const std::optional<QStringList> hidden = sqliteColumn(a.db, info, error, 6);
    if (!names || !hidden)
        return std::nullopt;
    for (qsizetype i = 0; i < names->size(); ++i)
        if (hidden->value(i) != u"0")
            return QStringLiteral("в таблице %1 есть вычисляемый столбец %2").arg(QString::fromLatin1(table.name), names->at(i));
    return columnsFault(table, *names);
}

// The declared columns of `table` that the file's table has: an older archive lacks those
// a later version added.
std::optional<std::vector<const ColumnDef*>> archivedColumns(const Archive& a, const TableDef& table, QString& error)
{
    const std::optional<QStringList> names = sqliteColumn(a.db, tableInfo(a, table), error, 1);
    if (!names)
        return std::nullopt;
    std::vector<const ColumnDef*> out;
    for (const ColumnDef& c : table.columns)
        if (names->contains(QString::fromLatin1(c.name), Qt::CaseInsensitive))
            out.push_back(&c);
    return out;
}

// The declared tables the file holds, lower-case.
std::optional<QStringList> presentTables(const Archive& a, QString& error)
{
    return sqliteColumn(a.db, QStringLiteral("SELECT lower(name) FROM %1 WHERE type = 'table'").arg(a.object(QStringLiteral("sqlite_master"))),
                        error);
}

// Whether the check of a file looks at its storage too (left out when the file was checked
// whole just before).
enum class StorageCheck { Quick, Done };

// Everything that makes a SQLite file no backup of this program, or nothing.
Status sqliteBackupFault(const Archive& a, StorageCheck checkStorage = StorageCheck::Quick)
{
    QString error;
    // Damage first: the list of objects below may come from a page that is only half there.
    if (checkStorage == StorageCheck::Quick) {
        const std::optional<QStringList> check = sqliteColumn(a.db, QStringLiteral("PRAGMA ") + a.object(QStringLiteral("quick_check")), error);
        if (!check)
            return readFault(a.db, error);
        if (check->value(0) != u"ok")
            return Status::failure(restorePurpose(),
                                   QStringLiteral("архив повреждён: ") + check->join(QStringLiteral("; ")).left(300));
    }
    const std::optional<QStringList> tables = presentTables(a, error);
    if (!tables)
        return readFault(a.db, error);
    if (const QString missing = missingTables(*tables); !missing.isEmpty())
        return notABackup(QStringLiteral("в нём нет таблиц ") + missing);
    const std::optional<QString> foreign = foreignSqliteObject(a, error);
    if (!foreign)
        return notABackup(error);
    if (!foreign->isEmpty())
        return notABackup(*foreign);
    for (const TableDef& t : allTables()) {
        if (!tables->contains(QString::fromLatin1(t.name)))
            continue;
        const std::optional<QString> fault = foreignColumns(a, t, error);
        if (!fault)
            return notABackup(error);
        if (!fault->isEmpty())
            return notABackup(*fault);
    }
    return {};
}

// The columns whose values the rebuilt file takes from the archive, each value looked at
// on its way (the SQL function "archived" below) and the first fault found.
struct ArchivedColumns {
    std::vector<std::pair<const TableDef*, const ColumnDef*>> columns;
    QString fault;
};

// archived(n, v1, v2, …): true when valueFault lets each value v_i into the (n + i - 1)-th
// column, else an error that ends the statement, the fault kept for the user. One call
// takes the values of a row (or of many of its columns): a call per value would cost more
// than the copy itself.
void passArchivedValues(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    auto* archived = static_cast<ArchivedColumns*>(sqlite3_user_data(context));
    const auto first = static_cast<size_t>(sqlite3_value_int(arguments[0]));
    for (int i = 1; i < count; ++i) {
        const auto& [table, column] = archived->columns[first + static_cast<size_t>(i) - 1];
        if (QString fault = valueFault(*table, *column, arguments[i]); !fault.isEmpty()) {
            archived->fault = std::move(fault);
            sqlite3_result_error(context, "value refused", -1);
            return;
        }
    }
    sqlite3_result_int(context, 1);
}

// The values one call of archived() takes, below the least limit of a function's arguments
// a SQLite build may have (127).
constexpr qsizetype kValuesPerCall = 100;

QStringList quotedNames(const std::vector<const ColumnDef*>& columns)
{
    QStringList names;
    for (const ColumnDef* c : columns)
        names << Dialect::quote(QString::fromLatin1(c->name));
    return names;
}

// The condition that calls archived() on every value of `columns` of a row of `table`,
// the columns added to `archived` for it.
QString valueChecks(const TableDef& table, const std::vector<const ColumnDef*>& columns, ArchivedColumns& archived)
{
    const QStringList names = quotedNames(columns);
    QStringList checks;
    for (qsizetype at = 0; at < names.size(); at += kValuesPerCall)
        checks << QStringLiteral("archived(%1, %2)")
                      .arg(archived.columns.size() + static_cast<size_t>(at))
                      .arg(names.mid(at, kValuesPerCall).join(QStringLiteral(", ")));
    for (const ColumnDef* c : columns)
        archived.columns.emplace_back(&table, c);
    return checks.join(QStringLiteral(" AND "));
}

// The failure of a statement that read the rows of `table` through archived().
Status rowsFault(sqlite3* db, const TableDef& table, const ArchivedColumns& archived)
{
    if (!archived.fault.isEmpty())
        return notABackup(archived.fault);
    const QString why = QString::fromLatin1(table.name) + QStringLiteral(": ") + errorOf(db);
    return (sqlite3_extended_errcode(db) & 0xff) == SQLITE_CORRUPT ? readFault(db, why) : Status::failure(restorePurpose(), why);
}

bool addArchivedFunction(sqlite3* db, ArchivedColumns& archived)
{
    return sqlite3_create_function_v2(db, "archived", -1, SQLITE_UTF8 | SQLITE_DIRECTONLY, &archived, passArchivedValues,
                                      nullptr, nullptr, nullptr)
           == SQLITE_OK;
}

// Every value of the declared columns of the archive's tables looked at (valueFault) as
// the restore will: a value it would refuse refuses the archive before anything is asked.
Status archivedValuesFault(const Archive& a)
{
    QString error;
    const std::optional<QStringList> present = presentTables(a, error);
    if (!present)
        return readFault(a.db, error);
    ArchivedColumns archived;
    if (!addArchivedFunction(a.db, archived))
        return Status::failure(restorePurpose(), errorOf(a.db));
    for (const TableDef& t : allTables()) {
        if (!rowsComeFromArchive(t) || !present->contains(QString::fromLatin1(t.name)))
            continue;
        const std::optional<std::vector<const ColumnDef*>> columns = archivedColumns(a, t, error);
        if (!columns)
            return readFault(a.db, error);
        if (columns->empty())
            continue;
        const QString read = QStringLiteral("SELECT count(*) FROM %1 WHERE %2")
                                 .arg(a.object(Dialect::quote(QString::fromLatin1(t.name))), valueChecks(t, *columns, archived));
        if (sqlite3_exec(a.db, read.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return rowsFault(a.db, t, archived);
    }
    return {};
}

// The declared columns of `table` that the archive holds (`columns`), copied from the
// archive attached to `to` into the same table of `to` in one statement, every value
// through archived(); the columns the archive lacks take their declared defaults.
Status copyRows(sqlite3* to, const Archive& from, const TableDef& table, const std::vector<const ColumnDef*>& columns,
                ArchivedColumns& archived, const Progress& progress)
{
    const QString tableName = QString::fromLatin1(table.name);
    const QString name = Dialect::quote(tableName);
    QString error;
    if (progress) {
        const std::optional<QStringList> counted =
            sqliteColumn(to, QStringLiteral("SELECT count(*) FROM ") + from.object(name), error);
        if (!counted)
            return readFault(to, error);
        progress(tableName, 0, counted->value(0).toLongLong());
    }
    if (columns.empty())
        return {};
    const QString list = quotedNames(columns).join(QStringLiteral(", "));
    const QString copy = QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3 WHERE %4")
                             .arg(name, list, from.object(name), valueChecks(table, columns, archived));
    if (sqlite3_exec(to, copy.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return rowsFault(to, table, archived);
    if (progress) {
        const qint64 copied = sqlite3_changes64(to);
        progress(tableName, copied, copied);
    }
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

// The whole of `from` into `to`, page by page, in steps of `pagesPerStep` (-1: at once),
// reporting the pages done of all.
Status copyWholeFile(sqlite3* from, sqlite3* to, const QString& purpose, int pagesPerStep = -1,
                     const Progress& progress = {})
{
    sqlite3_backup* copy = sqlite3_backup_init(to, "main", from, "main");
    if (!copy)
        return Status::failure(purpose, errorOf(to));
    int stepped;
    do {
        stepped = sqlite3_backup_step(copy, pagesPerStep);
        if (progress && (stepped == SQLITE_OK || stepped == SQLITE_DONE)) {
            const int all = sqlite3_backup_pagecount(copy);
            progress(QString(), all - sqlite3_backup_remaining(copy), all);
        }
    } while (stepped == SQLITE_OK);
    const int finished = sqlite3_backup_finish(copy);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        return Status::failure(purpose, errorOf(to));
    return {};
}

// The file written so far made durable: a copy written without syncs is synced once, whole.
bool syncFile(const QString& file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// A file the program makes whole before it is used: nothing of it counts until it is
// finished, so it is written without a journal on disk and without syncs.
Status writeUnjournalled(sqlite3* db, const QString& purpose)
{
    if (Status s = execSqlite(db, QStringLiteral("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF")); !s)
        return Status::failure(purpose, s.serverText());
    return {};
}

// The part file beside the live database in which it is rebuilt; it goes whatever happens.
struct RebuiltFile {
    QString path;
    ~RebuiltFile() { removePartFile(path); }
};

// The state of the live database copied page by page into the part file `part`, as it is,
// from within one read transaction (writers on other workstations wait for its end).
Status copyLiveInto(const ConnectionSettings& settings, const QString& part, const QString& purpose,
                    const Progress& progress)
{
    QString error;
    // Read and write: a journal a writer killed midway left is rolled back first.
    SqliteHandle live = openSqlite(settings.embeddedFile, SQLITE_OPEN_READWRITE, error);
    if (!live)
        return Status::failure(purpose, error);
    if (Status s = execSqlite(live.get(), QStringLiteral("BEGIN; SELECT count(*) FROM sqlite_master")); !s)
        return Status::failure(purpose, s.serverText());
    const OwnerOnlyCreation ownerOnly;
    SqliteHandle copy = openSqlite(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (!copy)
        return Status::failure(purpose, error);
    if (Status s = execSqlite(copy.get(), QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF")); !s)
        return Status::failure(purpose, s.serverText());
    // Steps of some 4 MB at the usual page size of 16 kB.
    if (Status s = copyWholeFile(live.get(), copy.get(), purpose, 256, progress); !s)
        return s;
    copy.reset();
    if (!syncFile(part))
        return Status::failure(purpose, QStringLiteral("файл архива не записан на диск: ") + part);
    return {};
}

// Whether the two names lead to one file: by its path once links are followed, or by
// its inode (a hard link of the live database is the live database too).
bool sameFile(const QString& one, const QString& other)
{
    const QString a = QFileInfo(one).canonicalFilePath();
    if (a.isEmpty())
        return false;
    if (a == QFileInfo(other).canonicalFilePath())
        return true;
    struct stat first {}, second {};
    return ::stat(QFile::encodeName(one).constData(), &first) == 0 && ::stat(QFile::encodeName(other).constData(), &second) == 0
           && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

Status checkSqliteBackup(const QString& file, const QString& liveFile)
{
    if (!liveFile.isEmpty() && sameFile(file, liveFile))
        return Status::failure(restorePurpose(),
                               QStringLiteral("выбран файл самой рабочей базы данных, а не архив. Выберите файл "
                                              "архива, сделанного командой «Архивирование»."));
    QString error;
    SqliteHandle db = openArchive(file, error);
    if (!db)
        return notABackup(error);
    const Archive archive{db.get()};
    if (Status s = sqliteBackupFault(archive); !s)
        return s;
    return archivedValuesFault(archive);
}

Status restoreSqlite(const ConnectionSettings& settings, const QString& file, const Progress& progress)
{
    if (sameFile(file, settings.embeddedFile))
        return checkSqliteBackup(file, settings.embeddedFile);
    QString error;
    // The tables, their defaults and the program's triggers come from the declaration, as
    // in a new database; the file gives nothing but the rows.
    const RebuiltFile rebuilt{partFileBeside(settings.embeddedFile)};
    {
        const OwnerOnlyCreation ownerOnly;
        ConnectionSettings side = settings;
        side.embeddedFile = rebuilt.path;
        Database db(side);
        {
            // The schema update takes the connection this one leaves idle: a file that is
            // thrown away on any failure is made without a sync per statement.
            Connection c = db.connect();
            if (!c.isOpen())
                return Status::failure(restorePurpose(), c.error());
            QSqlQuery q(c.sql());
            if (!q.exec(QStringLiteral("PRAGMA journal_mode = MEMORY")) || !q.exec(QStringLiteral("PRAGMA synchronous = OFF")))
                return Status::failure(restorePurpose(), q.lastError().text());
        }
        if (const Result<QStringList> made = obnovlenie(db); !made)
            return made.status;
    }
    SqliteHandle target = openSqlite(rebuilt.path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, error);
    if (!target)
        return Status::failure(restorePurpose(), error);
    if (Status s = writeUnjournalled(target.get(), restorePurpose()); !s)
        return s;
    // The archive is attached read as it is (immutable); no statement of the connection
    // but the program's own reads it, and nothing of its schema runs.
    {
        const SqliteStatement attach = prepare(target.get(), QStringLiteral("ATTACH ? AS archive"), error);
        if (!attach)
            return Status::failure(restorePurpose(), error);
        const QByteArray uri = archiveUri(file);
        sqlite3_bind_text(attach.get(), 1, uri.constData(), static_cast<int>(uri.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(attach.get()) != SQLITE_DONE)
            return notABackup(errorOf(target.get()));
    }
    ArchivedColumns archived;
    if (!addArchivedFunction(target.get(), archived))
        return Status::failure(restorePurpose(), errorOf(target.get()));
    const Archive source{target.get(), QStringLiteral("archive")};
    // Checked again inside the transaction the copy runs in: the file the user confirmed
    // may have been replaced since it was first checked.
    if (Status s = execSqlite(target.get(), QStringLiteral("PRAGMA cache_size = -65536; BEGIN")); !s)
        return s;
    if (Status s = sqliteBackupFault(source); !s)
        return s;
    const std::optional<QStringList> present = presentTables(source, error);
    if (!present)
        return Status::failure(restorePurpose(), error);
    // The stamps of the new file are set past the live ones at the end in one step: a
    // stamp trigger firing for each row copied would only count them, one update apiece.
    const std::unique_ptr<Dialect> ours = makeDialect(ServerKind::Embedded);
    for (const QString& table : stampedTables())
        for (const Dialect::Trigger& trigger : ours->stampTriggers(table))
            if (Status s = execSqlite(target.get(), QStringLiteral("DROP TRIGGER IF EXISTS main.") + Dialect::quote(trigger.name));
                !s)
                return s;
    for (const TableDef& t : allTables()) {
        if (!rowsComeFromArchive(t))
            continue;
        // What the new database was given (an organisation, the settings row) is the archive's to say.
        if (Status s = execSqlite(target.get(), QStringLiteral("DELETE FROM main.") + Dialect::quote(QString::fromLatin1(t.name)));
            !s)
            return s;
        if (!present->contains(QString::fromLatin1(t.name)))
            continue;
        const std::optional<std::vector<const ColumnDef*>> columns = archivedColumns(source, t, error);
        if (!columns)
            return readFault(target.get(), error);
        if (Status s = copyRows(target.get(), source, t, *columns, archived, progress); !s)
            return s;
    }
    for (const QString& table : stampedTables())
        for (const Dialect::Trigger& trigger : ours->stampTriggers(table))
            if (Status s = execSqlite(target.get(), trigger.statement); !s)
                return s;
    if (Status s = stampsPastLive(target.get(), settings.embeddedFile); !s)
        return s;
    if (Status s = execSqlite(target.get(), QStringLiteral("COMMIT")); !s)
        return s;
    if (Status s = execSqlite(target.get(), QStringLiteral("DETACH archive")); !s)
        return s;

    // Into the live file in one write transaction under its own journal: a crash midway
    // leaves the journal that brings the former state back, and every other connection
    // (this program's kept ones, other workstations') waits for the lock and then reads
    // the new state.
    if (progress)
        progress(QString(), 0, 0);
    SqliteHandle live = openSqlite(settings.embeddedFile, SQLITE_OPEN_READWRITE, error);
    if (!live)
        return Status::failure(restorePurpose(), error);
    // Room for every page of the transaction: with the library's small cache the pages
    // would be spilled to the file midway, the journal synced before each spill.
    const qint64 kilobytes = (QFileInfo(rebuilt.path).size() + QFileInfo(settings.embeddedFile).size()) / 1024 + 1024;
    if (Status s = execSqlite(live.get(), QStringLiteral("PRAGMA cache_size = -%1").arg(std::max<qint64>(2000, kilobytes))); !s)
        return s;
    return copyWholeFile(target.get(), live.get(), restorePurpose());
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

Status backupSqlite(const ConnectionSettings& settings, const QString& file, const Progress& progress)
{
    const QString purpose = dialect_steps::backupPurpose();
    removeStalePartFiles(file);
    const QString part = partFileBeside(file);
    if (Status copied = copyLiveInto(settings, part, purpose, progress); !copied) {
        removePartFile(part);
        if (const QString fault = sqliteIntegrityFault(settings.embeddedFile, true); !fault.isEmpty())
            return Status::failure(purpose, dialect_steps::damagedDatabaseText(fault));
        return copied;
    }
    // The copy is the live file's pages as they were: its check is the database's. A
    // damaged database gives no archive (the restore would refuse it, or worse take it).
    if (const QString fault = sqliteIntegrityFault(part, false); !fault.isEmpty()) {
        removePartFile(part);
        return Status::failure(purpose, dialect_steps::damagedDatabaseText(fault));
    }
    // What "Загрузка из архива" would refuse is no archive.
    const Status listed = [&] {
        QString error;
        SqliteHandle db = openArchive(part, error);
        return db ? sqliteBackupFault(Archive{db.get()}, StorageCheck::Done) : notABackup(error);
    }();
    if (!listed.ok()) {
        removePartFile(part);
        return Status::failure(purpose, QStringLiteral("архив не прошёл проверку: ") + listed.serverText());
    }
    return dialect_steps::moveIntoPlace(part, file);
}

Status copySqliteAsItIs(const ConnectionSettings& settings, const QString& file)
{
    const QString purpose = dialect_steps::backupPurpose();
    removeStalePartFiles(file);
    const QString part = partFileBeside(file);
    if (Status copied = copyLiveInto(settings, part, purpose, {}); !copied) {
        removePartFile(part);
        return copied;
    }
    return dialect_steps::moveIntoPlace(part, file);
}

}  // namespace data

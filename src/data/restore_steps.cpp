#include "data/restore_steps.h"

#include "data/connection_settings.h"
#include "data/dialect.h"
#include "data/schema.h"
#include "data/table_stamps.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <vector>

namespace data {

namespace {

QString restorePurpose() { return QStringLiteral("загрузка базы из архива"); }

Status notABackup(const QString& why)
{
    return Status::failure(restorePurpose(), QStringLiteral("файл не является архивом базы Штатории (") + why
                                                 + QLatin1Char(')'));
}

QString missingTables(const QSet<QString>& present)
{
    QStringList missing;
    for (const QString& t : tablesOfEveryBackup())
        if (!present.contains(t))
            missing << t;
    return missing.join(QStringLiteral(", "));
}

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;

SqliteHandle openSqlite(const QString& file, int flags, QString& error)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags, nullptr);
    SqliteHandle handle(db);
    if (rc != SQLITE_OK) {
        error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        return {};
    }
    sqlite3_busy_timeout(db, 10000);
    return handle;
}

// The texts of the first column of a query's rows; nothing when the query fails.
std::optional<QStringList> sqliteColumn(sqlite3* db, const char* sql, QString& error)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
        return std::nullopt;
    }
    QStringList out;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    if (rc != SQLITE_DONE)
        error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        return std::nullopt;
    return out;
}

// The first object of a SQLite backup that the program does not make, described for the
// user, or an empty text. A backup is copied page by page, with whatever it holds: a
// trigger or a view planted in one would run inside the live database at its first
// write. Only the declared tables, their automatic key indexes and the change-stamp
// triggers exactly as the program makes them pass.
std::optional<QString> foreignSqliteObject(sqlite3* db, QString& error)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_master", -1, &statement, nullptr)
        != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
        return std::nullopt;
    }
    const auto text = [&](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    };
    const std::unique_ptr<Dialect> ours = makeDialect(ServerKind::Embedded);
    const QStringList& stamped = stampedTables();
    QString foreign;
    int rc;
    while (foreign.isEmpty() && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const QString type = text(0), name = text(1), table = text(2);
        const bool internal = name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
        if (type == u"table") {
            if (!internal && !findTable(name))
                foreign = QStringLiteral("в нём есть чужая таблица ") + name;
        } else if (type == u"index") {
            // The program declares no index of its own; SQLite's for a key has no text.
            if (sqlite3_column_type(statement, 3) != SQLITE_NULL)
                foreign = QStringLiteral("в нём есть чужой индекс ") + name;
        } else if (type == u"trigger") {
            bool known = false;
            if (stamped.contains(table))
                for (const Dialect::Trigger& t : ours->stampTriggers(table))
                    known = known || (t.name == name && t.statement == text(3));
            if (!known)
                foreign = QStringLiteral("в нём есть чужой триггер ") + name;
        } else {
            foreign = QStringLiteral("в нём есть ") + (type == u"view" ? QStringLiteral("представление ") : type + u' ')
                      + name;
        }
    }
    if (foreign.isEmpty() && rc != SQLITE_DONE)
        error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    if (foreign.isEmpty() && rc != SQLITE_DONE)
        return std::nullopt;
    return foreign;
}

// Everything that makes a SQLite file no backup of this program, or nothing.
Status sqliteBackupFault(sqlite3* db)
{
    QString error;
    const std::optional<QStringList> check = sqliteColumn(db, "PRAGMA quick_check", error);
    if (!check)
        return notABackup(error);
    if (check->value(0) != u"ok")
        return notABackup(QStringLiteral("файл повреждён: ") + check->join(QStringLiteral("; ")).left(300));
    const std::optional<QStringList> tables =
        sqliteColumn(db, "SELECT lower(name) FROM sqlite_master WHERE type = 'table'", error);
    if (!tables)
        return notABackup(error);
    const QSet<QString> present(tables->begin(), tables->end());
    if (const QString missing = missingTables(present); !missing.isEmpty())
        return notABackup(QStringLiteral("в нём нет таблиц ") + missing);
    const std::optional<QString> foreign = foreignSqliteObject(db, error);
    if (!foreign)
        return notABackup(error);
    if (!foreign->isEmpty())
        return notABackup(*foreign);
    return {};
}

// Runs a PostgreSQL client program with the connection in its environment, as the backup
// runs pg_dump; the password is blotted out of what it says.
struct ToolRun {
    bool ok = false;
    QString output;
    QString error;
};

ToolRun runPgTool(const QString& name, const ConnectionSettings& s, const QStringList& arguments)
{
    ToolRun run;
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        run.error = QStringLiteral("программа %1 не найдена").arg(name);
        return run;
    }
    QProcess tool;
    tool.setProgram(program);
    tool.setArguments(arguments);
    QProcessEnvironment env = pgDumpCall(s, {}).environment;
    // Another workstation's open form must not make the restore wait for ever.
    env.insert(QStringLiteral("PGOPTIONS"), QStringLiteral("-c lock_timeout=15000"));
    tool.setProcessEnvironment(env);
    tool.start();
    if (!tool.waitForStarted()) {
        run.error = QStringLiteral("%1 не запустился: %2").arg(name, tool.errorString());
        return run;
    }
    tool.waitForFinished(-1);
    run.output = QString::fromLocal8Bit(tool.readAllStandardOutput());
    run.error = QString::fromLocal8Bit(tool.readAllStandardError()).trimmed();
    // The password travels in the environment; what the tool says may still echo a
    // connection string.
    run.error = maskPasswords(run.error);
    run.ok = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!run.ok && run.error.isEmpty())
        run.error = QStringLiteral("%1 завершился с кодом %2").arg(name).arg(tool.exitCode());
    return run;
}

}  // namespace

const QStringList& tablesOfEveryBackup()
{
    static const QStringList tables{QStringLiteral("vade"), QStringLiteral("chbas"), QStringLiteral("nast"),
                                    QStringLiteral("login"), QStringLiteral("syslog")};
    return tables;
}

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
    if (sqlite3_exec(source.get(), "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Status::failure(restorePurpose(), QString::fromUtf8(sqlite3_errmsg(source.get())));
    if (Status s = sqliteBackupFault(source.get()); !s)
        return s;
    SqliteHandle live = openSqlite(settings.embeddedFile, SQLITE_OPEN_READWRITE, error);
    if (!live)
        return Status::failure(restorePurpose(), error);
    sqlite3_backup* copy = sqlite3_backup_init(live.get(), "main", source.get(), "main");
    if (!copy)
        return Status::failure(restorePurpose(), QString::fromUtf8(sqlite3_errmsg(live.get())));
    const int stepped = sqlite3_backup_step(copy, -1);
    const int finished = sqlite3_backup_finish(copy);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        return Status::failure(restorePurpose(), QString::fromUtf8(sqlite3_errmsg(live.get())));
    return {};
}

namespace {

// One entry of a custom-format dump's table of contents, as `pg_restore --list` prints it:
// "215; 1259 16390 TABLE public vade postgres".
struct DumpEntry {
    QString line;
    QString kind;  // "TABLE", "TABLE DATA", "TRIGGER" …
    QString tag;   // the entry's name; for a trigger or constraint, the table's then its own
};

std::vector<DumpEntry> dumpEntries(const QString& list)
{
    static const QRegularExpression entry(QStringLiteral(R"(^\d+;\s+\d+\s+\d+\s+((?:[A-Z]+ )*[A-Z]+)\s+(\S+)\s+(.*)$)"));
    std::vector<DumpEntry> out;
    for (const QString& line : list.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = entry.match(line.trimmed());
        if (m.hasMatch())
            out.push_back({line, m.captured(1), m.captured(3)});
    }
    return out;
}

QString firstWord(const QString& text) { return text.section(QLatin1Char(' '), 0, 0); }

// The change-stamp trigger function and triggers are not restored from the file (their
// bodies would run as written there) but made again by the program after the restore.
bool madeAgainAfterRestore(const DumpEntry& e)
{
    if (e.kind == u"FUNCTION")
        return e.tag.startsWith(QLatin1String("tabver_bump()"));
    if (e.kind == u"TRIGGER") {
        const QString table = firstWord(e.tag);
        return stampedTables().contains(table) && e.tag.section(QLatin1Char(' '), 1, 1) == QStringLiteral("tabver_") + table;
    }
    return false;
}

// What in a dump the program would not have made, or an empty text.
QString foreignDumpEntry(const std::vector<DumpEntry>& entries)
{
    static const QStringList harmless{
        QStringLiteral("ENCODING"), QStringLiteral("STDSTRINGS"), QStringLiteral("SEARCHPATH"),
        QStringLiteral("SCHEMA"),   QStringLiteral("COMMENT"),    QStringLiteral("ACL"),
        QStringLiteral("CONSTRAINT"), QStringLiteral("DEFAULT"),  QStringLiteral("SEQUENCE"),
        QStringLiteral("SEQUENCE OWNED BY"), QStringLiteral("SEQUENCE SET")};
    for (const DumpEntry& e : entries) {
        if (e.kind == u"TABLE" || e.kind == u"TABLE DATA") {
            if (!findTable(firstWord(e.tag)))
                return QStringLiteral("в нём есть чужая таблица ") + firstWord(e.tag);
        } else if (e.kind == u"TRIGGER" || e.kind == u"FUNCTION") {
            if (!madeAgainAfterRestore(e))
                return (e.kind == u"TRIGGER" ? QStringLiteral("в нём есть чужой триггер ")
                                             : QStringLiteral("в нём есть чужая функция "))
                       + e.tag.section(QLatin1Char(' '), 0, e.kind == u"TRIGGER" ? 1 : 0);
        } else if (!harmless.contains(e.kind)) {
            return QStringLiteral("в нём есть %1 %2").arg(e.kind, firstWord(e.tag));
        }
    }
    return {};
}

}  // namespace

Status checkPostgresBackup(const ConnectionSettings& settings, const QString& file)
{
    const ToolRun list = runPgTool(QStringLiteral("pg_restore"), settings, {QStringLiteral("--list"), file});
    if (!list.ok)
        return notABackup(list.error.left(300));
    const std::vector<DumpEntry> entries = dumpEntries(list.output);
    QSet<QString> present;
    for (const DumpEntry& e : entries)
        if (e.kind == u"TABLE")
            present.insert(firstWord(e.tag).toLower());
    if (const QString missing = missingTables(present); !missing.isEmpty())
        return notABackup(QStringLiteral("в нём нет таблиц ") + missing);
    if (const QString foreign = foreignDumpEntry(entries); !foreign.isEmpty())
        return notABackup(foreign);
    return {};
}

Status restorePostgres(const ConnectionSettings& settings, const QString& file)
{
    // The list is read and checked again here, and only what passed is restored: the file
    // the user confirmed may have been replaced since it was first checked.
    const ToolRun list = runPgTool(QStringLiteral("pg_restore"), settings, {QStringLiteral("--list"), file});
    if (!list.ok)
        return notABackup(list.error.left(300));
    const std::vector<DumpEntry> entries = dumpEntries(list.output);
    if (const QString foreign = foreignDumpEntry(entries); !foreign.isEmpty())
        return notABackup(foreign);
    QTemporaryFile chosen;
    if (!chosen.open())
        return Status::failure(restorePurpose(), chosen.errorString());
    for (const DumpEntry& e : entries)
        if (!madeAgainAfterRestore(e))
            chosen.write(e.line.toUtf8() + '\n');
    if (!chosen.flush())
        return Status::failure(restorePurpose(), chosen.errorString());
    const ToolRun run = runPgTool(QStringLiteral("pg_restore"), settings,
                                  {QStringLiteral("--clean"), QStringLiteral("--if-exists"),
                                   QStringLiteral("--single-transaction"), QStringLiteral("--exit-on-error"),
                                   QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"),
                                   QStringLiteral("--no-password"), QStringLiteral("--dbname=") + settings.database,
                                   QStringLiteral("--use-list=") + chosen.fileName(), file});
    if (!run.ok)
        return Status::failure(restorePurpose(), run.error.left(600));
    return {};
}

Status checkMsSqlBackup(Connection& c, const ConnectionSettings& settings, const QString& file)
{
    QSqlQuery q(c.sql());
    if (!q.prepare(QStringLiteral("RESTORE HEADERONLY FROM DISK = ?")))
        return notABackup(q.lastError().text());
    q.addBindValue(file);
    if (!q.exec() || !q.next())
        return notABackup(q.lastError().text());
    // A backup of another database on the server is somebody else's data.
    const QString name = q.record().value(QStringLiteral("DatabaseName")).toString().trimmed();
    if (name.compare(settings.database.trimmed(), Qt::CaseInsensitive) != 0)
        return notABackup(QStringLiteral("это архив базы ") + name);
    return {};
}

Status restoreMsSql(Connection& c, const ConnectionSettings& settings, const QString& file)
{
    const QString db = Dialect::quote(settings.database.trimmed());
    QSqlQuery q(c.sql());
    // The restore cannot run inside the database it replaces, and waits for nobody.
    const auto exec = [&](const QString& sql, const QVariantList& params = {}) -> Status {
        if (!q.prepare(sql))
            return Status::failure(restorePurpose(), q.lastError().text());
        for (const QVariant& p : params)
            q.addBindValue(p);
        if (!q.exec())
            return Status::failure(restorePurpose(), q.lastError().text());
        while (q.nextResult()) {
        }
        return {};
    };
    if (Status s = exec(QStringLiteral("USE master")); !s)
        return s;
    if (Status s = exec(QStringLiteral("ALTER DATABASE ") + db + QStringLiteral(" SET SINGLE_USER WITH ROLLBACK IMMEDIATE"));
        !s)
        return s;
    const Status restored = exec(QStringLiteral("RESTORE DATABASE ") + db + QStringLiteral(" FROM DISK = ? WITH REPLACE"),
                                 {file});
    const Status opened = exec(QStringLiteral("ALTER DATABASE ") + db + QStringLiteral(" SET MULTI_USER"));
    return restored.ok() ? opened : restored;
}

}  // namespace data

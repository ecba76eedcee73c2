#include "data/restore_steps.h"

#include "data/dialect.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

#include <sqlite3.h>

#include <memory>
#include <optional>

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
    if (!s.password.isEmpty())
        run.error.replace(s.password, QStringLiteral("***"));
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
    const std::optional<QStringList> check = sqliteColumn(db.get(), "PRAGMA quick_check", error);
    if (!check)
        return notABackup(error);
    if (check->value(0) != u"ok")
        return notABackup(QStringLiteral("файл повреждён: ") + check->join(QStringLiteral("; ")).left(300));
    const std::optional<QStringList> tables =
        sqliteColumn(db.get(), "SELECT lower(name) FROM sqlite_master WHERE type = 'table'", error);
    if (!tables)
        return notABackup(error);
    const QSet<QString> present(tables->begin(), tables->end());
    if (const QString missing = missingTables(present); !missing.isEmpty())
        return notABackup(QStringLiteral("в нём нет таблиц ") + missing);
    return {};
}

Status restoreSqlite(const ConnectionSettings& settings, const QString& file)
{
    QString error;
    SqliteHandle source = openSqlite(file, SQLITE_OPEN_READONLY, error);
    if (!source)
        return Status::failure(restorePurpose(), error);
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

Status checkPostgresBackup(const ConnectionSettings& settings, const QString& file)
{
    const ToolRun list = runPgTool(QStringLiteral("pg_restore"), settings, {QStringLiteral("--list"), file});
    if (!list.ok)
        return notABackup(list.error.left(300));
    // A line of the list: "215; 1259 16390 TABLE public vade postgres".
    static const QRegularExpression tableLine(QStringLiteral(R"(^\d+;\s+\d+\s+\d+\s+TABLE\s+\S+\s+(\S+)\s)"),
                                              QRegularExpression::MultilineOption);
    QSet<QString> present;
    for (auto m = tableLine.globalMatch(list.output); m.hasNext();)
        present.insert(m.next().captured(1).toLower());
    if (const QString missing = missingTables(present); !missing.isEmpty())
        return notABackup(QStringLiteral("в нём нет таблиц ") + missing);
    return {};
}

Status restorePostgres(const ConnectionSettings& settings, const QString& file)
{
    const ToolRun run = runPgTool(QStringLiteral("pg_restore"), settings,
                                  {QStringLiteral("--clean"), QStringLiteral("--if-exists"),
                                   QStringLiteral("--single-transaction"), QStringLiteral("--exit-on-error"),
                                   QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"),
                                   QStringLiteral("--no-password"), QStringLiteral("--dbname=") + settings.database,
                                   file});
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

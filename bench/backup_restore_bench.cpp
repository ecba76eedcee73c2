// Times the program's backup and restore of a whole organisation beside what the database's
// own tools take for the same work, on SQLite and, when a server is configured, on
// PostgreSQL: the backup beside SQLite's online backup of the file or `pg_dump -Fc`, the
// restore (with the check of the archive that comes before it) beside a plain copy of the
// archive's file or `pg_restore` into an empty database. Each figure's line ends with its
// ratio to that limit. It reports figures only.

#include "bench_database.h"

#include "data/dialect.h"
#include "data/odbc_part_connections.h"
#include "data/statements.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUuid>

#include <functional>
#include <optional>

namespace {

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

// The milliseconds of `step`, or nothing when it failed (its reason printed under `label`).
std::optional<qint64> timed(const QString& label, const std::function<data::Status()>& step)
{
    QElapsedTimer clock;
    clock.start();
    const data::Status s = step();
    const qint64 ms = clock.elapsed();
    if (!s) {
        out() << label << "  failed: " << s.message() << Qt::endl;
        return std::nullopt;
    }
    return ms;
}

void rawLine(const QString& base, const QString& what, int employees, qint64 ms)
{
    out() << base << "  " << what << "  " << employees << " employees  " << ms << " ms" << Qt::endl;
}

void figureLine(const QString& base, const QString& what, int employees, qint64 ms, qint64 rawMs, const QString& more = {})
{
    const double ratio = static_cast<double>(ms) / static_cast<double>(std::max<qint64>(rawMs, 1));
    out() << base << "  " << what << "  " << employees << " employees  " << ms << " ms" << more
          << "  ratio to raw: " << QString::number(ratio, 'f', 1) << Qt::endl;
}

data::Status failure(const QString& what, const QString& why) { return data::Status::failure(what, why); }

// SQLite's online backup of the whole file `from` into `to`, as the shell's `.backup` makes it.
data::Status sqliteBackup(const QString& from, const QString& to)
{
    const QString what = QStringLiteral("sqlite3 backup");
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    const auto close = [&] {
        sqlite3_close(source);
        sqlite3_close(target);
    };
    if (sqlite3_open_v2(from.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK
        || sqlite3_open_v2(to.toUtf8().constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
               != SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(target ? target : source));
        close();
        return failure(what, why);
    }
    sqlite3_backup* copy = sqlite3_backup_init(target, "main", source, "main");
    if (!copy) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(target));
        close();
        return failure(what, why);
    }
    const int stepped = sqlite3_backup_step(copy, -1);
    const int finished = sqlite3_backup_finish(copy);
    const QString why = QString::fromUtf8(sqlite3_errmsg(target));
    close();
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        return failure(what, why);
    return {};
}

data::Status copyFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        return failure(QStringLiteral("copy of the file"), from + QStringLiteral(" -> ") + to);
    return {};
}

// A PostgreSQL tool run with the program's way of logging in (its environment) for the
// database `database`.
data::Status runTool(const QString& tool, const data::ConnectionSettings& settings, const QString& database,
                     const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return failure(tool, QStringLiteral("not found"));
    data::ConnectionSettings s = settings;
    s.database = database;
    QProcess process;
    process.setProcessEnvironment(data::pgDumpCall(s, QString()).environment);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(-1))
        return failure(tool, process.errorString());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return failure(tool, QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    return {};
}

// A statement run on the server's maintenance database, as the one that makes databases.
data::Status onServer(const data::ConnectionSettings& settings, const QString& statement)
{
    data::ConnectionSettings s = settings;
    s.database = QStringLiteral("postgres");
    data::Database admin(s);
    data::Connection c = admin.connect();
    if (!c.isOpen())
        return failure(statement, c.error());
    return data::exec(c, statement, statement, {}, data::ZeroRows::Allowed);
}

// False when a step failed; its reason is printed.
bool run(bench::BenchDatabase& target, int employees)
{
    const QString base = target.label();
    if (!target.available()) {
        out() << base << "  skipped: " << target.error() << Qt::endl;
        return true;
    }
    const auto prepared = target.prepare(employees, bench::kDatasetSeed);
    if (!prepared)
        return false;
    out() << bench::describe(base, employees, *prepared) << Qt::endl;
    data::Database& db = target.db();
    const data::Dialect& dialect = db.dialect();
    const data::ConnectionSettings settings = db.settings();
    const bool sqlite = settings.kind == data::ServerKind::Embedded;
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("program.bak"));
    const QString raw = dir.filePath(QStringLiteral("raw.bak"));

    // The raw limit first: the program's backup then finds the file as warm as it left it.
    const std::optional<qint64> rawBackup =
        sqlite ? timed(base, [&] { return sqliteBackup(settings.embeddedFile, raw); })
               : timed(base, [&] {
                     return runTool(QStringLiteral("pg_dump"), settings, settings.database,
                                    {QStringLiteral("--format=custom"), QStringLiteral("--no-password"),
                                     QStringLiteral("--file=") + raw});
                 });
    if (!rawBackup)
        return false;
    rawLine(base, sqlite ? QStringLiteral("raw backup (sqlite3 .backup)") : QStringLiteral("raw backup (pg_dump -Fc)"),
            employees, *rawBackup);
    const std::optional<qint64> backup = timed(base, [&] {
        data::Connection c = db.connect();
        return dialect.backup(c, settings, archive);
    });
    if (!backup)
        return false;
    figureLine(base, QStringLiteral("backup (aim: 2x raw)"), employees, *backup, *rawBackup);

    std::optional<qint64> rawRestore;
    if (sqlite) {
        rawRestore = timed(base, [&] { return copyFile(raw, dir.filePath(QStringLiteral("copy.db"))); });
    } else {
        const QString empty = QStringLiteral("shtatoria_bench_restore_")
                              + QUuid::createUuid().toString(QUuid::Id128).left(16);
        if (data::Status s = onServer(settings, QStringLiteral("CREATE DATABASE ") + empty); !s) {
            out() << base << "  " << s.message() << Qt::endl;
            return false;
        }
        rawRestore = timed(base, [&] {
            return runTool(QStringLiteral("pg_restore"), settings, empty,
                           {QStringLiteral("--no-password"), QStringLiteral("--dbname=") + empty, raw});
        });
        if (data::Status s = onServer(settings, QStringLiteral("DROP DATABASE IF EXISTS ") + empty
                                                    + QStringLiteral(" WITH (FORCE)"));
            !s)
            out() << base << "  " << s.message() << Qt::endl;
    }
    if (!rawRestore)
        return false;
    rawLine(base,
            sqlite ? QStringLiteral("raw restore (a copy of the file)") : QStringLiteral("raw restore (pg_restore into an empty database)"),
            employees, *rawRestore);

    qint64 checkMs = 0;
    const std::optional<qint64> restore = timed(base, [&] {
        data::Connection c = db.connect();
        QElapsedTimer clock;
        clock.start();
        if (data::Status s = dialect.checkBackup(c, settings, archive); !s)
            return s;
        checkMs = clock.elapsed();
        return dialect.restore(c, settings, archive);
    });
    data::closeKeptPartConnections();
    if (!restore)
        return false;
    figureLine(base, QStringLiteral("restore with its check (aim: 3x raw)"), employees, *restore, *rawRestore,
               QStringLiteral(" (the check %1 ms)").arg(checkMs));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::runOnEachDatabase(app.arguments(), "backup_restore_bench", run);
}

// Times the backup, the check of an archive and the restore ("Архивирование", "Загрузка из
// архива") of a large organisation, each beside the plainest way the database's own tools
// do the same in the same run: on SQLite the online backup of every page (what the sqlite3
// shell's .backup does) and a plain synced copy of the file, on PostgreSQL pg_dump -Fc and
// pg_restore into an empty database. SQLite always, PostgreSQL when a server is configured.
// Then the whole restore as the officer waits for it, from the archive chosen to the
// register shown again (restore_path_figures.h); on SQLite the start of the program, with
// the database's quick check and without.
// It reports figures only.

#include "bench_database.h"
#include "restore_path_figures.h"
#include "startup_figures.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Rounds of each timing of the check and the restore, and of their raws.
constexpr int kRounds = 5;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

// The wall time of `job` in milliseconds; nothing, the reason printed, when it failed.
std::optional<qint64> timed(const QString& base, const QString& what, const std::function<QString()>& job)
{
    QElapsedTimer clock;
    clock.start();
    const QString failed = job();
    const qint64 ms = clock.elapsed();
    if (!failed.isEmpty()) {
        out() << base << "  " << what << ": " << failed << Qt::endl;
        return std::nullopt;
    }
    return ms;
}

// The median of a few timings, in whole milliseconds.
qint64 median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return static_cast<qint64>(v[v.size() / 2]);
}

void figure(const QString& base, const QString& what, qint64 ms, const QString& raw, qint64 rawMs)
{
    out() << base << "  " << what << "  " << ms << " ms  (" << raw << " " << rawMs << " ms)  ratio to raw: "
          << QString::number(static_cast<double>(ms) / static_cast<double>(std::max<qint64>(rawMs, 1)), 'f', 1)
          << Qt::endl;
}

bool synced(const QString& file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// Every page of `from` written over `to` at once through SQLite's online backup, in one
// transaction under `to`'s journal; `to` is made when `create`. `roomForEveryPage`: the
// target's page cache holds every page of the transaction, as the program's restore sets it,
// so that no page is spilled to the file before the commit (each spill syncs the journal
// first): the same durability as the library's small cache, the fastest honest copy.
bool copyPages(const QString& from, const QString& to, bool create, bool roomForEveryPage = false)
{
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    const int targetFlags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    bool ok = sqlite3_open_v2(QFile::encodeName(from).constData(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
              && sqlite3_open_v2(QFile::encodeName(to).constData(), &target, targetFlags, nullptr) == SQLITE_OK;
    if (ok && roomForEveryPage) {
        const qint64 kilobytes = (QFileInfo(from).size() + QFileInfo(to).size()) / 1024 + 1024;
        ok = sqlite3_exec(target, QStringLiteral("PRAGMA cache_size = -%1").arg(std::max<qint64>(2000, kilobytes)).toUtf8().constData(),
                          nullptr, nullptr, nullptr)
             == SQLITE_OK;
    }
    if (ok) {
        sqlite3_backup* copy = sqlite3_backup_init(target, "main", source, "main");
        ok = copy && sqlite3_backup_step(copy, -1) == SQLITE_DONE;
        ok = sqlite3_backup_finish(copy) == SQLITE_OK && ok;
    }
    sqlite3_close(target);
    sqlite3_close(source);
    return ok;
}

// What the sqlite3 shell's .backup does: the online backup of every page into a new file.
bool onlineBackup(const QString& from, const QString& to)
{
    QFile::remove(to);
    return copyPages(from, to, true);
}

// What the sqlite3 shell's .restore does: the archive's pages written over a database
// file in one transaction under its journal, here a copy of the live file, with room for
// every page as the program's own restore gives it.
bool journalledRestore(const QString& archive, const QString& target) { return copyPages(archive, target, false, true); }

bool plainCopy(const QString& from, const QString& to)
{
    QFile::remove(to);
    return QFile::copy(from, to) && synced(to);
}

// A program of the PostgreSQL client run on the bench's server, logged in as the database.
QString pgTool(const data::ConnectionSettings& s, const QString& program, const QStringList& arguments,
               const QString& database = {})
{
    const data::PgDumpCall call = data::pgDumpCall(s, QString());
    QProcessEnvironment env = call.environment;
    if (!database.isEmpty())
        env.insert(QStringLiteral("PGDATABASE"), database);
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    if (!tool.waitForFinished(-1) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return program + QStringLiteral(": ") + QString::fromLocal8Bit(tool.readAllStandardError()).trimmed().left(300);
    return {};
}

QString exec(data::Database& db, const QString& sql)
{
    data::Connection c = db.connect();
    QSqlQuery q(c.sql());
    return q.exec(sql) ? QString() : q.lastError().text();
}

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
    const bool postgres = dialect.kind() == data::ServerKind::PostgreSql;
    QTemporaryDir folder;
    const QString archive = QDir(folder.path()).filePath(QStringLiteral("archive.bak"));
    const QString rawArchive = QDir(folder.path()).filePath(QStringLiteral("raw.bak"));

    // The backup, with its check of the finished archive, beside the tool's own copy.
    const auto backup = timed(base, QStringLiteral("backup"), [&] {
        data::Connection c = db.connect();
        const data::Status s = dialect.backup(c, db.settings(), archive);
        return s.ok() ? QString() : s.message();
    });
    const auto rawBackup = timed(base, QStringLiteral("raw backup"), [&] {
        if (postgres)
            return pgTool(db.settings(), QStringLiteral("pg_dump"),
                          {QStringLiteral("--format=custom"), QStringLiteral("--no-password"),
                           QStringLiteral("--file=") + rawArchive});
        return onlineBackup(db.settings().embeddedFile, rawArchive) ? QString() : QStringLiteral("sqlite3_backup failed");
    });
    if (!backup || !rawBackup)
        return false;
    const QString rawName = postgres ? QStringLiteral("pg_dump -Fc") : QStringLiteral("sqlite3 .backup");
    figure(base, QStringLiteral("backup"), *backup, rawName, *rawBackup);

    // The check before the question, and the restore after it, beside the tool restoring
    // the archive into an empty database (on SQLite: the archive copied over a file).
    // The check is what the restore prepares before the question (on SQLite the rebuilt
    // database); the restore is what follows the answer. One timing of a few tenths of a
    // second moves with whatever else the machine does: each side is timed in several
    // rounds, one after the other in each, and the medians are compared.
    const QString liveCopy = QDir(folder.path()).filePath(QStringLiteral("live_copy.db"));
    std::vector<double> checks, restores, checkAndRestores, journalledRestores, rawRestores;
    for (int round = 0; round < kRounds; ++round) {
        data::CheckedArchive checked(archive);
        const auto check = timed(base, QStringLiteral("check"), [&] {
            data::Connection c = db.connect();
            const data::Status s = dialect.prepareRestore(c, db.settings(), checked);
            return s.ok() ? QString() : s.message();
        });
        const auto restore = timed(base, QStringLiteral("restore"), [&] {
            data::Connection c = db.connect();
            const data::Status s = dialect.restorePrepared(c, db.settings(), checked);
            return s.ok() ? QString() : s.message();
        });
        // SQLite's own journalled restore of the archive over a copy of the live file, the
        // price of keeping the live file whole through a crash.
        if (!postgres) {
            if (!plainCopy(db.settings().embeddedFile, liveCopy)) {
                out() << base << "  copy of the live file failed" << Qt::endl;
                return false;
            }
            const auto journalled = timed(base, QStringLiteral("raw journalled restore"), [&] {
                return journalledRestore(archive, liveCopy) ? QString() : QStringLiteral("sqlite3_backup failed");
            });
            if (!journalled)
                return false;
            journalledRestores.push_back(static_cast<double>(*journalled));
        }
        const QString empty = QStringLiteral("shtatoria_bench_raw_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        if (postgres)
            if (const QString failed = exec(db, QStringLiteral("CREATE DATABASE ") + empty); !failed.isEmpty()) {
                out() << base << "  empty database: " << failed << Qt::endl;
                return false;
            }
        const auto rawRestore = timed(base, QStringLiteral("raw restore"), [&] {
            if (postgres)
                return pgTool(db.settings(), QStringLiteral("pg_restore"),
                              {QStringLiteral("--no-owner"), QStringLiteral("--no-password"),
                               QStringLiteral("--dbname=") + empty, rawArchive},
                              empty);
            const QString copy = QDir(folder.path()).filePath(QStringLiteral("copy.db"));
            return plainCopy(archive, copy) ? QString() : QStringLiteral("the copy failed");
        });
        if (postgres)
            (void)exec(db, QStringLiteral("DROP DATABASE ") + empty);
        if (!check || !restore || !rawRestore)
            return false;
        checks.push_back(static_cast<double>(*check));
        restores.push_back(static_cast<double>(*restore));
        checkAndRestores.push_back(static_cast<double>(*check + *restore));
        rawRestores.push_back(static_cast<double>(*rawRestore));
    }
    const QString rawRestoreName = postgres ? QStringLiteral("pg_restore into an empty database") : QStringLiteral("file copy");
    const qint64 rawRestore = median(rawRestores);
    figure(base, QStringLiteral("check of the archive"), median(checks), rawRestoreName, rawRestore);
    figure(base, QStringLiteral("restore"), median(restores), rawRestoreName, rawRestore);
    figure(base, QStringLiteral("check and restore"), median(checkAndRestores), rawRestoreName, rawRestore);
    std::optional<qint64> journalled;
    if (!postgres) {
        journalled = median(journalledRestores);
        const QString journalledName = QStringLiteral("sqlite3 .restore into a copy of the live file");
        figure(base, QStringLiteral("restore after the question, journalled"), median(restores), journalledName, *journalled);
        figure(base, QStringLiteral("check and restore, journalled"), median(checkAndRestores), journalledName, *journalled);
    }
    // What the officer waits for, from the archive chosen to the register shown again.
    if (!restorePathFigures(target, employees, static_cast<double>(postgres ? rawRestore : *journalled),
                            postgres ? rawRestoreName : QStringLiteral("sqlite3 .restore into a copy of the live file")))
        return false;
    // The embedded database is checked at every start: what that check costs the start.
    return postgres || startupFigures(target, employees);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (const std::optional<int> started = programToRegister(app.arguments()))
        return *started;
    return bench::runOnEachDatabase(app.arguments(), "backup_restore_bench", run);
}

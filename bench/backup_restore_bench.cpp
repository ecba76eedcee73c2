// Times the embedded database's backup ("Архивирование") and its restore ("Загрузка из
// архива") of the generated organisation, each beside the raw limit measured in the same
// run: SQLite's own online backup of the file into a new one (what the sqlite3 shell's
// .backup does) for the backup, a plain copy of the archive file, synced, for the restore.
// Aims: the backup within 2x its raw limit, the restore within 3x. The check the restore's
// question waits for is given beside the plain copy too. Each figure is the
// fastest of a few runs. It reports figures only.

#include "bench_database.h"
#include "data/connection.h"
#include "data/dialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kRuns = 3;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

// The fastest of kRuns runs of `step` in milliseconds, or a negative number when one failed.
double fastest(const std::function<bool()>& step)
{
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!step())
            return -1;
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

bool synced(const QString& file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// What the sqlite3 shell's .backup does: the online backup of every page at once.
bool rawBackup(const QString& from, const QString& to)
{
    QFile::remove(to);
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(from).constData(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
              && sqlite3_open_v2(QFile::encodeName(to).constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_backup* copy = sqlite3_backup_init(target, "main", source, "main");
        ok = copy && sqlite3_backup_step(copy, -1) == SQLITE_DONE;
        ok = sqlite3_backup_finish(copy) == SQLITE_OK && ok;
    }
    sqlite3_close(target);
    sqlite3_close(source);
    return ok;
}

bool plainCopy(const QString& from, const QString& to)
{
    QFile::remove(to);
    return QFile::copy(from, to) && synced(to);
}

void figure(const QString& base, int employees, const char* what, double ms, double rawMs)
{
    out() << base << "  " << what << " of " << employees << " employees  " << QString::number(ms, 'f', 0)
          << " ms, raw " << QString::number(rawMs, 'f', 0)
          << " ms  ratio to raw: " << QString::number(ms / rawMs, 'f', 1) << Qt::endl;
}

bool backupAndRestore(bench::BenchDatabase& target, int employees)
{
    const QString base = target.label();
    if (!target.available()) {
        out() << base << "  skipped: " << target.error() << Qt::endl;
        return true;
    }
    if (base != QLatin1String("sqlite")) {
        out() << base << "  skipped: the embedded database's figures only" << Qt::endl;
        return true;
    }
    const auto prepared = target.prepare(employees, bench::kDatasetSeed);
    if (!prepared)
        return false;
    out() << bench::describe(base, employees, *prepared) << Qt::endl;
    QTemporaryDir folder;
    const data::ConnectionSettings& settings = target.db().settings();
    const QString archive = QDir(folder.path()).filePath(QStringLiteral("30_12_2026_12_00_00.bak"));
    const QString raw = QDir(folder.path()).filePath(QStringLiteral("raw.db"));

    const double rawBackupMs = fastest([&] { return rawBackup(settings.embeddedFile, raw); });
    data::Status failed;
    const double backupMs = fastest([&] {
        data::Connection c = target.db().connect();
        const data::Status s = target.db().dialect().backup(c, settings, archive);
        if (!s.ok())
            failed = s;
        return s.ok();
    });
    if (rawBackupMs < 0 || backupMs < 0) {
        out() << base << "  backup: " << (failed.ok() ? QStringLiteral("the raw backup failed") : failed.message()) << Qt::endl;
        return false;
    }
    figure(base, employees, "backup", backupMs, rawBackupMs);

    const double copyMs = fastest([&] { return plainCopy(archive, raw); });
    // What the user waits for before the question: the archive read through and checked.
    const double checkMs = fastest([&] {
        data::Connection c = target.db().connect();
        const data::Status s = target.db().dialect().checkBackup(c, settings, archive);
        if (!s.ok())
            failed = s;
        return s.ok();
    });
    if (checkMs < 0) {
        out() << base << "  check: " << failed.message() << Qt::endl;
        return false;
    }
    figure(base, employees, "check before a restore", checkMs, copyMs);
    const double restoreMs = fastest([&] {
        data::Connection c = target.db().connect();
        const data::Status s = target.db().dialect().restore(c, settings, archive);
        if (!s.ok())
            failed = s;
        return s.ok();
    });
    if (copyMs < 0 || restoreMs < 0) {
        out() << base << "  restore: " << (failed.ok() ? QStringLiteral("the plain copy failed") : failed.message()) << Qt::endl;
        return false;
    }
    figure(base, employees, "restore", restoreMs, copyMs);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::runOnEachDatabase(app.arguments(), "backup_restore_bench [employees]", backupAndRestore);
}

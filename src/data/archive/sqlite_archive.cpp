// The handles of the sqlite3 library the SQLite restore works with, and the archive file
// as it lies.

#include "data/archive/sqlite_archive.h"

#include "data/archive/restore_steps.h"
#include "data/connection/dialect.h"
#include "data/update/intact_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

namespace data::sqlite_archive {

using namespace restore_detail;

// The text belongs to the latest call on the connection, so read it before another statement runs
// there or the handle closes.
QString errorOf(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

SqliteHandle openSqlite(const QString& file, int flags, QString& error)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags, nullptr);
    // SQLite may hand back a connection even when opening fails; owned before the result is looked
    // at, it is closed on the early return too.
    SqliteHandle handle(db);
    if (rc != SQLITE_OK) {
        // Without a connection (no memory for one) there is only the code to put into words.
        error = db ? errorOf(db) : QString::fromUtf8(sqlite3_errstr(rc));
        return {};
    }
    sqlite3_busy_handler(db, waitForBusyFile, nullptr);
    return handle;
}

QByteArray archiveUri(const QString& file)
{
    // Read-only too: attached to a connection that writes, the file would be opened for
    // writing (and made anew when it had gone).
    return QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toEncoded() + "?mode=ro&immutable=1";
}

SqliteHandle openArchive(const QString& file, QString& error) { return openArchiveUri(archiveUri(file), error); }

SqliteHandle openArchiveUri(const QByteArray& uri, QString& error)
{
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_URI the parameters could be taken for a part of the file name, and the
    // archive would not be opened as immutable.
    const int rc = sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    SqliteHandle handle(db);
    if (rc != SQLITE_OK) {
        error = db ? errorOf(db) : QString::fromUtf8(sqlite3_errstr(rc));
        return {};
    }
    return handle;
}

Status readFault(sqlite3* db, const QString& error)
{
    // The low byte of an extended code is its primary one: SQLITE_CORRUPT_INDEX, 779, gives 11,
    // SQLITE_CORRUPT.
    if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_CORRUPT)
        return Status::failure(restorePurpose(), QStringLiteral("архив повреждён: ") + error);
    return notABackup(error);
}

SqliteStatement prepare(sqlite3* db, const QString& sql, QString& error)
{
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of the text is compiled; what follows it is ignored.
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        error = errorOf(db);
        return {};
    }
    return SqliteStatement(statement);
}

QString textOf(sqlite3_stmt* statement, int column)
{
    // A NULL value comes out as a null QString, which isEmpty() does not tell from an empty text.
    // The text is copied, as SQLite's pointer lasts only until the next step.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

std::optional<QStringList> sqliteColumn(sqlite3* db, const QString& sql, QString& error, int column)
{
    SqliteStatement statement = prepare(db, sql, error);
    if (!statement)
        return std::nullopt;
    QStringList out;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW)
        out << textOf(statement.get(), column);
    // The loop also ends on an error halfway; the rows gathered so far are then dropped, so a
    // caller never takes a part of the list for the whole.
    if (rc != SQLITE_DONE) {
        error = errorOf(db);
        return std::nullopt;
    }
    return out;
}

Status execSqlite(sqlite3* db, const QString& sql)
{
    // Takes several statements in one text and stops at the first that fails; those before it keep
    // their effect unless a transaction around them is rolled back.
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return Status::failure(restorePurpose(), errorOf(db));
    return {};
}

QString Archive::object(const QString& name) const { return Dialect::quote(schema) + u'.' + name; }

QString midWriteFault(const QString& file, const QString& chosen, const QByteArray& header)
{
    // Beside the file as the user chose it its name is enough; beside a file a link led to,
    // the whole path says where it lies.
    const QFileInfo asChosen(chosen);
    // Links among the folders are resolved first, so only a link in the last name counts: with
    // /home/a leading to /data, /home/a/x.db chosen for /data/x.db is not linked.
    const bool linked = QDir(asChosen.absolutePath()).canonicalPath() + u'/' + asChosen.fileName() != file;
    const auto named = [&](const QString& beside) {
        return linked ? QDir::toNativeSeparators(beside) : QFileInfo(beside).fileName();
    };
    // A rollback journal is hot while its header is there: a committed or rolled-back
    // transaction deletes, truncates or zeroes it.
    static const QByteArray journalMagic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    const QString journal = file + QStringLiteral("-journal");
    if (QFile j(journal); QFileInfo(journal).isFile() && j.open(QIODevice::ReadOnly) && j.read(8) == journalMagic)
        return QStringLiteral("архив не дописан: рядом с ним лежит журнал %1 незаконченной записи в него. Выберите "
                              "архив, запись которого закончилась, например сделанный командой «Архивирование»")
            .arg(named(journal));
    // A file in WAL mode (its header's versions 2) is whole only with what its -wal holds.
    const QFileInfo wal(file + QStringLiteral("-wal"));
    // The header must be exactly 20 bytes, the two versions being its last; the size is tested
    // first, so a shorter file is never indexed past its end.
    if (header.size() == 20 && header.startsWith("SQLite format 3") && header[18] == 2 && header[19] == 2 && wal.isFile()
        && wal.size() > 0)
        return QStringLiteral("архив не дописан: часть его записей лежит рядом в журнале %1 и в сам файл не перенесена. "
                              "Выберите архив, сделанный командой «Архивирование»")
            .arg(named(wal.filePath()));
    return {};
}

Status copyWholeFile(sqlite3* from, sqlite3* to, const QString& purpose, int pagesPerStep, const Progress& progress)
{
    sqlite3_backup* copy = sqlite3_backup_init(to, "main", from, "main");
    if (!copy)
        return Status::failure(purpose, errorOf(to));
    int stepped;
    do {
        stepped = sqlite3_backup_step(copy, pagesPerStep);
        if (progress && (stepped == SQLITE_OK || stepped == SQLITE_DONE)) {
            // Both counts are as of the last step: 250 pages in steps of 100 are reported as 100,
            // 200 and 250.
            const int all = sqlite3_backup_pagecount(copy);
            progress(QString(), all - sqlite3_backup_remaining(copy), all);
        }
    } while (stepped == SQLITE_OK);
    // Needed after a failed step too: it frees the copy and leaves the step's error on the
    // destination, where the message is read.
    const int finished = sqlite3_backup_finish(copy);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        return Status::failure(purpose, errorOf(to));
    return {};
}

bool syncFile(const QString& file)
{
    // A descriptor open for reading is enough: fsync flushes the file's data, whichever descriptor
    // wrote it.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace data::sqlite_archive

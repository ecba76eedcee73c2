// The SQLite side of restore_steps.h: the database rebuilt from the program's declaration
// with the archive's rows (their values checked beside the copy), then written whole into
// the live file under its journal; the backup of the live file.

#include "data/archive/restore_steps.h"

#include "data/archive/sqlite_archive.h"
#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/connection/dialect_steps.h"
#include "data/core/private_files.h"
#include "data/rows/statements.h"
#include "data/rows/table_stamps.h"
#include "data/tables/schema.h"
#include "data/update/schema_update.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sys/stat.h>

namespace data {

using namespace restore_detail;
using namespace sqlite_archive;

namespace {

// The declared columns of `table` that the archive holds (`columns`), copied from the
// archive attached to `to` into the same table of `to` in one statement (their values are
// looked at beside it, by ArchiveReading); the columns the archive lacks take their declared
// defaults.
Status copyRows(sqlite3* to, const Archive& from, const TableDef& table, const std::vector<const ColumnDef*>& columns,
                const Progress& progress)
{
    const QString tableName = QString::fromLatin1(table.name);
    const QString name = Dialect::quote(tableName);
    QString error;
    // One statement copies all the rows: nothing between its start and its end can be told,
    // so its rows are not counted first (a reading of every table for a bar that only ever
    // stood at its start or its end).
    if (progress)
        progress(tableName, 0, 1);
    if (columns.empty())
        return {};
    // A table whose columns are the declaration's, in its order (every archive of this
    // version), is copied as a whole: SQLite then moves its records as they are, where a
    // list of columns makes it take each row apart and build it again.
    const std::optional<QStringList> archived = archivedColumnNames(from, table, error);
    if (!archived)
        return readFault(to, error);
    QStringList declared;
    for (const ColumnDef& c : table.columns)
        declared << QString::fromLatin1(c.name);
    const bool whole = archived->join(u',').toLower() == declared.join(u',');
    const QString list = quotedNames(columns).join(QStringLiteral(", "));
    const QString copy = whole ? QStringLiteral("INSERT INTO main.%1 SELECT * FROM %2").arg(name, from.object(name))
                               : QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3").arg(name, list, from.object(name));
    if (sqlite3_exec(to, copy.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return rowsFault(to, from, table);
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

// Whether the open file is the live database's, by whatever name it was chosen (a link, a
// hard link of the live database is the live database too).
bool isLiveFile(int fd, const QString& live)
{
    struct stat opened {}, current {};
    return ::fstat(fd, &opened) == 0 && ::stat(QFile::encodeName(live).constData(), &current) == 0
           && opened.st_dev == current.st_dev && opened.st_ino == current.st_ino;
}

std::function<void()>& stepBeforeTheCopy()
{
    static std::function<void()> step;
    return step;
}

// The connection `c` to the rebuilt database in the part file, open and taking its
// statements without a sync each: a file thrown away on any failure, synced whole when it
// is written into the live one.
Status unsynced(Connection& c)
{
    if (!c.isOpen())
        return Status::failure(restorePurpose(), c.error());
    QSqlQuery q(c.sql());
    if (!q.exec(QStringLiteral("PRAGMA journal_mode = MEMORY")) || !q.exec(QStringLiteral("PRAGMA synchronous = OFF")))
        return Status::failure(restorePurpose(), q.lastError().text());
    return {};
}

ConnectionSettings partFile(const ConnectionSettings& settings, const QString& path)
{
    ConnectionSettings side = settings;
    side.embeddedFile = path;
    return side;
}

// A new database of the program's declaration in the part file `path`: the tables, their
// defaults and the program's triggers as in a new database; the archive gives nothing but
// the rows.
Status makeEmptyDatabase(const ConnectionSettings& settings, const QString& path)
{
    const OwnerOnlyCreation ownerOnly;
    Database db(partFile(settings, path));
    {
        // The schema update takes the connection this one leaves idle.
        Connection c = db.connect();
        if (Status s = unsynced(c); !s)
            return s;
    }
    if (const Result<QStringList> made = obnovlenie(db); !made)
        return made.status;
    return {};
}

// The archive's rows copied into the new database `target`, with the archive attached read
// as it is (immutable): no statement but the program's own reads it, and nothing of its
// schema runs. `present` is given the declared tables the archive holds. The copy ends
// early, its outcome then told by `reading`, once that has found a fault.
Status copyArchiveRows(sqlite3* target, const QByteArray& uri, QStringList& present, const ArchiveReading& reading,
                       const Progress& progress)
{
    QString error;
    {
        const SqliteStatement attach = prepare(target, QStringLiteral("ATTACH ? AS archive"), error);
        if (!attach)
            return Status::failure(restorePurpose(), error);
        sqlite3_bind_text(attach.get(), 1, uri.constData(), static_cast<int>(uri.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(attach.get()) != SQLITE_DONE)
            return notABackup(errorOf(target));
    }
    const Archive source{target, QStringLiteral("archive")};
    if (Status s = execSqlite(target, QStringLiteral("PRAGMA cache_size = -65536; BEGIN")); !s)
        return s;
    // Its storage was checked a moment before; its objects are looked at again as attached.
    if (Status s = sqliteBackupFault(source, StorageCheck::Done); !s)
        return s;
    const std::optional<QStringList> tables = presentTables(source, error);
    if (!tables)
        return Status::failure(restorePurpose(), error);
    present = *tables;
    // A stamp trigger firing for each row copied would only count them, one update apiece:
    // the stamps are set past the live ones in one step when the file is written.
    const std::unique_ptr<Dialect> ours = makeDialect(ServerKind::Embedded);
    for (const QString& table : stampedTables())
        for (const Dialect::Trigger& trigger : ours->stampTriggers(table))
            if (Status s = execSqlite(target, QStringLiteral("DROP TRIGGER IF EXISTS main.") + Dialect::quote(trigger.name)); !s)
                return s;
    for (const TableDef& t : allTables()) {
        if (!rowsComeFromArchive(t))
            continue;
        // What the new database was given (an organisation, the settings row) is the archive's to say.
        if (Status s = execSqlite(target, QStringLiteral("DELETE FROM main.") + Dialect::quote(QString::fromLatin1(t.name))); !s)
            return s;
        if (!present.contains(QString::fromLatin1(t.name)))
            continue;
        if (reading.faultFound())
            return Status::failure(restorePurpose(), QStringLiteral("копирование остановлено"));
        const std::optional<std::vector<const ColumnDef*>> columns = archivedColumns(source, t, error);
        if (!columns)
            return readFault(target, error);
        if (Status s = copyRows(target, source, t, *columns, progress); !s)
            return s;
    }
    for (const QString& table : stampedTables())
        for (const Dialect::Trigger& trigger : ours->stampTriggers(table))
            if (Status s = execSqlite(target, trigger.statement); !s)
                return s;
    if (Status s = execSqlite(target, QStringLiteral("COMMIT")); !s)
        return s;
    return execSqlite(target, QStringLiteral("DETACH archive"));
}

// What the schema update gives the tables a later version added that the archive lacks,
// given in the rebuilt file `path` once the archive's rows are in it, in one transaction.
Status fillWhatItLacks(const ConnectionSettings& settings, const QString& path, const QStringList& present)
{
    Database db(partFile(settings, path));
    Connection c = db.connect();
    if (Status s = unsynced(c); !s)
        return s;
    Transaction tx(c);
    if (Status s = tx.begin(restorePurpose()); !s)
        return s;
    if (Status s = fillTablesItLacks(c, present); !s)
        return s;
    return tx.commit(restorePurpose());
}

}  // namespace

Status prepareSqliteRestore(const ConnectionSettings& settings, CheckedArchive& checked, const Progress& progress)
{
    // Opened once, before anything reads it: the check and the copy read this one open file,
    // whatever is renamed over the name meanwhile.
    QString unopened;
    const int fd = openForReading(checked.file(), unopened);
    if (fd < 0)
        return Status::failure(restorePurpose(), unopened);
    const OpenedArchive opened(fd);
    // What lies beside it is looked for beside the file a link leads to: the journal or -wal
    // of a write cut short lies there, not beside the link.
    const QString file = QFileInfo(checked.file()).canonicalFilePath();
    if (file.isEmpty())
        return Status::failure(restorePurpose(), notAFileFault(checked.file()));
    if (isLiveFile(opened.fd(), settings.embeddedFile))
        return Status::failure(restorePurpose(),
                               QStringLiteral("выбран файл самой рабочей базы данных, а не архив. Выберите файл "
                                              "архива, сделанного командой «Архивирование»."));
    if (const QString midWrite = midWriteFault(file, checked.file(), opened.header(20)); !midWrite.isEmpty())
        return Status::failure(restorePurpose(), midWrite);
    // Its storage is checked at once beside the rest, its values once its objects passed.
    ArchiveReading reading(opened.uri());
    {
        // A file that is no database at all is told as that before anything is made.
        QString error;
        SqliteHandle db = openArchiveUri(opened.uri(), error);
        if (!db)
            return notABackup(error);
        const Archive archive{db.get()};
        // Damage first: the list of objects may come from a page that is only half there.
        if (Status s = sqliteBackupFault(archive, StorageCheck::Done); !s) {
            const Status found = reading.outcome();
            return found.ok() ? s : found;
        }
        std::optional<std::vector<ArchivedTable>> archived = archivedTables(archive, error);
        if (!archived)
            return readFault(db.get(), error);
        reading.checkValues(std::move(*archived));
    }
    // The part file beside the live database, in which the restored database is built
    // whole before the question: what the answer then writes is what was checked.
    removeStalePartFiles(settings.embeddedFile, PartFilesOf::TheFileItself);
    checked.setRebuilt(partFileBeside(settings.embeddedFile));
    if (Status s = makeEmptyDatabase(settings, checked.rebuilt()); !s)
        return s;
    QString error;
    // Names as URIs: the archive is attached by one, read-only and immutable.
    SqliteHandle target = openSqlite(checked.rebuilt(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, error);
    if (!target)
        return Status::failure(restorePurpose(), error);
    if (Status s = execSqlite(target.get(), QStringLiteral("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF")); !s)
        return s;
    if (stepBeforeTheCopy())
        stepBeforeTheCopy()();
    QStringList present;
    const Status copied = copyArchiveRows(target.get(), opened.uri(), present, reading, progress);
    target.reset();
    // What the reading found is told before whatever the copy met on its way.
    Status outcome = reading.outcome();
    if (outcome.ok())
        outcome = copied;
    if (outcome.ok())
        outcome = fillWhatItLacks(settings, checked.rebuilt(), present);
    if (!outcome.ok())
        checked.setRebuilt({});
    return outcome;
}

Status restorePreparedSqlite(const ConnectionSettings& settings, const CheckedArchive& checked, const Progress& progress)
{
    if (checked.rebuilt().isEmpty() || !QFileInfo(checked.rebuilt()).isFile())
        return Status::failure(restorePurpose(), QStringLiteral("архив не проверен"));
    QString error;
    SqliteHandle rebuilt = openSqlite(checked.rebuilt(), SQLITE_OPEN_READWRITE, error);
    if (!rebuilt)
        return Status::failure(restorePurpose(), error);
    if (Status s = execSqlite(rebuilt.get(), QStringLiteral("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF")); !s)
        return s;
    if (Status s = stampsPastLive(rebuilt.get(), settings.embeddedFile); !s)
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
    const qint64 kilobytes = (QFileInfo(checked.rebuilt()).size() + QFileInfo(settings.embeddedFile).size()) / 1024 + 1024;
    if (Status s = execSqlite(live.get(), QStringLiteral("PRAGMA cache_size = -%1").arg(std::max<qint64>(2000, kilobytes))); !s)
        return s;
    return copyWholeFile(rebuilt.get(), live.get(), restorePurpose());
}

void restore_detail::setStepBeforeTheCopy(std::function<void()> step) { stepBeforeTheCopy() = std::move(step); }

Status checkSqliteBackup(const ConnectionSettings& settings, const QString& file)
{
    CheckedArchive checked(file);
    return prepareSqliteRestore(settings, checked);
}

Status restoreSqlite(const ConnectionSettings& settings, const QString& file, const Progress& progress)
{
    CheckedArchive checked(file);
    if (Status s = prepareSqliteRestore(settings, checked, progress); !s)
        return s;
    return restorePreparedSqlite(settings, checked, progress);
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
        return storageFindings(*found);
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
    // What "Загрузка из архива" would refuse for its objects is no archive.
    std::vector<ArchivedTable> archived;
    const Status listed = [&] {
        QString error;
        SqliteHandle db = openArchive(part, error);
        if (!db)
            return notABackup(error);
        const Archive archive{db.get()};
        if (Status s = sqliteBackupFault(archive, StorageCheck::Done); !s)
            return s;
        std::optional<std::vector<ArchivedTable>> tables = archivedTables(archive, error);
        if (!tables)
            return readFault(db.get(), error);
        archived = std::move(*tables);
        return Status();
    }();
    // Its values are read as the restore reads them on threads of their own meanwhile.
    std::optional<ArchiveReading> reading;
    if (listed.ok()) {
        reading.emplace(archiveUri(part), StorageCheck::Done);
        reading->checkValues(std::move(archived));
    }
    // The copy is the live file's pages as they were: its check is the database's. A
    // damaged database gives no archive (the restore would refuse it, or worse take it),
    // and is told as that before whatever a half-read page made of its objects.
    if (const QString fault = sqliteIntegrityFault(part, false); !fault.isEmpty()) {
        reading.reset();
        removePartFile(part);
        return Status::failure(purpose, dialect_steps::damagedDatabaseText(fault));
    }
    if (!listed.ok()) {
        removePartFile(part);
        return Status::failure(purpose, QStringLiteral("архив не прошёл проверку: ") + listed.serverText());
    }
    // A value it would refuse (one another program wrote past the program's checks) is the
    // office's data all the same: the archive is kept, and the officer told what to correct.
    const Status found = reading->outcome();
    const std::optional<RefusedValue> refused = reading->refusedValue();
    reading.reset();
    if (!found.ok() && !refused) {
        removePartFile(part);
        return Status::failure(purpose, QStringLiteral("архив не прошёл проверку: ") + found.serverText());
    }
    if (Status moved = dialect_steps::moveIntoPlace(part, file); !moved)
        return moved;
    return refused ? Status::successWithNotice(refused->told()) : Status();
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

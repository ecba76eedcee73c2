#pragma once

// The pieces the SQLite restore (sqlite_restore.cpp) is made of: handles of the sqlite3
// library, the archive read as it is, its check (sqlite_archive_check.cpp) and the value
// checks its rows pass through on their way into the rebuilt file.

#include "data/archive/restore_steps.h"
#include "data/core/progress.h"
#include "data/core/status.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace data {

struct ColumnDef;
struct TableDef;

namespace sqlite_archive {

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

QString errorOf(sqlite3* db);
// A connection of the program's own to `file`, waiting for a busy file as every one does.
SqliteHandle openSqlite(const QString& file, int flags, QString& error);
// The archive the user chose, read as it is: immutable, so that SQLite takes no -wal or
// journal lying beside it for a part of it and writes nothing (no -shm, no lock) there.
QByteArray archiveUri(const QString& file);
SqliteHandle openArchive(const QString& file, QString& error);
// The same by a URI of its own, as OpenedArchive gives it.
SqliteHandle openArchiveUri(const QByteArray& uri, QString& error);

// The archive the user chose, opened once: every connection of its check and of its copy
// reads this one open file (through a VFS of the program's own), whatever is renamed over
// its name meanwhile, so that the rows copied are the rows checked.
class OpenedArchive {
public:
    // Takes over `fd`, a regular file open for reading, and closes it when it goes.
    explicit OpenedArchive(int fd);
    ~OpenedArchive();
    OpenedArchive(const OpenedArchive&) = delete;
    OpenedArchive& operator=(const OpenedArchive&) = delete;

    int fd() const { return fd_; }
    // The name SQLite opens or attaches it by: read-only and immutable, as archiveUri.
    const QByteArray& uri() const { return uri_; }
    // Its first `size` bytes, or as many as it has.
    QByteArray header(int size) const;

private:
    int fd_;
    QByteArray uri_;
};
// Why the file cannot be taken as it lies, being written when its writer stopped: a hot
// journal beside it (a transaction begun and never committed, whose rollback would be
// needed), or, for a file in WAL mode, a -wal holding what was never moved into it; or an
// empty text. Nothing beside the file is changed. `file` is the file itself, a link followed;
// `chosen` the name it was chosen by, for the words; `header` the file's first bytes.
QString midWriteFault(const QString& file, const QString& chosen, const QByteArray& header);
// A file that is not there, or is no database file, is no archive; a database file that
// SQLite finds malformed is a damaged one (of the program's or not, it cannot tell).
Status readFault(sqlite3* db, const QString& error);
SqliteStatement prepare(sqlite3* db, const QString& sql, QString& error);
QString textOf(sqlite3_stmt* statement, int column);
// The texts of one column of a query's rows; nothing when the query fails.
std::optional<QStringList> sqliteColumn(sqlite3* db, const QString& sql, QString& error, int column = 0);
Status execSqlite(sqlite3* db, const QString& sql);
// The whole of `from` into `to`, page by page, in steps of `pagesPerStep` (-1: at once),
// reporting the pages done of all.
Status copyWholeFile(sqlite3* from, sqlite3* to, const QString& purpose, int pagesPerStep = -1,
                     const Progress& progress = {});
// The file written so far made durable: a copy written without syncs is synced once, whole.
bool syncFile(const QString& file);

// An archive's database on a connection: the main one of a handle of its own, or one
// attached to the connection that writes the rebuilt file.
struct Archive {
    sqlite3* db;
    QString schema = QStringLiteral("main");
    QString object(const QString& name) const;
};

// Whether the check of a file looks at its storage too (left out when the file was checked
// whole just before).
enum class StorageCheck { Quick, Done };
// Everything in the file's objects and columns that makes it no backup of this program,
// or nothing: its storage (quick_check), the declared tables of the first version all
// there, nothing the program does not make, every declared table's columns as declared.
Status sqliteBackupFault(const Archive& a, StorageCheck checkStorage = StorageCheck::Quick);
// The declared tables the file holds, lower-case.
std::optional<QStringList> presentTables(const Archive& a, QString& error);
// The names of the columns the file's `table` has, in its order.
std::optional<QStringList> archivedColumnNames(const Archive& a, const TableDef& table, QString& error);
// The declared columns of `table` that the file's table has: an older archive lacks those
// a later version added.
std::optional<std::vector<const ColumnDef*>> archivedColumns(const Archive& a, const TableDef& table, QString& error);

QStringList quotedNames(const std::vector<const ColumnDef*>& columns);
// What the quick check of the archive's pages found: a file that is no database, or a
// damaged one; nothing when its storage is sound.
Status storageFault(const Archive& a);
// The failure of a statement that copied the rows of `table` from the archive `from`,
// attached to `db`: a key found twice, or SQLite's words.
Status rowsFault(sqlite3* db, const Archive& from, const TableDef& table);

// A declared table of the archive and the declared columns it holds.
struct ArchivedTable {
    const TableDef* table = nullptr;
    std::vector<const ColumnDef*> columns;
};
// The declared tables whose rows come from an archive that the file holds, each with the
// declared columns it has: what the values are checked in.
std::optional<std::vector<ArchivedTable>> archivedTables(const Archive& a, QString& error);

// The archive `uri` (as openArchiveUri takes it) looked at on threads of their own while the rebuilt file is written
// from it: its storage at once, and, once asked (after its objects passed their check, so
// that no column but a declared one is ever read), every value of `tables` through the
// value checks, the tables cut into ranges of their rows read at once. What they find is
// told as the one check before them told it: damage first, then the first value refused in
// the order the rows are copied. Stopped and waited for when it goes. The storage is left
// out (StorageCheck::Done) where the file is checked whole beside it.
class ArchiveReading {
public:
    explicit ArchiveReading(QByteArray uri, StorageCheck storage = StorageCheck::Quick);
    ~ArchiveReading();
    ArchiveReading(const ArchiveReading&) = delete;
    ArchiveReading& operator=(const ArchiveReading&) = delete;

    void checkValues(std::vector<ArchivedTable> tables);
    // Whether a fault was found so far: the copy need not go on.
    bool faultFound() const;
    // Once both checks have ended: the damage found, else the first value refused.
    Status outcome();
    // The same, when what it found is a value refused: which, and in which row.
    std::optional<restore_detail::RefusedValue> refusedValue();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sqlite_archive

}  // namespace data

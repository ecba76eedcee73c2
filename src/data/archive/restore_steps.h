#pragma once

// The restore of a backup, database by database. The dialects call these; nothing else
// should (they do no checking of their own beyond what each says).
//
// No definition is ever taken from an archive: the database keeps (or is made with) the
// program's own declaration of its tables, and only the rows of the declared tables and
// columns are read from the file, as data. An archive lacks only what a later version added
// (addedLater in the declaration: such a column takes its default); one that lacks anything
// else, whose tables hold a column the program does not declare, or that carries anything
// the program does not make, is refused with the reason, before the database is touched.

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/core/connection_settings.h"
#include "data/core/progress.h"
#include "data/core/status.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct sqlite3_value;

namespace data {

struct ColumnDef;
struct TableDef;

namespace restore_detail {
struct RefusedValue;
}

// The tables a backup of this program's database always holds: a file without them is
// not one, whatever else it is.
const QStringList& tablesOfEveryBackup();

// The restore of a SQLite archive in two steps around the user's question. The first opens
// the chosen file, a link followed, once, and reads that open file as it is for the whole of
// its check and its copy (read-only and immutable: nothing beside it is read or written; a
// file being written, with a hot journal or an unmoved -wal beside it, is refused), checks its storage, objects and columns, and builds the database anew in a part
// file beside the live one from the program's declaration with the archive's rows, each
// value through the value checks, and what the schema update gives the tables it lacks:
// whatever the restore would refuse is refused here. The live file itself (by any name) is
// no archive of it; a damaged file is told as damaged, not as somebody else's.
Status prepareSqliteRestore(const ConnectionSettings& settings, CheckedArchive& checked, const Progress& progress = {});
// The second: the rebuilt database, its change stamps set past the live ones, written whole
// into the live file in one step under its journal (SQLite's backup interface): on any
// failure the live database stays as it was.
Status restorePreparedSqlite(const ConnectionSettings& settings, const CheckedArchive& checked,
                             const Progress& progress = {});
// The first step with its part file thrown away; both steps at once.
Status checkSqliteBackup(const ConnectionSettings& settings, const QString& file);
Status restoreSqlite(const ConnectionSettings& settings, const QString& file, const Progress& progress = {});
// What SQLite's integrity check found wrong in the file (`quick`: the quicker check, which
// leaves out the comparison of indexes with their tables), or an empty text when nothing.
QString sqliteIntegrityFault(const QString& file, bool quick);
// The backup of the live SQLite file: its pages copied as they are within one read
// transaction (reported as pages done of all, with no table named), the copy checked whole
// once, then moved into place as `file`. A damaged database gives no backup.
Status backupSqlite(const ConnectionSettings& settings, const QString& file, const Progress& progress = {});
// A copy of the live SQLite file page by page as it is, damage included: the state of the
// database kept before a restore replaces it.
Status copySqliteAsItIs(const ConnectionSettings& settings, const QString& file);

// Reads every row of the archive and checks it as the restore would, so that whatever the
// restore would refuse is refused here, before the database is touched. When the refusal is
// of a value, `refused` (if given) is told which and where.
Status checkPostgresBackup(const ConnectionSettings& settings, const QString& file,
                           restore_detail::RefusedValue* refused = nullptr);
// The rows of the archive's declared tables, read from pg_restore's output as data, replace
// the rows of the live tables in one transaction on `connection`: no statement of the file
// reaches the server, and a failure leaves the database as it was. Each table's rows written
// so far are told to `progress`.
Status restorePostgres(Connection& connection, const ConnectionSettings& settings, const QString& file,
                       const Progress& progress = {});

Status checkMsSqlBackup(Connection& connection, const ConnectionSettings& settings, const QString& file);
// Restores the backup under a side name, checks what it holds, copies the rows of the
// declared tables into the live database in one transaction and drops the side database.
// The side name is the live database's own (msSqlSideDatabase): one a restore killed midway
// left is dropped first.
Status restoreMsSql(Connection& connection, const ConnectionSettings& settings, const QString& file);
// What a SQL Server restore cut short left on the server, its side database with the
// archive's rows, dropped (the program's start runs it); nothing when there is none, and
// left when a restore running elsewhere still uses it.
Status dropMsSqlRestoreLeftovers(Connection& connection, const ConnectionSettings& settings);

namespace restore_detail {

QString restorePurpose();
// The refusal of a file that is no backup of this program's database, with the reason.
Status notABackup(const QString& why);
// The declared tables of the first version that `present` (lower-case names) lacks, listed
// as fewOf does, or an empty text.
QString missingTables(const QStringList& present);
// Why `file` cannot be read as an archive, told before anything reads it: it is not there,
// is no regular file once links are followed (a pipe would block the reading for ever, a
// device or a folder is no archive), or cannot be opened for reading (another user's
// archive, written owner-only); or an empty text.
QString notAFileFault(const QString& file);
// The same check, the file left open for reading: its descriptor (the caller's to close),
// or -1 with the reason in `fault`.
int openForReading(const QString& file, QString& fault);
// What a check of a database file's storage found (its lines), told as the first of them
// and how many there are.
QString storageFindings(const QStringList& lines);
// A list of names as a refusal gives it: the first few, then how many more and in all.
QString fewOf(const QStringList& names);
// Why the columns an archive's `table` has (`columns`, any case) cannot be restored into it,
// or an empty text when they can: a column the declaration does not know, one named twice,
// the key missing, or a declared column missing that the first version had already (one
// added later takes its default).
QString columnsFault(const TableDef& table, const QStringList& columns);
// One value of an archive's row as the archive holds it: SQLite's storage classes; a text
// is its bytes as stored (UTF-8 when the archive is sound).
struct ArchivedValue {
    enum class Kind { Null, Integer, Real, Text, Blob };
    Kind kind = Kind::Null;
    QByteArrayView bytes;  // of a Text or Blob
    qint64 integer = 0;
    double real = 0;
};
// Why `value` cannot be restored into `column` of `table`, or an empty text when it can
// be restored exactly as it is, on every server alike. Refused: a text that is not UTF-8,
// that holds a NUL, that begins with a byte order mark or that is wider than a Text or
// date column; binary data in any column but a Binary one; no key; in a Number column a
// value with more digits than it holds (a real between two of its decimals too), in an
// Integer one anything but a whole number of 64 bits, in a Logical one anything but 0 or 1.
// What the program itself writes always passes: NULL, texts with blanks at their ends or
// over several lines, dates in any shape (the columns hold texts), binary data in Binary
// columns.
QString valueFault(const TableDef& table, const ColumnDef& column, ArchivedValue value);
// The same for SQLite's value.
QString valueFault(const TableDef& table, const ColumnDef& column, sqlite3_value* value);
// The same for a value given as text (nothing for NULL), as a text dump holds it: the text
// of a Binary column is the dump's coding of the bytes (hex or escape), that of a Guid
// column the server's form of an identifier.
QString valueFault(const TableDef& table, const ColumnDef& column, const std::optional<QByteArray>& text);
// A value valueFault refuses and the row it lies in, as every server's check of an archive
// tells it: the backup, which keeps such an archive all the same, says what to correct.
struct RefusedValue {
    QString fault;  // valueFault's words
    QString row;    // rowNamed's, or empty
    // The refusal as the restore gives it: "в столбце vade.dopus …, в строке nono = 17".
    QString told() const;
};
// The row of `table` a refusal names: by the value of its key (`key`, when the table has one
// and the value can be shown), else by its place `number` among the table's rows (none: 0).
QString rowNamed(const TableDef& table, const std::optional<QByteArray>& key, qint64 number);
// The declared columns of `table` among `names` (any case), in the declaration's order: the
// columns an archive's table gives, those a later version added and it lacks left to their
// defaults.
std::vector<const ColumnDef*> declaredColumnsAmong(const TableDef& table, const QStringList& names);
// The parts of valueFault that every archive's values share, worded alike whichever
// database made the archive: "vade.family", the refusal of a text (not UTF-8, a NUL, wider
// than its column) or an empty text, and the refusal of a text in a number column.
QString columnNamed(const TableDef& table, const ColumnDef& column);
QString textFault(const TableDef& table, const ColumnDef& column, QByteArrayView bytes);
QString notANumber(const TableDef& table, const ColumnDef& column, QByteArrayView bytes);
// A step of a test's own, run by the SQLite restore between the check of the archive's
// objects and the copy of its rows (its values then being looked at beside the copy): the
// seam where a test renames another file over the archive's name. Nothing else sets it.
void setStepBeforeTheCopy(std::function<void()> step);
// The SQL Server restore's statements. The side database the archive is restored into,
// named after the live database `live`; the statements that drop it when it is there; the
// statement copying `table`'s rows from its `schema` into the live table, by the declared
// columns the side table has (`sideColumns`): those an older archive lacks take the live
// table's defaults.
QString msSqlSideDatabase(const QString& live);
QStringList msSqlDropSide(const QString& live);
QString msSqlCopyRows(const TableDef& table, const QStringList& sideColumns, const QString& side, const QString& schema);
// The declared tables whose rows an archive gives: every one but the change stamps, which
// stay the live database's own and advance with the rows written.
bool rowsComeFromArchive(const TableDef& table);
// The tables a later version added that an archive lacks (`present`: the tables it holds,
// lower-case) given what the schema update gives them in an older database updated in
// place: a directory its usual entries. Inside the transaction the caller holds open on
// `connection`, after the archive's rows are written.
Status fillTablesItLacks(Connection& connection, const QStringList& present);

}  // namespace restore_detail

}  // namespace data

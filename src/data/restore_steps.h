#pragma once

// The restore of a backup, database by database. The dialects call these; nothing else
// should (they do no checking of their own beyond what each says).
//
// No definition is ever taken from an archive: the database keeps (or is made with) the
// program's own declaration of its tables, and only the rows of the declared tables and
// columns are read from the file, as data (a declared column an older archive lacks takes
// its default). An archive whose tables hold a column the program does not declare, or
// that carries anything the program does not make, is refused with
// the reason, before the database is touched.

#include "data/connection.h"
#include "data/connection_settings.h"
#include "data/progress.h"
#include "data/status.h"

#include <QString>
#include <QStringList>

namespace data {

struct TableDef;

// The tables a backup of this program's database always holds: a file without them is
// not one, whatever else it is.
const QStringList& tablesOfEveryBackup();

Status checkSqliteBackup(const QString& file);
// Builds the database anew beside the live file from the program's declaration, copies the
// archive's rows into it and then the whole of it into the live file in one step (SQLite's
// backup interface): on any failure the live database stays as it was.
Status restoreSqlite(const ConnectionSettings& settings, const QString& file);
// What SQLite's integrity check found wrong in the file (`quick`: the quicker check, which
// leaves out the comparison of indexes with their tables), or an empty text when nothing.
QString sqliteIntegrityFault(const QString& file, bool quick);
// A copy of the live SQLite file page by page as it is, damage included: the state of the
// database kept before a restore replaces it.
Status copySqliteAsItIs(const ConnectionSettings& settings, const QString& file);

// Reads every row of the archive and checks it as the restore would, so that whatever the
// restore would refuse is refused here, before the database is touched.
Status checkPostgresBackup(const ConnectionSettings& settings, const QString& file);
// The rows of the archive's declared tables, read from pg_restore's output as data, replace
// the rows of the live tables in one transaction on `connection`: no statement of the file
// reaches the server, and a failure leaves the database as it was. Each table's rows written
// so far are told to `progress`.
Status restorePostgres(Connection& connection, const ConnectionSettings& settings, const QString& file,
                       const data::Progress& progress = {});

Status checkMsSqlBackup(Connection& connection, const ConnectionSettings& settings, const QString& file);
// Restores the backup under a side name, checks what it holds, copies the rows of the
// declared tables into the live database in one transaction and drops the side database.
Status restoreMsSql(Connection& connection, const ConnectionSettings& settings, const QString& file);

namespace restore_detail {

QString restorePurpose();
// The refusal of a file that is no backup of this program's database, with the reason.
Status notABackup(const QString& why);
// The tables of tablesOfEveryBackup() that `present` (lower-case names) lacks, listed.
QString missingTables(const QStringList& present);
// A list of names as a refusal gives it: the first few, then how many more and in all.
QString fewOf(const QStringList& names);
// Why the columns an archive's `table` has (`columns`, any case) cannot be restored into it
// (a column the declaration does not know), or an empty text when they can: a declared
// column the archive lacks takes its default.
QString columnsFault(const TableDef& table, const QStringList& columns);
// The declared tables whose rows an archive gives: every one but the change stamps, which
// stay the live database's own and advance with the rows written.
bool rowsComeFromArchive(const TableDef& table);

}  // namespace restore_detail

}  // namespace data

#pragma once

#include <QDateTime>
#include <QString>

namespace shell {

struct Context;

// Where the database as it stood before a restore is kept: a backup beside the archive
// being loaded, or in `programFolder` when the archive's folder cannot be written (a
// read-only copy, a CD), named like every backup and marked as the state before the
// restore; a number is added when a file of that name is there already.
QString asideBackupPath(const QString& archive, const QString& programFolder, const QDateTime& moment);

// What the restore's progress window says while `done` of the `total` rows of `table` are
// written; without a table, while the loaded state is put in place of the old one.
QString restoreProgressText(const QString& table, qint64 done, qint64 total);

// What the check's window says while the archive's `table` is read before the question.
QString checkProgressText(const QString& table);

// `za00`, "Загрузка из архива / предыдущих версий": the whole database replaced by a
// backup that "Архивирование" made (an SQLite file, a PostgreSQL dump, an MS SQL Server
// backup). The file is checked to be a backup of this program's database before anything
// happens, the user confirms, the database as it stands is backed up beside the archive,
// and only then is it replaced, all or nothing. The schema is then brought up to date, the
// journal told, and the program closes so that it starts again on the restored data.
void restoreFromArchive(Context& ctx);

}  // namespace shell

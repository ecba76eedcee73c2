#pragma once

// The PostgreSQL archive as pg_restore reads it for the restore (postgres_restore.cpp): its
// table of contents checked (postgres_archive_list.cpp) and its rows read and checked as
// data (postgres_archive_rows.cpp). Nothing of the archive reaches a server as a statement.

#include "data/archive/restore_steps.h"
#include "data/core/status.h"

#include <QByteArray>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace data {

struct ColumnDef;
struct TableDef;

namespace pg_archive {

// pg_restore started on `arguments`; false with the reason when it could not be.
bool startPgRestore(QProcess& tool, const QStringList& arguments, QString& error);
// Why pg_restore ended unsuccessfully, or an empty text.
QString pgRestoreFailure(QProcess& tool);
// The refusal of `file` that pg_restore could not read (`said`): a file that is a dump by its
// first bytes is damaged (cut short, or spoilt), any other no archive of the program's.
Status unreadable(const QString& file, const QString& said);

// What the archive's table of contents lists, once the list and the archive's declared
// columns are checked: its tables, and those whose rows it holds (lower-case).
struct ArchiveList {
    QStringList tables;
    QSet<QString> withRows;
};
Result<ArchiveList> checkedList(const QString& file);

// One statement's worth of a table's rows, read and checked, on its way to the server: for
// each column (by the archive's order) the text of an array of its values in the rows' order,
// each as the archive holds it, NULL as NULL. A batch without rows tells where the reading of
// the table is (at its header, at its end).
struct RowBatch {
    const TableDef* table = nullptr;
    std::vector<const ColumnDef*> columns;  // by the archive's order
    std::vector<QString> arrays;            // one a column, none without rows
    qint64 rowsRead = 0;  // of the table so far, these included
};

// Where the batches of the rows go; none when the archive is only checked.
using BatchSink = std::function<Status(RowBatch&&)>;

// The whole archive read and checked, its rows handed to `sink` in batches of `mostRows`
// (none: only checked). `withRows`: the tables whose rows the archive's list has. A value
// refused is told to `refused`, when given, with its row.
Status readArchive(const QString& file, const QSet<QString>& withRows, const BatchSink& sink, int mostRows,
                   restore_detail::RefusedValue* refused = nullptr);

}  // namespace pg_archive

}  // namespace data

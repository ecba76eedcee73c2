// The PostgreSQL side of restore_steps.h: the rows pg_restore reads from the archive
// (postgres_archive.h), written into the live tables with the program's own statements.

#include "data/archive/restore_steps.h"

#include "data/archive/postgres_archive.h"
#include "data/connection/dialect.h"
#include "data/connection/dialect_steps.h"
#include "data/rows/statements.h"
#include "data/rows/table_stamps.h"
#include "data/tables/schema.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace data {

using namespace restore_detail;
using namespace pg_archive;

namespace {

// The batches written into the live tables on one connection, a statement a table prepared
// once: the server puts each value into its column as the column's type reads its text, as
// COPY would have.
class BatchWriter {
public:
    BatchWriter(Connection& c, const Progress& progress) : c_(c), query_(c.sql()), progress_(progress) {}

    Status write(RowBatch&& batch)
    {
        if (!batch.arrays.empty()) {
            if (batch.table != prepared_) {
                prepared_ = nullptr;
                if (!query_.prepare(insert(*batch.table, batch.columns)))
                    return Status::failure(restorePurpose(), query_.lastError().text());
                prepared_ = batch.table;
            }
            for (size_t i = 0; i < batch.arrays.size(); ++i)
                query_.bindValue(static_cast<int>(i), batch.arrays[i]);
            if (!query_.exec())
                return Status::failure(restorePurpose(), query_.lastError().text());
        }
        if (progress_)
            progress_(QString::fromLatin1(batch.table->name), batch.rowsRead, 0);
        return {};
    }

private:
    QString insert(const TableDef& table, const std::vector<const ColumnDef*>& columns) const
    {
        QStringList names, values;
        for (size_t i = 0; i < columns.size(); ++i) {
            const ColumnDef& col = *columns[i];
            names << Dialect::quote(QString::fromLatin1(col.name));
            const bool text = col.kind == ColumnKind::Text || col.kind == ColumnKind::Memo
                              || col.kind == ColumnKind::DateText || col.kind == ColumnKind::DateTimeText;
            // The arrays have as many elements each: unnest gives them side by side, a row each.
            const QString value = QStringLiteral("unnest(CAST(? AS text[]))");
            values << (text ? value : QStringLiteral("CAST(%1 AS %2)").arg(value, c_.dialect().columnType(col)));
        }
        return QStringLiteral("INSERT INTO %1 (%2) SELECT %3")
            .arg(Dialect::quote(QString::fromLatin1(table.name)), names.join(QStringLiteral(", ")),
                 values.join(QStringLiteral(", ")));
    }

    Connection& c_;
    QSqlQuery query_;
    const Progress& progress_;
    const TableDef* prepared_ = nullptr;
};

// The batches between the thread that reads the archive and the one that writes them: a
// few at a time, so that the reading keeps ahead of the server without holding the archive.
class BatchQueue {
public:
    // False when the writing has stopped: the reading stops too.
    bool push(RowBatch&& batch)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return batches_.size() < kMostWaiting || stopped_; });
        if (stopped_)
            return false;
        batches_.push_back(std::move(batch));
        changed_.notify_all();
        return true;
    }
    // The reading's end, with its outcome.
    void finish(Status outcome)
    {
        std::lock_guard lock(mutex_);
        outcome_ = std::move(outcome);
        finished_ = true;
        changed_.notify_all();
    }
    // The next batch; none once the reading has finished and every batch was taken.
    std::optional<RowBatch> pop()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !batches_.empty() || finished_; });
        if (batches_.empty())
            return std::nullopt;
        RowBatch batch = std::move(batches_.front());
        batches_.pop_front();
        changed_.notify_all();
        return batch;
    }
    void stop()
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }
    Status outcome()
    {
        std::lock_guard lock(mutex_);
        return outcome_;
    }

private:
    static constexpr size_t kMostWaiting = 2;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<RowBatch> batches_;
    bool finished_ = false;
    bool stopped_ = false;
    Status outcome_;
};

// The archive read on a thread of its own while the server writes what was read before:
// the reading and checking of the rows was a third of the restore's time. The reading starts
// first, and the first rows are ready once `beforeRows` (the live rows deleted) is done.
// Where no thread can be had, the rows are written as they are read.
Status writeArchive(Connection& c, const QString& file, const QSet<QString>& withRows, const Progress& progress,
                    const std::function<Status()>& beforeRows)
{
    BatchWriter writer(c, progress);
    const int mostRows = c.dialect().mostRowsPerInsert();
    BatchQueue queue;
    std::optional<std::jthread> reading;
    try {
        reading.emplace([&] {
            const BatchSink toQueue = [&queue](RowBatch&& batch) {
                return queue.push(std::move(batch)) ? Status() : Status::failure(restorePurpose(), QStringLiteral("остановлено"));
            };
            queue.finish(readArchive(file, withRows, toQueue, mostRows));
        });
    } catch (const std::system_error&) {
        if (Status s = beforeRows(); !s)
            return s;
        return readArchive(file, withRows, [&writer](RowBatch&& batch) { return writer.write(std::move(batch)); }, mostRows);
    }
    Status written = beforeRows();
    while (written) {
        std::optional<RowBatch> batch = queue.pop();
        if (!batch)
            break;
        written = writer.write(std::move(*batch));
    }
    queue.stop();
    reading.reset();  // joined: the reading has ended
    if (!written)
        return written;
    return queue.outcome();
}

}  // namespace

Status checkPostgresBackup(const ConnectionSettings&, const QString& file, RefusedValue* refused)
{
    if (const QString notAFile = notAFileFault(file); !notAFile.isEmpty())
        return Status::failure(restorePurpose(), notAFile);
    const Result<ArchiveList> listed = checkedList(file);
    if (!listed)
        return listed.status;
    // Every row is read and checked here, before the user is asked: a refusal found only
    // in the restore would come after the database's state was kept aside for nothing.
    return readArchive(file, listed.value.withRows, {}, 0, refused);
}

Status restorePostgres(Connection& c, const ConnectionSettings&, const QString& file, const Progress& progress)
{
    if (const QString notAFile = notAFileFault(file); !notAFile.isEmpty())
        return Status::failure(restorePurpose(), notAFile);
    // The archive is read and checked again as it is written: the file the user confirmed
    // may have been replaced since it was first checked, and a refusal then rolls back.
    const Result<ArchiveList> listed = checkedList(file);
    if (!listed)
        return listed.status;

    Transaction tx(c);
    if (Status s = tx.begin(restorePurpose()); !s)
        return s;
    // Another workstation's open form must not make the restore wait for ever.
    if (Status s = exec(c, restorePurpose(), QStringLiteral("SET LOCAL lock_timeout = '15s'"), {}, ZeroRows::Allowed); !s)
        return s;
    const auto deleteLiveRows = [&c]() -> Status {
        for (const TableDef& t : allTables())
            if (rowsComeFromArchive(t))
                if (Status s = exec(c, restorePurpose(), QStringLiteral("DELETE FROM ") + Dialect::quote(QString::fromLatin1(t.name)),
                                    {}, ZeroRows::Allowed);
                    !s)
                    return s;
        return {};
    };
    if (Status s = writeArchive(c, file, listed.value.withRows, progress, deleteLiveRows); !s)
        return s;
    if (Status s = fillTablesItLacks(c, listed.value.tables); !s)
        return s;
    return tx.commit(restorePurpose());
}

}  // namespace data

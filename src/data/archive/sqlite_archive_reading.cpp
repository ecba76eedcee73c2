// The SQLite archive looked at on threads of its own while the rebuilt file is written from
// it: the quick check of its pages and the value checks of its rows, which one after the
// other, inside the copy, were most of the time the officer waited for before the question.

#include "data/archive/sqlite_archive.h"

#include "data/archive/restore_steps.h"
#include "data/connection/dialect.h"
#include "data/core/parts.h"
#include "data/tables/schema.h"

#include <atomic>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace data::sqlite_archive {

using namespace restore_detail;

namespace {

// Rows of one range read at once: enough that a statement's preparing is nothing beside it,
// few enough that the threads share a large table, the employees of an office of 10 000 too
// (read in two ranges, one of them held the backup's check of its values for most of its
// time).
constexpr qint64 kRowsPerPiece = 2048;
// A table cut into no more pieces than this, however its row ids are spread.
constexpr qint64 kMostPiecesPerTable = 64;
// Threads reading the rows at most.
constexpr size_t kMostReaders = 8;

// One piece of the rows whose values are looked at on their own: a table's rows within a
// range of row ids, or all of them where the table has no row ids to cut by.
struct Piece {
    const ArchivedTable* table = nullptr;
    std::optional<std::pair<qint64, qint64>> rowids;
};

// The pieces of `tables`, in the order the copy takes their rows: table by table, each by its
// row ids rising.
std::vector<Piece> piecesOf(sqlite3* db, const std::vector<ArchivedTable>& tables)
{
    std::vector<Piece> out;
    for (const ArchivedTable& t : tables) {
        if (t.columns.empty())
            continue;
        QString error;
        const QString name = Archive{db}.object(Dialect::quote(QString::fromLatin1(t.table->name)));
        SqliteStatement range = prepare(db, QStringLiteral("SELECT min(rowid), max(rowid) FROM ") + name, error);
        if (!range || sqlite3_step(range.get()) != SQLITE_ROW || sqlite3_column_type(range.get(), 0) != SQLITE_INTEGER) {
            // No row ids (or no rows, or a page that cannot be read): the table whole, whose
            // reading then tells what is wrong.
            out.push_back({&t, std::nullopt});
            continue;
        }
        const qint64 first = sqlite3_column_int64(range.get(), 0);
        const qint64 last = sqlite3_column_int64(range.get(), 1);
        // Spans computed without overflow: row ids may lie anywhere in 64 bits.
        const quint64 spread = static_cast<quint64>(last) - static_cast<quint64>(first);
        const quint64 span = std::max<quint64>(kRowsPerPiece, spread / kMostPiecesPerTable + 1);
        for (quint64 from = 0;; from += span) {
            const quint64 to = spread - from < span ? spread : from + span - 1;
            out.push_back({&t, std::pair{static_cast<qint64>(static_cast<quint64>(first) + from),
                                         static_cast<qint64>(static_cast<quint64>(first) + to)}});
            if (to == spread)
                break;
        }
    }
    return out;
}

// Every value of the piece through the value checks; the first refused (told to `refused`
// with its row), a page that cannot be read, or nothing. Ends early, with nothing, when
// `stop` is set.
Status checkPiece(sqlite3* db, const Piece& piece, const std::atomic<bool>& stop, std::optional<RefusedValue>& refused)
{
    const TableDef& table = *piece.table->table;
    const int columns = static_cast<int>(piece.table->columns.size());
    int keyAt = -1;
    for (int i = 0; i < columns; ++i)
        if (table.key && qstrcmp(piece.table->columns[static_cast<size_t>(i)]->name, table.key) == 0)
            keyAt = i;
    // A row whose key cannot name it is named by its row id, read beside its values where
    // the table has row ids.
    const bool rowidRead = piece.rowids.has_value();
    QString sql = QStringLiteral("SELECT %1%2 FROM %3")
                      .arg(quotedNames(piece.table->columns).join(QStringLiteral(", ")),
                           rowidRead ? QStringLiteral(", rowid") : QString(),
                           Archive{db}.object(Dialect::quote(QString::fromLatin1(table.name))));
    if (piece.rowids)
        sql += QStringLiteral(" WHERE rowid BETWEEN ?1 AND ?2");
    QString error;
    const SqliteStatement statement = prepare(db, sql, error);
    if (!statement)
        return readFault(db, QString::fromLatin1(table.name) + QStringLiteral(": ") + error);
    sqlite3_stmt* s = statement.get();
    if (piece.rowids) {
        sqlite3_bind_int64(s, 1, piece.rowids->first);
        sqlite3_bind_int64(s, 2, piece.rowids->second);
    }
    int rc;
    for (qint64 row = 1; (rc = sqlite3_step(s)) == SQLITE_ROW; ++row) {
        for (int i = 0; i < columns; ++i)
            if (QString fault = valueFault(table, *piece.table->columns[static_cast<size_t>(i)], sqlite3_column_value(s, i));
                !fault.isEmpty()) {
                std::optional<QByteArray> key;
                if (keyAt >= 0 && keyAt != i && sqlite3_column_type(s, keyAt) != SQLITE_NULL)
                    key = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s, keyAt)), sqlite3_column_bytes(s, keyAt));
                refused = RefusedValue{std::move(fault), rowNamed(table, key, rowidRead ? sqlite3_column_int64(s, columns) : 0)};
                return notABackup(refused->told());
            }
        if (row % 1024 == 0 && stop.load(std::memory_order_relaxed))
            return {};
    }
    if (rc != SQLITE_DONE)
        return readFault(db, QString::fromLatin1(table.name) + QStringLiteral(": ") + errorOf(db));
    return {};
}

}  // namespace

struct ArchiveReading::State {
    QByteArray uri;
    std::atomic<bool> stop{false};
    std::atomic<bool> found{false};
    Status storage;
    std::vector<ArchivedTable> tables;
    std::vector<Piece> pieces;
    std::vector<Status> outcomes;  // of each piece
    std::vector<std::optional<RefusedValue>> refusals;  // of each piece, where a value was refused
    // The least piece that found a fault: the pieces after it need not be read.
    std::atomic<size_t> firstFault{std::numeric_limits<size_t>::max()};
    std::optional<std::jthread> storageCheck, valueCheck;
    Status planned;  // why the pieces could not be planned

    // Where no thread can be had, the work is done at once on the caller's.
    template <class Work>
    void start(std::optional<std::jthread>& thread, Work work)
    {
        try {
            thread.emplace(work);
        } catch (const std::system_error&) {
            work();
        }
    }

    void checkStorage()
    {
        QString error;
        SqliteHandle db = openArchiveUri(uri, error);
        storage = db ? storageFault(Archive{db.get()}) : notABackup(error);
        if (!storage.ok())
            found = true;
    }

    void checkValues()
    {
        QString error;
        {
            SqliteHandle db = openArchiveUri(uri, error);
            if (!db) {
                planned = notABackup(error);
                found = true;
                return;
            }
            pieces = piecesOf(db.get(), tables);
        }
        outcomes.assign(pieces.size(), Status());
        refusals.assign(pieces.size(), std::nullopt);
        const size_t readers = partCount(pieces.size(), 1, kMostReaders);
        std::vector<SqliteHandle> handles(readers);
        runQueued(readers, pieces.size(), [&](size_t reader, size_t item) {
            if (stop || item > firstFault)
                return;
            SqliteHandle& db = handles[reader];
            if (!db) {
                QString why;
                db = openArchiveUri(uri, why);
                if (!db) {
                    outcomes[item] = notABackup(why);
                    noteFault(item);
                    return;
                }
            }
            outcomes[item] = checkPiece(db.get(), pieces[item], stop, refusals[item]);
            if (!outcomes[item].ok())
                noteFault(item);
        });
    }

    void noteFault(size_t item)
    {
        size_t least = firstFault.load();
        while (item < least && !firstFault.compare_exchange_weak(least, item)) {
        }
        found = true;
    }
};

ArchiveReading::ArchiveReading(QByteArray uri, StorageCheck storage) : state_(std::make_unique<State>())
{
    state_->uri = std::move(uri);
    State* s = state_.get();
    if (storage == StorageCheck::Quick)
        s->start(s->storageCheck, [s] { s->checkStorage(); });
}

ArchiveReading::~ArchiveReading()
{
    state_->stop = true;
    state_->storageCheck.reset();
    state_->valueCheck.reset();
}

void ArchiveReading::checkValues(std::vector<ArchivedTable> tables)
{
    State* s = state_.get();
    s->tables = std::move(tables);
    s->start(s->valueCheck, [s] { s->checkValues(); });
}

bool ArchiveReading::faultFound() const { return state_->found; }

Status ArchiveReading::outcome()
{
    State& s = *state_;
    s.storageCheck.reset();
    // The rows of a damaged file need not be read to their end.
    if (!s.storage.ok())
        s.stop = true;
    s.valueCheck.reset();
    if (!s.storage.ok())
        return s.storage;
    if (!s.planned.ok())
        return s.planned;
    for (const Status& piece : s.outcomes)
        if (!piece.ok())
            return piece;
    return {};
}

std::optional<RefusedValue> ArchiveReading::refusedValue()
{
    const Status found = outcome();
    const State& s = *state_;
    if (found.ok() || !s.storage.ok() || !s.planned.ok())
        return std::nullopt;
    for (size_t i = 0; i < s.outcomes.size(); ++i)
        if (!s.outcomes[i].ok())
            return s.refusals[i];
    return std::nullopt;
}

}  // namespace data::sqlite_archive

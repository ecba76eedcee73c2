/*
 * Measures what reading tables costs with the database library alone, as a yardstick for the CPU
 * time of the program's loaders. rawRead goes through the tables one by one on the program's own
 * connection, while rawReadInParts cuts them into key pieces that several connections take from a
 * queue. Both borrow the library's handle from that connection, build the statement with selectOf
 * and pass it to rowsOf, which picks the SQLite or the ODBC loop. A row count of -1 means failure
 * and leads to an empty result. cpuAgainstRaw puts both measurements into one line of text.
 */
#include "raw_read.h"

#include "data/connection/dialect.h"
#include "data/connection/odbc_part_connections.h"
#include "data/core/parts.h"
#include "data/rows/loaders.h"
#include "data/rows/odbc_rows.h"
#include "data/rows/sqlite_rows.h"
#include "data/tables/schema.h"
#include "data/work/row_parts.h"

#include <QFile>

#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

#include <sys/resource.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace bench {

// Adds user and system time of the whole process with all its threads, so a reading in parts is
// counted in full and the result can exceed the time on the wall clock. 1.5 s of user and 0.25 s
// of system time give 1750.
double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm is the resident size in pages, so it is multiplied by the page
    // size: 2560 pages of 4096 bytes are 10485760 bytes. A file that cannot be read gives 0.
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

void returnFreeMemory()
{
#ifdef __GLIBC__
    // Hands free heap memory back to the system, so that a resident size read afterwards is closer
    // to what the program still holds. With another C library the function does nothing.
    malloc_trim(0);
#endif
}

namespace {

// Every column of every row `select` gives: the sum keeps the compiler from leaving a read out.
qint64 sqliteRows(sqlite3* db, const QString& select, quint64& sum, QString* why)
{
    const QByteArray sql = select.toUtf8();
    sqlite3_stmt* statement = nullptr;
    // When preparing fails, SQLite leaves the statement null, so there is nothing to finalize on
    // this path.
    if (sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        *why = QString::fromUtf8(sqlite3_errmsg(db));
        return -1;
    }
    const int n = sqlite3_column_count(statement);
    qint64 rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int i = 0; i < n; ++i) {
            // Each value is read by the call that matches its stored type, so SQLite does no
            // conversion that would add to the cost. A NULL adds nothing to the sum.
            switch (sqlite3_column_type(statement, i)) {
            case SQLITE_INTEGER: sum += static_cast<quint64>(sqlite3_column_int64(statement, i)); break;
            case SQLITE_FLOAT: sum += static_cast<quint64>(sqlite3_column_double(statement, i)); break;
            case SQLITE_TEXT:
            case SQLITE_BLOB:
                // The pointer is null for a value of zero length, hence the test before its first
                // byte is read. Only that byte and the length go into the sum: the text "abc" adds
                // 97 + 3 = 100.
                if (const void* bytes = sqlite3_column_blob(statement, i))
                    sum += *static_cast<const unsigned char*>(bytes) + static_cast<quint64>(sqlite3_column_bytes(statement, i));
                break;
            default: break;
            }
        }
    }
    sqlite3_finalize(statement);
    return rows;
}

// The records fetched in the cheaper of the driver's two forms the loaders use: the server's
// UTF-8 bytes where the connection hands them over unconverted, else UTF-16.
qint64 odbcRows(SQLHDBC dbc, bool utf8, const QString& select, quint64& sum, QString* why)
{
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement))) {
        *why = QStringLiteral("ODBC gave no statement");
        return -1;
    }
    std::u16string sql = select.toStdU16String();
    const SQLSMALLINT form = utf8 ? SQL_C_CHAR : SQL_C_WCHAR;
    // Stays -1 unless the statement is executed, so a refusal reaches the caller as a failure,
    // while a table without rows gives 0.
    qint64 rows = -1;
    if (SQL_SUCCEEDED(SQLExecDirectW(statement, reinterpret_cast<SQLWCHAR*>(sql.data()), static_cast<SQLINTEGER>(sql.size())))) {
        rows = 0;
        // One buffer serves all records. It has 8192 units of two bytes, and SQLGetData is told
        // its size in bytes, 16384.
        std::vector<SQLWCHAR> buffer(8192);
        while (SQL_SUCCEEDED(SQLFetch(statement))) {
            ++rows;
            SQLLEN indicator = 0;
            SQLRETURN rc;
            // A longer record comes in several calls.
            while ((rc = SQLGetData(statement, 1, form, buffer.data(), static_cast<SQLLEN>(buffer.size() * sizeof(SQLWCHAR)),
                                    &indicator))
                       != SQL_NO_DATA
                   && SQL_SUCCEEDED(rc)) {
                // The first unit of each portion is enough to use the data. In the UTF-8 form that
                // unit holds two bytes, so the sums of the two forms differ for the same rows.
                sum += buffer[0];
                // Plain success marks the last portion; success with information means the record
                // was cut and the next call continues it. A UTF-8 record of 40000 bytes takes
                // three calls, as each holds up to 16383 bytes and a terminating zero.
                if (rc == SQL_SUCCESS)
                    break;
            }
        }
    } else {
        *why = QStringLiteral("ODBC refused the statement");
    }
    // Reached whether or not the statement was executed, so the handle is released on both paths.
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return rows;
}

// The database library's handle of the program's connection: one of the two; for ODBC,
// whether it hands texts over as UTF-8.
struct Handles {
    sqlite3* lite = nullptr;
    SQLHDBC dbc = nullptr;
    bool utf8 = false;
};

std::optional<Handles> handles(data::Connection& connection, QString* why)
{
    if (!connection.isOpen()) {
        *why = connection.error();
        return std::nullopt;
    }
    // SQLite is asked first, and the ODBC handle is looked up only when there is none, so at most
    // one of the two is set. Both still belong to the program's connection and must not be closed
    // by the code that uses them.
    Handles h;
    h.lite = data::sqliteHandle(connection);
    h.dbc = h.lite ? nullptr : data::odbcHandle(connection);
    h.utf8 = h.dbc && data::fetchesUtf8(h.dbc);
    if (!h.lite && !h.dbc) {
        *why = QStringLiteral("no handle of the database library");
        return std::nullopt;
    }
    return h;
}

// What selects the table's rows as the loaders ask for them, with `where` when not empty.
QString selectOf(const Handles& h, const data::TableDef& table, const QString& where)
{
    const QString filter = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
    if (h.lite)
        return data::selectStatement(table) + filter + QStringLiteral(" ORDER BY rowid");
    // The whole record becomes one text column, which is why odbcRows reads column 1 alone.
    return QStringLiteral("SELECT ROW(") + data::columnList(table) + QStringLiteral(")::text FROM ")
           + data::Dialect::quote(QString::fromLatin1(table.name)) + filter;
}

// The column a table's pieces are cut by, quoted, as the loaders cut it.
QString pieceKey(const Handles& h, const data::TableDef& table)
{
    // This must name the column by which rawReadInParts obtains its ranges: rowIdRanges for
    // SQLite, keyRanges otherwise. With a different column the conditions would not fit the
    // pieces.
    return h.lite ? QStringLiteral("rowid") : data::Dialect::quote(QString::fromLatin1(table.key));
}

// A connection of its own for one part of a reading in parts: a read-only one to the
// SQLite file, or a kept or new one to the PostgreSQL server, kept again when done.
class PartHandle {
public:
    // The first part of a reading on SQLite reads on the program's connection, as the loaders'.
    PartHandle(const Handles& h, const QString& postgres, bool first) : h_(h), postgres_(postgres), first_(first) {}
    // The object closes or gives back what it opened, so a copy would release the same SQLite
    // handle twice.
    PartHandle(const PartHandle&) = delete;
    PartHandle& operator=(const PartHandle&) = delete;
    ~PartHandle()
    {
        // lite_ holds only a connection opened here. The program's own, which the first part uses,
        // is never stored in it and so stays open.
        if (lite_)
            sqlite3_close_v2(lite_);
        // A connection is kept for later use only if its reading ended well; otherwise the
        // unique_ptr destroys it.
        if (part_ && part_->endReading())
            data::keepPartConnection(postgres_, std::move(part_));
    }
    // Called for each piece. The connection is made at the first call and the same one is returned
    // afterwards, so a part that gets no piece opens none.
    Handles open()
    {
        if (h_.lite && first_)
            return h_;
        if (h_.lite && !lite_) {
            const char* file = sqlite3_db_filename(h_.lite, "main");
            if (sqlite3_open_v2(file, &lite_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
                // SQLite can give a handle even when opening fails, and it has to be closed.
                // Setting it back to null lets the next call try again.
                sqlite3_close_v2(lite_);
                lite_ = nullptr;
            }
        } else if (h_.dbc && !part_) {
            part_ = data::newPartConnection(postgres_, true);
        }
        // If no connection could be made, both handles are null here and rowsOf answers -1.
        return {lite_, part_ ? part_->handle() : nullptr, part_ && part_->utf8Texts()};
    }

private:
    Handles h_;
    QString postgres_;
    bool first_ = false;
    sqlite3* lite_ = nullptr;
    std::unique_ptr<data::PartConnection> part_;
};

// Without a handle it returns -1 and leaves the error text empty, which rawReadInParts replaces
// with its own message.
qint64 rowsOf(const Handles& h, const QString& select, quint64& sum, QString* why)
{
    return h.lite ? sqliteRows(h.lite, select, sum, why) : h.dbc ? odbcRows(h.dbc, h.utf8, select, sum, why) : -1;
}

}  // namespace

std::optional<RawRead> rawRead(data::Connection& connection, const QStringList& tables, QString* why)
{
    const std::optional<Handles> h = handles(connection, why);
    if (!h)
        return std::nullopt;
    RawRead raw;
    quint64 sum = 0;
    bool fine = true;
    // Only the reading is inside the measured function; obtaining the handles is not.
    raw.cost = costOf([&] {
        for (const QString& name : tables) {
            const data::TableDef* table = data::findTable(name);
            const qint64 rows = table ? rowsOf(*h, selectOf(*h, *table, QString()), sum, why) : -1;
            if (rows < 0) {
                fine = false;
                // Leaves the lambda only. The measurement still ends normally, and fine tells the
                // code after it to drop the result.
                return;
            }
            raw.rows += rows;
        }
    });
    if (!fine)
        return std::nullopt;
    raw.sum = sum;
    return raw;
}

std::optional<RawRead> rawReadInParts(data::Connection& connection, const QStringList& tables, QString* why)
{
    const std::optional<Handles> h = handles(connection, why);
    if (!h)
        return std::nullopt;
    std::vector<data::TableRead> reads;
    // A name without a definition is passed over here, whereas in rawRead it makes the whole
    // reading fail. The pieces refer to this list by index, so it must not change once they are
    // cut.
    for (const QString& name : tables)
        if (const data::TableDef* table = data::findTable(name))
            reads.push_back({table, {}, false});
    RawRead raw;
    // Several parts add to the totals at once, hence the atomics. The error text is guarded by the
    // mutex, and if more than one piece fails the last message written remains.
    std::atomic<qint64> rows{0};
    std::atomic<quint64> total{0};
    std::atomic<bool> fine{true};
    QString failure;
    std::mutex failing;
    raw.cost = costOf([&] {
        // Finding the ranges and cutting the pieces belongs to the measured cost, as does opening
        // and closing the part connections.
        const std::vector<data::KeyRange> ranges = h->lite ? data::rowIdRanges(h->lite, reads) : data::keyRanges(h->dbc, reads);
        const std::vector<data::KeyPiece> pieces = data::keyPieces(reads, ranges, data::kMostTableConnections);
        const size_t parts = data::connectionsFor(pieces);
        raw.parts = parts;
        // Filled completely before the queue starts. Each part then uses the entry of its own
        // number, so the vector needs no lock.
        std::vector<std::unique_ptr<PartHandle>> own;
        for (size_t k = 0; k < parts; ++k)
            own.push_back(std::make_unique<PartHandle>(*h, connection.sql().databaseName(), k == 0));
        data::runQueued(parts, pieces.size(), [&](size_t part, size_t item) {
            const data::KeyPiece& p = pieces[item];
            const data::TableDef& table = *reads[p.table].table;
            // The sum and the error are local to the piece, so the shared totals are touched once
            // per piece and not for every value.
            quint64 sum = 0;
            QString error;
            const qint64 n = rowsOf(own[part]->open(), selectOf(*h, table, data::pieceCondition(p, pieceKey(*h, table))), sum, &error);
            if (n < 0) {
                const std::lock_guard lock(failing);
                failure = error.isEmpty() ? QStringLiteral("a part connection could not be made") : error;
                fine = false;
            } else {
                rows += n;
                total += sum;
            }
        });
    });
    // Read without the lock, which relies on runQueued returning only after the parts are done.
    if (!fine) {
        *why = failure;
        return std::nullopt;
    }
    raw.rows = rows;
    raw.sum = total;
    return raw;
}

QString cpuAgainstRaw(double cpuMs, const RawRead& raw, const RawRead& inParts)
{
    const auto ms = [](double v) { return QString::number(v, 'f', 0) + QStringLiteral(" ms"); };
    const auto times = [&](const RawRead& r) {
        // A raw time of 0 gives a factor of 0 instead of a division by zero. With 300 ms against
        // raw readings of 120 and 150 ms the factors are 2.50 and 2.00.
        return QString::number(r.cost.cpuMs > 0 ? cpuMs / r.cost.cpuMs : 0, 'f', 2) + QStringLiteral(" times");
    };
    return QStringLiteral("CPU ") + ms(cpuMs) + QStringLiteral(" (raw read ") + ms(raw.cost.cpuMs) + QStringLiteral(", ")
           + times(raw) + QStringLiteral("; raw read in the same ") + QString::number(inParts.parts)
           + QStringLiteral(" parts at once ") + ms(inParts.cost.cpuMs) + QStringLiteral(", ") + times(inParts)
           + QStringLiteral(")");
}

}  // namespace bench

#include "raw_read.h"

#include "data/dialect.h"
#include "data/loaders.h"
#include "data/odbc_part_connections.h"
#include "data/schema.h"

#include <QFile>
#include <QSqlDriver>

#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

#include <sys/resource.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

#include <vector>

namespace bench {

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
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

void returnFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

namespace {

// Every column of every row: the sum keeps the compiler from leaving a read out.
qint64 sqliteRows(sqlite3* db, const data::TableDef& table, quint64& sum, QString* why)
{
    const QByteArray sql = (data::selectStatement(table) + QStringLiteral(" ORDER BY rowid")).toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        *why = QString::fromUtf8(sqlite3_errmsg(db));
        return -1;
    }
    const int n = sqlite3_column_count(statement);
    qint64 rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(statement, i)) {
            case SQLITE_INTEGER: sum += static_cast<quint64>(sqlite3_column_int64(statement, i)); break;
            case SQLITE_FLOAT: sum += static_cast<quint64>(sqlite3_column_double(statement, i)); break;
            case SQLITE_TEXT:
            case SQLITE_BLOB:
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
qint64 odbcRows(SQLHDBC dbc, const data::TableDef& table, quint64& sum, QString* why)
{
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement))) {
        *why = QStringLiteral("ODBC gave no statement");
        return -1;
    }
    std::u16string sql = (QStringLiteral("SELECT ROW(") + data::columnList(table) + QStringLiteral(")::text FROM ")
                          + data::Dialect::quote(QString::fromLatin1(table.name)))
                             .toStdU16String();
    const bool utf8 = data::fetchesUtf8(dbc);
    const SQLSMALLINT form = utf8 ? SQL_C_CHAR : SQL_C_WCHAR;
    qint64 rows = -1;
    if (SQL_SUCCEEDED(SQLExecDirectW(statement, reinterpret_cast<SQLWCHAR*>(sql.data()), static_cast<SQLINTEGER>(sql.size())))) {
        rows = 0;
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
                sum += buffer[0];
                if (rc == SQL_SUCCESS)
                    break;
            }
        }
    } else {
        *why = QStringLiteral("ODBC refused the statement");
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return rows;
}

template <typename Handle>
Handle driverHandle(data::Connection& connection, const char* type)
{
    const QSqlDriver* driver = connection.sql().driver();
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || (type && qstrcmp(handle.typeName(), type) != 0))
        return nullptr;
    return *static_cast<Handle const*>(handle.constData());
}

}  // namespace

std::optional<RawRead> rawRead(data::Connection& connection, const QStringList& tables, QString* why)
{
    if (!connection.isOpen()) {
        *why = connection.error();
        return std::nullopt;
    }
    const bool postgres = connection.dialect().kind() == data::ServerKind::PostgreSql;
    sqlite3* lite = postgres ? nullptr : driverHandle<sqlite3*>(connection, "sqlite3*");
    SQLHDBC dbc = postgres ? driverHandle<SQLHDBC>(connection, nullptr) : nullptr;
    if (!lite && !dbc) {
        *why = QStringLiteral("no handle of the database library");
        return std::nullopt;
    }
    RawRead raw;
    quint64 sum = 0;
    bool fine = true;
    raw.cost = costOf([&] {
        for (const QString& name : tables) {
            const data::TableDef* table = data::findTable(name);
            const qint64 rows = !table ? -1 : lite ? sqliteRows(lite, *table, sum, why) : odbcRows(dbc, *table, sum, why);
            if (rows < 0) {
                fine = false;
                return;
            }
            raw.rows += rows;
        }
    });
    if (!fine)
        return std::nullopt;
    return raw;
}

QString cpuAgainstRaw(double cpuMs, const RawRead& raw)
{
    const auto ms = [](double v) { return QString::number(v, 'f', 0) + QStringLiteral(" ms"); };
    return QStringLiteral("CPU ") + ms(cpuMs) + QStringLiteral(" (raw read ") + ms(raw.cost.cpuMs) + QStringLiteral(", ")
           + QString::number(raw.cost.cpuMs > 0 ? cpuMs / raw.cost.cpuMs : 0, 'f', 2) + QStringLiteral(" times)");
}

}  // namespace bench

#pragma once

#include "data/connection/connection.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <optional>

namespace bench {

// The CPU time and the wall time of a job, both in milliseconds; CPU time counts every
// thread of the process.
struct Cost {
    double cpuMs = 0;
    double wallMs = 0;
};

// Measures the job's cost.
template <typename Job>
Cost costOf(Job&& job);

double processCpuMs();

// The process's resident memory in bytes, from the kernel's count of its pages; 0 where
// there is none to read.
qint64 residentBytes();

// Gives what the allocator holds free back to the system (where the C library can), so that
// a resident size read next is not of memory that a job about to be measured would reuse or
// the allocator give back while it runs.
void returnFreeMemory();

// What the plainest reading of the same rows costs: on SQLite one sqlite3_step loop per
// table reading every column as stored (texts as their bytes), on PostgreSQL the rows as
// the program asks for them (one record text a row, through ODBC) fetched into a buffer,
// with no conversion either way. Nothing kept.
struct RawRead {
    Cost cost;
    qint64 rows = 0;
    size_t parts = 1;
    quint64 sum = 0;  // of what was read, so that no reading can be left out
};
// On the one connection, one table after another.
std::optional<RawRead> rawRead(data::Connection& connection, const QStringList& tables, QString* why);
// In the pieces and on as many connections at once as the loaders read the tables in, so
// that what the threads cost one another (the cores share their caches) is in both.
std::optional<RawRead> rawReadInParts(data::Connection& connection, const QStringList& tables, QString* why);

// "CPU 123 ms (raw read 45 ms, 2.7 times; raw read in the same 8 parts at once 70 ms, 1.76
// times)".
QString cpuAgainstRaw(double cpuMs, const RawRead& raw, const RawRead& inParts);

template <typename Job>
Cost costOf(Job&& job)
{
    const double cpu = processCpuMs();
    QElapsedTimer clock;
    clock.start();
    job();
    return {processCpuMs() - cpu, static_cast<double>(clock.nsecsElapsed()) / 1e6};
}

}  // namespace bench

#pragma once

#include "data/core/status.h"
#include "data/work/work_table.h"

#include <QDate>
#include <QDateTime>

#include <functional>

namespace data {
class Database;
class Workspace;
}  // namespace data

namespace shell {

// A `vade` row that records an employee's state at a moment: `his` set and an employee
// number (a vacancy has `his` set and number 0).
bool isHistorySnapshot(const data::WorkTable& vade, int recno);

// Whether a snapshot's moment lies within the days from `first` to `last`, both whole:
// 23:59:59 of the last day is inside, midnight of the day after is not.
bool inClearingPeriod(const QDateTime& moment, const QDate& first, const QDate& last);

// `pepsi1`: the earliest snapshot of `vade` (no row when there is none), built on the
// workstation from the open `vade`.
void buildPepsi1(data::Workspace& ws);
// The first day the clearing offers: the day of the earliest snapshot, today without one.
QDate firstDayOffered(const data::Workspace& ws);

using ClearingProgress = std::function<void(int done, int total)>;

// Deletes the snapshots of `vade` (every organisation's) in the period on the server, by
// their row keys, in one transaction, and only when the server took every deletion
// removes them from the working table as well: what the working table loses is exactly
// what the server lost. Returns how many were deleted.
data::Result<int> clearHistory(data::Database& db, data::WorkTable& vade, const QDate& first, const QDate& last,
                               const ClearingProgress& progress = {});

// The journal phrase of a clearing.
QString clearingPhrase(const QDate& first, const QDate& last);

// What the automatic clearing of a start did: the period it cleared, from the day of the
// earliest snapshot to the last day not kept, and how many snapshots it deleted.
struct OldHistoryCleared {
    QDate first;
    QDate last;
    int deleted = 0;
};

// The automatic clearing the settings switch on (`nast.ochs`): the snapshots older than
// the `daysKept` days (`ochs1`) before `today` are deleted as a clearing of that period
// deletes them (every organisation's; a snapshot taken `daysKept` days ago is kept, and
// with 0 days those of today). The snapshots are read from the server for it.
data::Result<OldHistoryCleared> clearOldHistory(data::Database& db, int daysKept, const QDate& today);

}  // namespace shell

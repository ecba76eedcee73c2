#pragma once

#include "data/connection/connection.h"
#include "data/core/status.h"
#include "data/rows/statements.h"

#include <QDate>

namespace data {
class Database;
class WorkTable;
class Workspace;
}  // namespace data

namespace staff {

// The additional record of an employee is his row of `sotrdop` (key `nfam`): military,
// driving and residence papers, the dismissal article and clause, the hire date of the
// shift. Every employee has one, made when he is created or when a card finds it missing.

// The live row of employee `nfam` in a working `sotrdop` table, whatever filter it stands
// under; 0 when the table holds none.
int additionalRecordOf(const data::WorkTable& sotrdop, qint64 nfam);

// A new additional record: a value for every declared column ('' and 0), `nfam` and the
// hire date `datsmenn` (empty for a person created now).
data::FieldValues additionalRecordTemplate(qint64 nfam, const QDate& hireDate);

// Makes the companion rows of employee `nfam` that do not exist yet on the server: the
// additional record and, when `withFileRow`, the `filesotr` row. A row that is already
// there is left alone, so running it twice never gives a second row. Runs on the caller's
// connection, inside the caller's transaction when there is one, so a creator's rows stand
// or fall together.
data::Status ensureCompanionRows(data::Connection& connection, qint64 nfam, const QDate& hireDate, bool withFileRow);

// The additional record of employee `nfam` in the working table `sotrdop` (which must be
// open). A missing one is inserted on the server and appended only when the server took
// it, so a refusal is returned and the next call tries again. Returns its record number.
data::Result<int> ensureAdditionalRecord(data::Database& db, data::Workspace& ws, qint64 nfam, const QDate& hireDate);

// Appends to the working table `sotrdop` (which must be open) the additional record of
// employee `nfam` as the server has it, when it has one that the table lacks: one another
// workstation made meanwhile is taken, never made a second time. Gives its record number,
// 0 when the server has none.
data::Result<int> takeServerAdditionalRecord(data::Database& db, data::Workspace& ws, qint64 nfam);

}  // namespace staff

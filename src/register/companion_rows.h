#pragma once

#include "data/connection.h"
#include "data/status.h"

#include <QDate>

namespace data {
class Database;
class Workspace;
}  // namespace data

namespace reg {

// Makes the companion rows of employee `nfam` that do not exist yet: the `sotrdop` row,
// with every column set ('' and 0, `datsmenn` = `hireDate`, empty for a person created
// now), and, when `withFileRow`, the `filesotr` row. A row that is already there is left
// alone, so running it twice never gives a second row. Runs on the caller's connection,
// inside the caller's transaction when there is one, so a creator's rows stand or fall
// together.
data::Status ensureCompanionRows(data::Connection& connection, qint64 nfam, const QDate& hireDate,
                                 bool withFileRow);

// The `sotrdop` row of employee `nfam` in the working table `sotrdop` (which must be open),
// made on the server first when it is missing and then appended. Returns its record number.
data::Result<int> ensureSotrdopRow(data::Database& db, data::Workspace& ws, qint64 nfam, const QDate& hireDate);

}  // namespace reg

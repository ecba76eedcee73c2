#pragma once

#include "data/core/status.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace data {

class Database;
class Workspace;

// The combinations of `fields` that the rows of the server table `table` hold, each once
// (in no set order; an empty or missing value reads as an empty text). Only a declared
// table and its declared columns are named in the statement: any other name is refused
// before the server is asked.
Result<std::vector<QStringList>> distinctValues(Database& db, const QString& table, const QStringList& fields);

// The combinations of `fields` that the rows of the working table `table` hold, one a row
// in the table's order, its deleted rows left out and repeats kept. Nothing when the
// table is not open or lacks one of the fields.
std::vector<QStringList> heldValues(const Workspace& ws, const QString& table, const QStringList& fields);

}  // namespace data

#pragma once

#include "data/connection.h"
#include "data/status.h"

#include <QString>

namespace data {

class Database;

// Draws the next number from a counter table (`lnsotr`, `lastn12` …): the last number
// issued plus one, 1 from a counter without a row, with a row marked 0 repaired first.
// The whole draw is one transaction holding the counter's lock, so two workstations
// never receive one number. A drawn number is never given back.
Result<qint64> drawNumber(Database& db, const QString& counter);
// The same on a connection the caller holds open (and outside any transaction of its own).
Result<qint64> drawNumber(Connection& connection, const QString& counter);

}  // namespace data

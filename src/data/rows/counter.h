#pragma once

#include "data/connection/connection.h"
#include "data/core/status.h"

#include <QString>

namespace data {

class Database;

// The counter protocol of the counter tables (`lnsotr`, `lastn12`, `lntrud` …), whose one
// row holds `pn`, the last number issued, and `pn1`, 1 on the valid row. A counter without
// a row issues 1 first; a row with any other mark (0, a damaged value, NULL) is set back to 1
// and numbering goes on from it, so the table keeps its one row. A drawn number is never
// given back.

// Reserves `count` numbers at once inside the transaction the caller holds open on
// `connection`, and gives the first of them: the caller numbers its rows first, first + 1,
// … first + count - 1, as `count` draws one after another would. The counter is locked to the
// caller's commit, so another workstation drawing meanwhile waits and never gets one of
// these numbers; rolled back with the caller's transaction, they are issued to nobody.
Result<qint64> reserveNumbers(Connection& connection, const QString& counter, int count);

// Draws the next number: a reservation of one number in a transaction of its own.
Result<qint64> drawNumber(Database& db, const QString& counter);
// The same on a connection the caller holds open (and outside any transaction of its own).
Result<qint64> drawNumber(Connection& connection, const QString& counter);

}  // namespace data

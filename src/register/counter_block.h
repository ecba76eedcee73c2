#pragma once

#include "data/connection.h"
#include "data/status.h"

#include <QString>

namespace reg {

// Draws `count` numbers at once from a counter table (`lastn12`, `lnsotr`) inside the
// transaction the caller holds open, and gives the first of them: the caller numbers its
// rows first, first + 1, … first + count - 1, as `count` draws one after another would. The
// counter follows the usual protocol (an empty counter issues 1 first, a row marked 0 is
// repaired) and is advanced by one UPDATE that adds to the stored number, so another
// workstation drawing meanwhile waits for the caller's commit and never gets one of these
// numbers. Rolled back with the caller's transaction, the numbers are issued to nobody.
data::Result<qint64> reserveNumbers(data::Connection& connection, const QString& counter, int count);

}  // namespace reg

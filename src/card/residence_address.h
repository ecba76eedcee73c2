#pragma once

#include "data/core/status.h"

namespace data {
class Database;
class WorkTable;
}  // namespace data

namespace card {

// The residence address of `vade` row `recno` takes its registration address, as the card
// shows it: on the server by the row's key and, only when the server took it, in the row.
data::Status copyRegistrationToResidence(data::Database& db, data::WorkTable& vade, int recno);

}  // namespace card

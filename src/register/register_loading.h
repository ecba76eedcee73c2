#pragma once

#include "data/core/status.h"

namespace data {
class Connection;
}

namespace shell {
struct Context;
}

namespace reg {

// The register's loading step: on one connection, `vade` of every organisation with its
// index orders and the tables the cards read that their card block does not load (the
// service periods, the organisations, the order and contract journals, the directories);
// then the journal entry "журнал сотрудников базы - …" and the daily service check.
// A table that cannot be read stops the step and is returned.
data::Status loadRegister(shell::Context& ctx);

// Starts, in the background, what the loading step can have done beforehand: on PostgreSQL
// the connections it reads the employees on (data::prepareReadingConnections), so that the
// register opening after the program's start, its schema check, notices and login, finds
// them made. `connection` is the program's, outside a transaction.
void prepareRegisterLoading(data::Connection& connection);

}  // namespace reg

#pragma once

#include "data/core/status.h"

#include <QStringList>

namespace data {
class Connection;
class Workspace;
}  // namespace data

namespace shell {

// The further tables of the edit card when it is opened from outside the register (the
// birthday lists), in their order. `insa1` is the edit card's own copy of `intsta`,
// latest period first.
const QStringList& editCardTables();

// Loads the edit card's tables (when `editCard`) and then the card block (data/rows/card_block.h), all on the
// caller's connection. Stops at the first table that cannot be read.
data::Status loadCardTables(data::Connection& connection, data::Workspace& workspace, bool editCard);

}  // namespace shell

#pragma once

#include "data/status.h"

#include <QStringList>

namespace data {
class Connection;
class Workspace;
}  // namespace data

namespace shell {

// The 33 working tables a card needs, in the order they are loaded: the personal-file
// sections, the labour book, the photo-source setting `kff` and the additional record
// `sotrdop`. Each holds the rows of every employee; the card filters them itself.
const QStringList& cardBlockTables();

// The further tables of the edit card when it is opened from outside the register (the
// birthday lists), in their order. `insa1` is the edit card's own copy of `intsta`,
// latest period first.
const QStringList& editCardTables();

// Loads the edit card's tables (when `editCard`) and then the card block, all on the
// caller's connection. Stops at the first table that cannot be read.
data::Status loadCardTables(data::Connection& connection, data::Workspace& workspace, bool editCard);

}  // namespace shell

#pragma once

#include "data/core/status.h"

#include <QStringList>

namespace data {

class Connection;
class Workspace;

// The 33 working tables a card needs, in the order they are loaded: the personal-file
// sections, the labour book, the photo-source setting `kff` and the additional record
// `sotrdop`. Each holds the rows of every employee of every organisation; the card and
// the section forms filter them. Each working table has the name of its server table.
const QStringList& cardBlockTables();

// Loads the card block on the caller's connection, each table only when the server's
// stamp says it changed since it was read; stops at the first table that cannot be read.
Status loadCardBlock(Connection& connection, Workspace& workspace);

}  // namespace data

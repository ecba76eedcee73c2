#pragma once

#include "data/core/status.h"

#include <QStringView>

namespace data {

class Connection;

// The usual entries a new database's directories start with, so that the first HR officer
// does not build every list by hand: the degrees of kinship, the vacation types of the
// Labour Code, the citizenship of the Russian Federation, a few departments and positions
// that every employer has. A directory that already holds rows is left as it is.
Status addStartingEntries(Connection& connection);

// How the keys of the entries are drawn from their directory's counter: a draw each in a
// transaction of its own, or all of them at once inside the transaction the caller holds
// open on the connection (locked to its commit, given back with its rollback).
enum class EntryKeys { DrawnEach, InCallersTransaction };

// The usual entries of the one directory `table` (the kinds of transfer, the topics and
// contents of salary orders, or any of the above), added when it holds no rows. True when
// entries were added; false for a table without usual entries or one that holds rows.
Result<bool> addStartingEntriesOf(Connection& connection, QStringView table, EntryKeys keys = EntryKeys::DrawnEach);

}  // namespace data

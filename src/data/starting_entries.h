#pragma once

#include "data/status.h"

namespace data {

class Connection;

// The usual entries a new database's directories start with, so that the first HR officer
// does not build every list by hand: the degrees of kinship, the vacation types of the
// Labour Code, the citizenship of the Russian Federation, a few departments and positions
// that every employer has. A directory that already holds rows is left as it is.
Status addStartingEntries(Connection& connection);

}  // namespace data

#pragma once

// Change stamps: the server keeps, per table, a number that every statement writing the
// table advances (triggers bump the table's row of `tabver`). A working table read whole
// remembers the stamp it was read at; reading it again is skipped while the server's stamp
// is still that one, so an activation or a card that finds nothing changed reads nothing,
// and a change made by any workstation, or by anyone else writing the database, is read
// at the next activation.

#include "data/core/status.h"

#include <QString>
#include <QStringList>

#include <map>

namespace data {

class Connection;
class Workspace;

// The tables whose working tables are kept by stamp: the employees and the card block.
const QStringList& stampedTables();

// Makes what is missing of the stamps: a `tabver` row for each stamped table and the
// triggers that advance it. Part of bringing a database up to the declared schema; says
// what it made.
Result<QStringList> ensureStamps(Connection& connection);

// The server's stamps of `tables` as they are now; a table without its row is left out.
Result<std::map<QString, qint64>> readStamps(Connection& connection, const QStringList& tables);

// Reads each of `tables` whole into its working table (as loadTables does: several at once
// where the server allows) unless the open working table was read at the stamp the server
// still has. Stops at the first table that
// cannot be read. A stamp that cannot be read makes every table read again.
Status refreshTables(Connection& connection, Workspace& workspace, const QStringList& tables);

}  // namespace data

#pragma once

#include "data/core/status.h"

#include <QString>
#include <QStringList>

namespace data {

class Database;
class Dialect;

// Whether a new database's directories get the usual entries (data/update/starting_entries.h):
// the program's start-up asks for them; a scratch database of a test starts empty.
enum class NewDatabaseEntries { None, Usual };

// `obnovlenie`: brings the database up to the declared schema. Missing tables are created
// (with every column's default and the row key), missing columns are added, and a one-row
// table without its row gets one. A freshly created database gets one organisation and
// a settings row with password login switched off, so the program can be used at once,
// and with `entries` its directories' usual entries. Running it again changes nothing (an
// existing database never gets entries). The result lists what was done.
Result<QStringList> obnovlenie(Database& db, NewDatabaseEntries entries = NewDatabaseEntries::None);

// A database whose first start was cut short (a kill, a full disk) may hold its tables
// but no organisation and no users, and password login on: nobody could get in. Such a
// database (without an organisation and without users; run after obnovlenie) is made what
// a new one is: password login off, one organisation, and with `entries` the usual entries
// of the directories that are still empty. True when it was done.
Result<bool> completeUnfinishedDatabase(Database& db, NewDatabaseEntries entries = NewDatabaseEntries::None);

// The CREATE TABLE statements of the whole schema, as a script for a database administrator.
QString schemaScript(const Dialect& dialect);

}  // namespace data

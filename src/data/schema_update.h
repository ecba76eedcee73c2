#pragma once

#include "data/status.h"

#include <QString>
#include <QStringList>

namespace data {

class Database;
class Dialect;

// `obnovlenie`: brings the database up to the declared schema. Missing tables are created
// (with every column's default and the row key), missing columns are added, and a one-row
// table without its row gets one. A freshly created database gets one organisation and
// a settings row with password login switched off, so the program can be used at once.
// Running it again changes nothing. The result lists what was done.
Result<QStringList> obnovlenie(Database& db);

// A database whose first start was cut short (a kill, a full disk) may hold its tables
// but no organisation and no users, and password login on: nobody could get in. Such a
// database (without an organisation and without users; run after obnovlenie) is made what
// a new one is: password login off, one organisation. True when it was done.
Result<bool> completeUnfinishedDatabase(Database& db);

// The CREATE TABLE statements of the whole schema, as a script for a database administrator.
QString schemaScript(const Dialect& dialect);

}  // namespace data

#pragma once

#include "data/connection/connection.h"
#include "data/core/status.h"

#include <QDate>
#include <QString>

#include <map>

namespace bench {

// What a generation wrote.
struct Dataset {
    int employees = 0;
    std::map<QString, int> rows;  // rows written per table, by server table name
    int totalRows() const;
};

// The day the generated organisation is described on. It is fixed, so that one seed gives
// the same rows whatever the day of the run.
QDate datasetDate();

// Writes a realistic organisation (number "1") of `employees` people into a database that
// holds the schema: the departments and positions directories, the employees (a few of
// them dismissed) and the rows of their personal-file sections, drawn from `seed` alone.
// Everything is written on one connection in one transaction, so a failure leaves the
// database as it was. Keys follow their counters: each counter is read once, the keys are
// numbered above it, and the counter is left at the highest key written, with pn1 1; no
// other workstation may draw from these counters while the generation runs.
data::Result<Dataset> generateOrganisation(data::Database& db, int employees, unsigned seed);

}  // namespace bench

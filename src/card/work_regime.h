#pragma once

#include <QString>

namespace data {
class WorkTable;
}

namespace card {

// The annual vacation days of work regime `regime`: `dney` of the row of the work-regime
// directory `dop2` whose trimmed name is the whole trimmed regime. A regime the directory
// lacks gives the default 28 days, never the days of an employee looked up before.
int workRegimeDays(const data::WorkTable* dop2, const QString& regime);

}  // namespace card

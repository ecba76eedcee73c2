#pragma once

#include "data/core/status.h"

#include <QString>

#include <vector>

namespace data {
class Database;
class Workspace;
}  // namespace data

namespace staff {

// A row of the work-regime directory `dop2`.
struct WorkRegime {
    QString name;
    double annualDays = 0;  // dney
};

// The named regimes of `dop2`, from the workspace when it holds the directory, else read
// from the server for the occasion.
data::Result<std::vector<WorkRegime>> workRegimes(data::Database& db, data::Workspace& ws);

}  // namespace staff

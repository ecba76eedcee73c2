#pragma once

#include "data/core/status.h"

namespace data {
class Database;
class WorkTable;
}  // namespace data

namespace sections {

// Makes the row `recno` of the working table `profes` the main profession of `employee`: on
// the server his other rows lose the mark and this one takes it, in one transaction; the
// working table follows only when the server took both. A row another workstation deleted
// is a failure.
data::Status markMainProfession(data::Database& db, data::WorkTable& profes, int recno, qint64 employee);

}  // namespace sections

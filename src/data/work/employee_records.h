#pragma once

#include <QtGlobal>

#include <vector>

namespace data {

class WorkTable;

// The live rows of `employee` (`nn`) in a personal-file section's working table, in record
// order; none when the table has no `nn`. The rows of every employee are found in one pass
// over the table and kept while it stays at that revision, so that a further look (the
// section form, the card's row counts, the personal card) costs the employee's rows alone.
std::vector<int> employeeRecords(const WorkTable& rows, qint64 employee);

}  // namespace data

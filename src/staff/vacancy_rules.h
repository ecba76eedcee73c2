#pragma once

#include "data/core/status.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace data {
class Database;
class WorkTable;
}  // namespace data

namespace staff {

// A vacancy is a history row of `vade` without an employee (staff::RowKind::Vacancy): it
// keeps the department, the position and the pay the post is offered with.

// The pay columns of the vacancy grid that take input and recompute the pay when left:
// the salary and the six allowance percents.
const QStringList& vacancyPayFields();

// Whether a freed post of `position` is left as a vacancy: a vacancy without a position
// offers nothing and every vacancy report would print it as a blank row.
bool postMakesAVacancy(const QString& position);
// What the officer is told when the box that asked for the vacancy made none.
QString noVacancyWithoutPositionMessage();

// "1 вакансия", "3 вакансии", "11 вакансий".
QString vacancyCountText(int count);

// Leaving a cell of the vacancy grid on row `recno`: the department or position text
// (trimmed), or a pay column, after which the six amounts and the total are recomputed on
// the server from its stored values in the same transaction and in the working table.
// A value equal to the stored one sends nothing. The working table changes only when the
// server took the change.
data::Status saveVacancyCell(data::Database& db, data::WorkTable& vade, int recno, const QString& field,
                             const QVariant& value);

}  // namespace staff

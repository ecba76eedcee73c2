#pragma once

#include "data/status.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace shell {
struct Context;
}

namespace reg {

// The pay columns of the vacancy grid that take input and recompute the pay when left:
// the salary and the six allowance percents.
const QStringList& vacancyPayFields();

// "1 вакансия", "3 вакансии", "11 вакансий".
QString vacancyCountText(int count);

// "Добавить вакансию": a vacancy of the current organisation from the creation template,
// under a new key from `lnsotr`, written to the server before it is appended to `vade`.
// `vade` then shows the vacancy view with the new row current (`nomrec`). Returns its
// record number, or 0 (with the reason shown) when the server did not take it.
int addVacancy(shell::Context& ctx);

// "Удалить вакансию" on row `recno` of the vacancy view (0 = none): asks "Удалить эту
// запись?" (No preselected); on Yes the server row goes first and the working row only when
// that succeeded. Whatever the answer, the next row (or the last) becomes current. Returns
// whether a row was deleted.
bool deleteVacancy(shell::Context& ctx, int recno);

// Leaving a cell of the vacancy grid on row `recno`: the department or position text
// (trimmed), or a pay column, after which the six amounts and the total are recomputed on
// the server from its stored values in the same transaction and in the working table.
// A value equal to the stored one sends nothing. The working table changes only when the
// server took the change.
data::Status saveVacancyCell(shell::Context& ctx, int recno, const QString& field, const QVariant& value);

}  // namespace reg

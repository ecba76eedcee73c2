#pragma once

#include "data/core/status.h"

#include <QString>

namespace shell {
struct Context;
}

namespace reg {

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

}  // namespace reg

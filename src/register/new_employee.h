#pragma once

namespace shell {
struct Context;
}

namespace reg {

// "Новый Сотрудник": creates an employee of the current organisation and returns the
// record number of its row in `vade` (also in `nomrec`), for the caller to open the edit
// card on; 0 when nothing was created.
//
// With `vacancyRecno` 0 a new row is made from the creation template with new keys from
// `lnsotr` and `lastn12`; otherwise the vacancy at that record becomes the employee's
// row, keeping its key, department, position and pay. Either way the personnel number
// comes from the organisation's series when it numbers automatically (`databelo`), and the
// row and its companion rows are written in one transaction: when any of them fails the
// user is told why, nothing of the employee stays on the server or in `vade`, and 0 is
// returned. `newkxu` and `nikkino` tell the register's next activation whom to show.
int runNewEmployee(shell::Context& ctx, int vacancyRecno);

// The same after the vacancy picker `vibvakan`; a cancelled pick creates nothing, draws no
// number, sets `sotsoh` 1 and returns 0 (the register then shows its current employees).
int runNewEmployeeFromVacancy(shell::Context& ctx);

}  // namespace reg

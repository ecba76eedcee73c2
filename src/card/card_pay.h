#pragma once

#include "data/core/status.h"
#include "data/rows/statements.h"

namespace data {
class Database;
class WorkTable;
}  // namespace data

namespace card {

// The pay steps of the card's employment page, each run after its box was left with a
// changed value (the box's own field is already on the server then).
enum class PayStep {
    SalaryOrRate,  // `okl` or `dokl`: the six allowance amounts and the total
    MainPercent,   // `nadpro`: its amount and the total
    MainAmount,    // `nadrub` typed over: only the total; the percent is not derived back
};

// The amounts and the total a step gives for the stored values of row `recno` of `vade`,
// by the pay formula shared with the vacancies. Each amount is taken as its column keeps
// it, so the total is the sum of what the card shows.
data::FieldValues payStepValues(PayStep step, const data::WorkTable& vade, int recno);

// Computes the step and writes its values to the employee's server row in one transaction
// on one connection; the working-table row takes them only after the commit.
data::Status applyPayStep(data::Database& db, data::WorkTable& vade, int recno, PayStep step);

}  // namespace card

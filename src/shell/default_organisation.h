#pragma once

#include "data/core/status.h"
#include "data/work/work_table.h"

namespace data {
class Database;
}

namespace shell {

// The start-up takes the current organisation from the default organisation (`chtek`), the
// one-row table of the organisation a restart goes back to. These keep it in step with
// what the user chose and edited, so a restart without a login opens the organisation
// last worked in, with its details as last entered.

// The organisation of `chbas` row `recno` becomes the default one: its number, names and
// requisites replace those of `chtek` (written when the table has no row). The Pension
// Fund fields, which only `chtek` has, stay.
data::Status makeDefaultOrganisation(data::Database& db, const data::WorkTable& chbas, int recno);

// After the details of `chbas` row `recno` were edited: when that organisation is the
// default one, `chtek` takes its details too; otherwise nothing is written.
data::Status refreshDefaultOrganisation(data::Database& db, const data::WorkTable& chbas, int recno);

}  // namespace shell

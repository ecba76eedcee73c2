#pragma once

#include "data/rows/journal.h"
#include "data/work/work_table.h"

namespace shell {

struct Globals;

// These copy the current record of a working table into globals; the caller positions
// the table. With no current record every copied value becomes empty, zero or false,
// except where noted.

// The default organisation (`chtek`) at start-up: the organisation group and the fields
// only the default organisation supplies (pension fund, the second set of requisites,
// the head's name parts `gpfam_1`..`gpfam_3`).
void copyDefaultOrganisation(Globals& g, const data::WorkTable& chtek);

// A replacement of the current organisation from `chbas` (login, organisation choice).
// The default organisation's own fields stay. With no current record there is no current
// organisation: `upravl` is a single blank, `basaooo` 0, names and requisites empty.
void copyOrganisation(Globals& g, const data::WorkTable& chbas);

// The settings row `nast`, copied once at start-up; `oof` follows `kl9` until the login
// replaces it.
void copySettings(Globals& g, const data::WorkTable& nast);

// The `oboz` row: `aboz1`..`aboz13` into `oboz1`..`oboz13`.
void copyOboz(Globals& g, const data::WorkTable& oboz);

data::JournalContext journalContext(const Globals& g);

}  // namespace shell

#pragma once

#include "data/work/work_table.h"
#include "register/register_view.h"

#include <QString>

#include <vector>

namespace reg {

// One employee found by the search across the organisations.
struct CrossSearchHit {
    int recno = 0;            // the row of `vade` (all organisations)
    int organisationRow = 0;  // the row of `chbas`
    bool dismissed = false;
};

// The employees of the organisations at `organisationRows` of `chbas` (the ones the user
// may work in) whose fields of `item` answer `text`: working and dismissed employees, never
// history snapshots or vacancies, ordered by organisation number and then by name. An
// empty text finds nobody.
std::vector<CrossSearchHit> searchAcrossOrganisations(const data::WorkTable& vade, const data::WorkTable& chbas,
                                                      const std::vector<int>& organisationRows,
                                                      const SearchField& item, const QString& text);

}  // namespace reg

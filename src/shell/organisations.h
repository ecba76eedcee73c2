#pragma once

#include "data/core/status.h"
#include "data/work/work_table.h"

#include <QString>
#include <QVariant>

#include <map>
#include <vector>

namespace data {
class Database;
}

namespace shell {

// A new organisation: its key from `lnchbas`, its number the largest on the server plus one
// (1 for the first), the series starting at 1. Every user gets an access row to it, allowed
// as a new user's rows are, so that it can be chosen at once. Returns the row as written,
// for the caller's working table.
data::Result<std::map<QString, QVariant>> addOrganisation(data::Database& db, const QString& name);

// Why an organisation may not be deleted, or an empty text when it may: the current one
// cannot be, nor one that still holds employee rows (they would be left without an
// organisation and out of every list).
data::Result<QString> deletionRefusal(data::Database& db, qint64 nn, qint64 currentNn);

// Deletes the organisation row and the access rows to it, in one transaction.
data::Status deleteOrganisation(data::Database& db, qint64 nono, qint64 nn);

// The `chbas` rows a user may choose, in the order of their numbers: every organisation
// when `everyone` (nobody logged in: password login is off), otherwise those the user's
// access rows (`achba.n0` = `user`) allow with `vib` set.
std::vector<int> allowedOrganisations(const data::WorkTable& chbas, const data::WorkTable& achba, qint64 user,
                                      bool everyone);

// The `chbas` rows in the order of their numbers.
std::vector<int> organisationsByNumber(const data::WorkTable& chbas);

}  // namespace shell

#pragma once

#include "data/rows/statements.h"

#include <QDate>
#include <QString>

namespace shell {
struct Globals;
}

namespace reg {

// The kind of `vade` row a creator makes.
enum class RowKind { Employee, Vacancy };

// The creation template of a `vade` row: a value for every declared column (texts and date
// texts '', numbers and logicals 0), with `pol` 'муж', `prof` 'да' for an employee and ''
// for a vacancy, `dokl` 1, `his` 0 or 1, `datt` today, `user1`/`levv` the user's id and
// level, `nfil` the organisation, and the keys given. A creator overrides what its own
// path sets and sends the whole row in one INSERT, so no column is ever left unset.
data::FieldValues creationTemplate(const shell::Globals& g, RowKind kind, qint64 nono, qint64 nfam,
                                   const QString& tn, const QDate& today = QDate::currentDate());

}  // namespace reg

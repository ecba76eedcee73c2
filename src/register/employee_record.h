#pragma once

#include "data/statements.h"
#include "data/work_table.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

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

// Name forms of a row (the shell's forms, shared by every subsystem).
QString fullName(const data::WorkTable& vade, int recno);
QString shortName(const data::WorkTable& vade, int recno);

// The five case forms of a full name: genitive, dative, accusative, instrumental and
// prepositional, the order of `rpad`, `dpad`, `vpadeg`, `tpadeg`, `predfio`, declined by
// the name rules (`pol` 'муж'/'жен'; otherwise the patronymic tells, if it can). A word
// the rules do not know stays as typed.
std::array<QString, 5> nameCaseForms(const QString& fullName, const QString& pol);
const std::array<const char16_t*, 5>& nameCaseFields();

// The age in full years on `asOf`: one less while this year's birthday is ahead; 0
// without a birth date. A birthday on 29 February falls on 28 February in other years.
// Computed where shown or printed; `nspod` keeps the department code.
int ageInYears(const QDate& birth, const QDate& asOf = QDate::currentDate());

}  // namespace reg

#pragma once

#include "data/work/work_table.h"

#include <QDate>
#include <QString>

#include <array>

namespace staff {

// The name forms of an employee row of `vade` (or of a table with its name columns). Full
// name: surname, first name and patronymic, each trimmed, joined by single blanks. Short
// name: the surname followed by the initials apart, "Иванов И. И.", or together, "Иванов
// И.И." (documents::surnameWithInitials and surnameWithJoinedInitials); a part that is
// empty leaves no blank, initial or point behind.
QString fullName(const data::WorkTable& vade, int recno);
QString shortName(const data::WorkTable& vade, int recno);
QString shortNameJoined(const data::WorkTable& vade, int recno);

// The five case forms of a full name: genitive, dative, accusative, instrumental and
// prepositional, the order of `rpad`, `dpad`, `vpadeg`, `tpadeg`, `predfio`, declined by
// the name rules (`pol` 'муж'/'жен'; otherwise the patronymic tells, if it can). A word
// the rules do not know stays as typed.
std::array<QString, 5> nameCaseForms(const QString& fullName, const QString& pol);
// The same forms of the name parts, with the sex `pol`.
std::array<QString, 5> nameCaseForms(const QString& family, const QString& name, const QString& patronymic,
                                     const QString& pol);
// The same forms of the name parts of row `recno` of `vade`, with its sex `pol`.
std::array<QString, 5> nameCaseForms(const data::WorkTable& vade, int recno);
const std::array<const char16_t*, 5>& nameCaseFields();

// The age in full years on `asOf`: one less while this year's birthday is ahead; 0
// without a birth date. A birthday on 29 February falls on 28 February in other years.
// Computed where shown or printed; `nspod` keeps the department code.
int ageInYears(const QDate& birth, const QDate& asOf = QDate::currentDate());

}  // namespace staff

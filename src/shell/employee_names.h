#pragma once

#include "data/work_table.h"

#include <QString>

namespace shell {

// The name forms of an employee row of `vade`. Full name: surname, first name and
// patronymic, each trimmed, joined by single blanks. Short name: the surname followed by
// the initials, "Иванов И. И."; a part that is empty leaves no blank or initial behind.
QString fullName(const data::WorkTable& vade, int recno);
QString shortName(const data::WorkTable& vade, int recno);

}  // namespace shell

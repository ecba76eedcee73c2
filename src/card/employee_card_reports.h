#pragma once

#include "ui/report.h"

#include <QString>

namespace data {
class WorkTable;
}

namespace card {

// The two card reports of the print block: `karsot`, the main data (personal data,
// contacts, employment and pay), and `karsot1`, the further data (passports, addresses,
// education, military registration).
enum class CardReport { MainData = 1, FurtherData = 2 };

// The card report of the employee at `recno` of `vade`, whatever view of the register
// shows it: a working or dismissed employee, or a history snapshot, each said so under
// the title. `employer` is the organisation's name.
ui::Report employeeCardReport(const data::WorkTable& vade, int recno, CardReport which, const QString& employer);

}  // namespace card

#pragma once

#include "data/work/work_table.h"

#include <QString>

namespace data {

// The index orders that forms select by tag: `vade` 1 family … 9 duvol, the users' list,
// the directories' orders.
void defineIndexOrders(WorkTable& table);

// The tags of `vade`'s index orders. Each order by another field goes on by surname.
namespace vade_order {
inline const QString kSurname = QStringLiteral("1");          // family, name, patronymic
inline const QString kPersonnelNumber = QStringLiteral("2");  // tn
inline const QString kPosition = QStringLiteral("3");
inline const QString kName = QStringLiteral("4");
inline const QString kPatronymic = QStringLiteral("5");
inline const QString kDepartment = QStringLiteral("6");
inline const QString kHireDate = QStringLiteral("7");
inline const QString kVacancies = QStringLiteral("8");  // department, then position
inline const QString kDismissalDate = QStringLiteral("9");
}  // namespace vade_order

}  // namespace data

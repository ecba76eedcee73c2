#pragma once

#include "data/work_table.h"

namespace data {

// The index orders that forms select by tag: `vade` 1 family … 9 duvol, the users' list,
// the directories' orders.
void defineIndexOrders(WorkTable& table);

}  // namespace data

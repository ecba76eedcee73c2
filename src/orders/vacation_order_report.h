#pragma once

#include "hr_documents/vacation_order_fields.h"
#include "ui/report.h"

#include <QString>

namespace orders {

// The title the vacation order is journalled under.
QString vacationOrderTitle();

// The list-report layout `t6` of the vacation order.
ui::Report vacationOrderReport(const hr_documents::VacationOrderFacts& facts);

}  // namespace orders

#pragma once

#include "hr_documents/hire_order_fields.h"
#include "ui/report.h"

namespace card {

// The list-report layouts of the hire order: `t1` and, for an employee with a KTU, `t1ktu`.
ui::Report hireOrderReport(const hr_documents::HireOrderFacts& facts, bool withKtu);

}  // namespace card

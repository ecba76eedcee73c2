#pragma once

#include "hr_documents/dismissal_order_fields.h"
#include "ui/report.h"

namespace card {

// The list-report layout `t8` of the dismissal order.
ui::Report dismissalOrderReport(const hr_documents::DismissalOrderFacts& facts);

}  // namespace card

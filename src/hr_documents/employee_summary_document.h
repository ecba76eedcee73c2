#pragma once

#include "data/core/status.h"
#include "hr_documents/employee_summary.h"

#include <QString>

#include <vector>

namespace hr_documents {

// The one-page summary of an employee in the document's format, opened from the blank
// template `spisok`: the title with the employee's short name, then `lines` (the one-page
// profile of the summary lines, blank lines included) in a borderless table. The office
// suite's rendering sets the title apart in large heavy type above the lines in the
// template's type; Word's prints title and lines alike in bold 14-point type.
data::Status fillEmployeeSummary(documents::engine::Document& document, const QString& shortName,
                                 const std::vector<SummaryLine>& lines);

}  // namespace hr_documents

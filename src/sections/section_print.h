#pragma once

#include "sections/section_spec.h"

namespace sections {

// The print button's list: the section's list document for the form's employee or for every
// working employee, in the format of the settings. A section without a list member says
// "Документ в разработке"; a failure is reported with its reason.
void printSectionList(shell::Context& ctx, const QString& member, bool allEmployees);

}  // namespace sections

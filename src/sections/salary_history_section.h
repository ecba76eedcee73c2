#pragma once

#include "sections/section_spec.h"

namespace sections {

// The salary periods of the employee (`oklad`), begun from the card's pay when first
// opened; a period is added through the salary-change dialog and ordered with
// "Печать приказа".
SectionSpec salaryHistorySection();

}  // namespace sections

#pragma once

#include "sections/section_spec.h"

namespace sections {

// "Сведения об отпусках" (`spotpusk`): the employee's vacations, each row laid out on the
// holiday calendar as it is edited, with the remaining annual days above the grid.
SectionSpec vacationSection();

}  // namespace sections

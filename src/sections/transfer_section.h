#pragma once

#include "sections/section_spec.h"

namespace sections {

// The transfers of the employee (`perev`): a transfer is added through the transfer dialog,
// on a vacancy when "на базе вакансии" is ticked, and ordered with "Перевод (Т-5)".
SectionSpec transferSection();

}  // namespace sections

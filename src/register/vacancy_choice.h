#pragma once

#include <optional>

namespace shell {
struct Context;
}

namespace reg {

// Whether the employee is hired onto the vacancy or transferred to it: the hint says so.
enum class VacancyFor { Hire, Transfer };

// Runs the vacancy picker (register/vacancy_picker.h): the record number of the chosen
// vacancy (also put in `nomrec`), or nothing when the user closed it without a choice.
// The routines that hire onto a vacancy ask through this, and hold no form themselves.
std::optional<int> pickVacancy(shell::Context& ctx, VacancyFor purpose = VacancyFor::Hire);

}  // namespace reg

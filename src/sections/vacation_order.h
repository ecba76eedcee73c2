#pragma once

namespace sections {

class SectionForm;

// "Отпуск (Т-6)": registers and prints the vacation order of the form's current row.
void printVacationOrder(SectionForm& form);

}  // namespace sections

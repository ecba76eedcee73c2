#pragma once

namespace sections {

class SectionForm;

// "Отпуск (Т-6)" of the vacations form: the order granting the vacation of the grid's
// current row — numbered and entered in the orders journal when the user registers it,
// then printed from the T-6 template with `pripri` 1, otherwise as the list report.
void printVacationOrder(SectionForm& form);

}  // namespace sections

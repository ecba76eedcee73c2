#pragma once

#include "staff/directory_rows.h"

namespace card {

class CardSession;

// "Падежи" of the card's department or position: the case forms are kept in the
// directory row of that name, where the user corrects them; the corrected forms are then
// put into the employee's row too (only the forms that changed are written), where the
// documents read them. A name the directory does not hold is refused with a message.
void editEmployeeDirectoryCases(CardSession& session, staff::DirectoryKind kind);

}  // namespace card

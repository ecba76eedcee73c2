#pragma once

namespace card {

class CardSession;

// Declines the card's employee's full name into `rpad`, `dpad`, `vpadeg`, `tpadeg` and
// `predfio` and writes the columns whose text changed (the register's routine, so that
// the card and the register's grid decline alike). The card runs it after a name part or
// the sex was changed, never on a leave that changed nothing, so the forms corrected in
// "Падежи" stand. No box of the card shows those columns: the card needs no refresh.
// False when the server refused a write (reported).
bool redeclineFullName(CardSession& session);

}  // namespace card

#pragma once

namespace shell {
struct Context;
}

namespace card {

// Opens the view card (`editCard` false) or the edit card on the employee at `nomrec` of
// `vade`, modal; the caller has loaded the card block. The large layout is chosen by the
// screen height, as the register's.
void openCard(shell::Context& ctx, bool editCard);

}  // namespace card

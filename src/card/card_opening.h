#pragma once

#include "shell/form_variant.h"

namespace shell {
struct Context;
}

namespace card {

// Opens the view card (`editCard` false) or the edit card on the employee at `nomrec` of
// `vade`, modal, laid out for the opener's screen variant (the large layout from 768
// pixels of screen height); the caller has loaded the card block.
void openCard(shell::Context& ctx, bool editCard, shell::FormVariant variant = shell::FormVariant::Plain);

}  // namespace card

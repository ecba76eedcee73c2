#pragma once

#include "shell/form_variant.h"

namespace shell {
struct Context;
}

namespace reg {

// Opens a card on row `recno` of `vade` as the register does: `nomrec`, `bal1` and
// `numerp8` from the row, the card block loaded on one connection, then the card. When
// the card block cannot be read the user is told why and no card opens (returns false).
// The card is laid out for `variant`, the register's.
bool openEmployeeCard(shell::Context& ctx, int recno, bool editCard,
                      shell::FormVariant variant = shell::FormVariant::Plain);

}  // namespace reg

#pragma once

#include "shell/form_variant.h"

namespace shell {

struct Context;

// Opens the card of row `recno` of `vade` (`nomrec` is set to it, `vade` stands on it)
// through the application's card hook; the caller has loaded the card's tables.
// The card is laid out for `variant`, the opener's.
void showCard(Context& ctx, int recno, bool editCard, FormVariant variant);

// How the birthday lists open a card on row `recno` of `vade`.
//
// The edit card: with `ftomnapp` 1 while it is open (the card then keeps to this
// employee), for a row with an employee number: `nomrec` and `bal1`, the journal entry
// "редактирование карточки сотрудника …" for a working row, the edit card's tables and the
// card block on one connection, the card; `vade` stands on the row again afterwards. A row
// without an employee number opens nothing. Tables that cannot be read are reported and
// no card opens on them.
void openEditCardFromList(Context& ctx, int recno, FormVariant variant);

// The view card: "Выберите сотрудника" for a row without an employee number; otherwise
// `nomrec`, `bal1`, the card block and the card.
void openViewCardFromList(Context& ctx, int recno, FormVariant variant);

}  // namespace shell

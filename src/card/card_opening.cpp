/*
 * Builds the card on the stack and runs it through the prompter, so it is destroyed on return.
 */
#include "card/card_opening.h"

#include "card/employee_card.h"
#include "shell/context.h"
#include "ui/prompter.h"

namespace card {

void openCard(shell::Context& ctx, bool editCard, shell::FormVariant variant)
{
    EmployeeCard card(ctx, editCard ? CardMode::Edit : CardMode::View, variant, ctx.mainWindow);
    ctx.prompter.exec(card);
}

}  // namespace card

#include "card/card_opening.h"

#include "shell/card_placeholder.h"
#include "shell/context.h"
#include "shell/globals.h"

namespace card {

void openCard(shell::Context& ctx, bool)
{
    shell::openCardPlaceholder(ctx, ctx.g.nomrec);
}

}  // namespace card

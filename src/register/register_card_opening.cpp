/*
 * Makes a row of `vade` current, passes its keys on through the globals and loads the card's data
 * before showing the card, stopping at the first step that fails.
 */
#include "register/register_card_opening.h"

#include "data/connection/connection.h"
#include "data/core/error_handler.h"
#include "data/rows/card_block.h"
#include "data/work/workspace.h"
#include "shell/card_opening.h"
#include "shell/context.h"
#include "shell/globals.h"

namespace reg {

bool openEmployeeCard(shell::Context& ctx, int recno, bool editCard, shell::FormVariant variant)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    if (!vade.go(recno))
        return false;
    ctx.g.nomrec = recno;
    ctx.g.bal1 = vade.integer(u"nfam");
    if (editCard)
        ctx.g.numerp8 = ctx.g.bal1;
    data::Status s;
    {
        // The inner block ends the connection's life before an error is reported or the card is
        // shown.
        data::Connection c = ctx.db.connect();
        s = data::loadCardBlock(c, ctx.ws);
    }
    if (!s) {
        ctx.errors.report(s);
        return false;
    }
    shell::showCard(ctx, recno, editCard, variant);
    return true;
}

}  // namespace reg

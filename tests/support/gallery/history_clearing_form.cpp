/*
 * Shows the history clearing form; vade and nast are loaded first, because buildPepsi1 works on
 * the same workspace before the form opens.
 */
#include "gallery.h"

#include "data/rows/loaders.h"
#include "data/work/workspace.h"
#include "shell/history_clearing.h"
#include "shell/history_clearing_form.h"

GALLERY_FORM("history_clearing_form", [](shell::Context& ctx) {
    (void)data::zapros(ctx.db, ctx.ws, u"vade");
    (void)data::zapros(ctx.db, ctx.ws, u"nast");
    shell::buildPepsi1(ctx.ws);
    return std::make_unique<shell::HistoryClearingForm>(ctx);
});

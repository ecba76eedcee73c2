/*
 * Shows the card placeholder over sample reminder data, loading vade once the samples have been
 * written.
 */
#include "gallery.h"
#include "remind_samples.h"

#include "data/loaders.h"
#include "data/workspace.h"
#include "shell/card_placeholder.h"

GALLERY_FORM("cardPlaceholder", [](shell::Context& ctx) {
    gallery::seedReminderSamples(ctx);
    (void)data::zapros(ctx.db, ctx.ws, u"vade");
    return std::make_unique<shell::CardPlaceholder>(ctx, 2);
});

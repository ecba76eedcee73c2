#include "gallery.h"
#include "remind_samples.h"

#include "data/loaders.h"
#include "data/workspace.h"
#include "shell/birthday_list.h"
#include "shell/globals.h"

namespace {

std::unique_ptr<QWidget> birthdayList(shell::Context& ctx, shell::BirthdayList::Mode mode, int height)
{
    gallery::seedReminderSamples(ctx);
    (void)data::zapros(ctx.db, ctx.ws, u"vade");
    (void)data::zapros(ctx.db, ctx.ws, u"nap");
    const int kept = ctx.g.v1;
    ctx.g.v1 = height;
    auto list = std::make_unique<shell::BirthdayList>(ctx, mode);
    ctx.g.v1 = kept;
    return list;
}

}  // namespace

GALLERY_FORM("dniro", [](shell::Context& ctx) { return birthdayList(ctx, shell::BirthdayList::Mode::Month, 700); });
GALLERY_FORM("dniro_large", [](shell::Context& ctx) { return birthdayList(ctx, shell::BirthdayList::Mode::Month, 1100); });
GALLERY_FORM("dniron", [](shell::Context& ctx) { return birthdayList(ctx, shell::BirthdayList::Mode::Coming, 700); });
GALLERY_FORM("dnironq", [](shell::Context& ctx) { return birthdayList(ctx, shell::BirthdayList::Mode::Coming, 800); });
GALLERY_FORM("dnironz", [](shell::Context& ctx) { return birthdayList(ctx, shell::BirthdayList::Mode::Coming, 1100); });

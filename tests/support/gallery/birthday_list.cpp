#include "gallery.h"
#include "remind_samples.h"

#include "data/rows/loaders.h"
#include "data/work/workspace.h"
#include "reminders/birthday_list.h"
#include "shell/globals.h"

namespace {

std::unique_ptr<QWidget> birthdayList(shell::Context& ctx, reminders::BirthdayList::Mode mode, int height)
{
    gallery::seedReminderSamples(ctx);
    (void)data::zapros(ctx.db, ctx.ws, u"vade");
    (void)data::zapros(ctx.db, ctx.ws, u"nap");
    const int kept = ctx.g.v1;
    ctx.g.v1 = height;
    auto list = std::make_unique<reminders::BirthdayList>(ctx, mode);
    ctx.g.v1 = kept;
    return list;
}

}  // namespace

GALLERY_FORM("dniro", [](shell::Context& ctx) { return birthdayList(ctx, reminders::BirthdayList::Mode::Month, 700); });
GALLERY_FORM("dniro_large", [](shell::Context& ctx) { return birthdayList(ctx, reminders::BirthdayList::Mode::Month, 1100); });
GALLERY_FORM("dniron", [](shell::Context& ctx) { return birthdayList(ctx, reminders::BirthdayList::Mode::Coming, 700); });
GALLERY_FORM("dnironq", [](shell::Context& ctx) { return birthdayList(ctx, reminders::BirthdayList::Mode::Coming, 800); });
GALLERY_FORM("dnironz", [](shell::Context& ctx) { return birthdayList(ctx, reminders::BirthdayList::Mode::Coming, 1100); });

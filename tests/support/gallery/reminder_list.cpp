#include "gallery.h"
#include "remind_samples.h"

#include "data/rows/loaders.h"
#include "data/work/workspace.h"
#include "reminders/reminder_list.h"
#include "shell/globals.h"

namespace {

// The list in the layout of the given screen height, the gallery's own height kept for
// the forms after it.
std::unique_ptr<QWidget> reminderList(shell::Context& ctx, reminders::ReminderKind kind, QStringView table, int height)
{
    gallery::seedReminderSamples(ctx);
    (void)data::zapros(ctx.db, ctx.ws, u"vade");
    (void)data::zapros(ctx.db, ctx.ws, table);
    const int kept = ctx.g.v1;
    ctx.g.v1 = height;
    const int days = kind == reminders::ReminderKind::MedicalBooks ? 14 : 30;
    auto list = std::make_unique<reminders::ReminderList>(ctx, kind, ctx.ws.table(table), ctx.ws.table(u"vade"), days);
    ctx.g.v1 = kept;
    return list;
}

}  // namespace

using reminders::ReminderKind;

GALLERY_FORM("mednap", [](shell::Context& ctx) { return reminderList(ctx, ReminderKind::MedicalBooks, u"medk", 700); });
GALLERY_FORM("mednapq", [](shell::Context& ctx) { return reminderList(ctx, ReminderKind::MedicalBooks, u"medk", 800); });
GALLERY_FORM("mednapz", [](shell::Context& ctx) { return reminderList(ctx, ReminderKind::MedicalBooks, u"medk", 1100); });
GALLERY_FORM("opsob", [](shell::Context& ctx) { return reminderList(ctx, ReminderKind::Events, u"sobit", 700); });
GALLERY_FORM("pasnap", [](shell::Context& ctx) { return reminderList(ctx, ReminderKind::Passports, u"vade", 700); });
GALLERY_FORM("medobnap_empty", [](shell::Context& ctx) {
    return reminderList(ctx, reminders::ReminderKind::MedicalExaminations, u"medob", 700);
});

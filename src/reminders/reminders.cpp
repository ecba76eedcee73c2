/*
 * Runs the reminder checks at start-up and opens a single list on demand. Apart from birthdays on
 * demand, which have a form of their own, both paths use loadKind to read the settings, the
 * employees and, for section kinds, the section. A start-up check loads into the shared workspace
 * and stops early when it is switched off or nothing is due; the on-demand path loads into its own
 * workspace and goes straight to the list. Both put the kind's days into the shared nnp before a
 * list opens.
 */
#include "reminders/reminders.h"

#include "data/connection/connection.h"
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/work/workspace.h"
#include "reminders/birthday_list.h"
#include "reminders/reminder_list.h"
#include "reminders/reminder_rule.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QSet>

namespace reminders {

namespace {

// Loads what a list of the kind needs into `ws` on one connection: the settings row, the
// employees and the section. `days` receives the kind's days, `on` its switch; with the
// switch off and `stopWhenOff`, nothing is loaded beyond the settings.
data::Status loadKind(shell::Context& ctx, data::Workspace& ws, const ReminderKindInfo& kind, bool stopWhenOff, bool& on,
                      int& days)
{
    data::Connection c = ctx.db.connect();
    if (data::Status s = data::zapros0h(c, ws, kind.settingsTable); !s)
        return s;
    data::WorkTable& settings = ws.table(kind.settingsTable);
    // 0 stands for an empty settings table: the switch then counts as off and the days as 0.
    const int row = settings.view().empty() ? 0 : settings.view().front();
    on = row && settings.valueAt(row, kind.switchField).toBool();
    days = row ? static_cast<int>(settings.valueAt(row, kind.daysField).toLongLong()) : 0;
    if (!on && stopWhenOff)
        return {};
    if (data::Status s = data::zapros0h(c, ws, u"vade"); !s)
        return s;
    if (kind.source == ReminderSource::SectionRecord) {
        // napos is shared state: it is 0 just for this load and goes back to 1 before the status
        // is returned, so a load that returns an error resets it too.
        ctx.g.napos = 0;
        data::Status s = data::zapros0h(c, ws, kind.table);
        ctx.g.napos = 1;
        return s;
    }
    return {};
}

void runCheck(shell::Context& ctx, const ReminderKindInfo& kind, QSet<QString>& reported)
{
    bool on = false;
    int days = 0;
    if (data::Status s = loadKind(ctx, ctx.ws, kind, true, on, days); !s) {
        // The same fault would be told fourteen times over.
        if (!reported.contains(s.message())) {
            reported.insert(s.message());
            ctx.errors.report(s);
        }
        return;
    }
    if (!on)
        return;
    ctx.g.nnp = days;
    ReminderScope scope;
    scope.basaooo = ctx.g.basaooo;
    scope.upravl = ctx.g.upravl;
    scope.days = days;
    scope.today = QDate::currentDate();
    if (kind.source == ReminderSource::SectionRecord)
        scope.employeeIsOurs = employeeOrganisations(ctx.ws.table(u"vade"), scope.upravl);
    data::WorkTable& examined = ctx.ws.table(kind.table);
    const int first = firstDueRecord(kind, examined, scope);
    if (!first)
        return;
    // examined belongs to the shared workspace, so this moves the position that other code using
    // the table sees.
    examined.go(first);
    if (kind.kind == ReminderKind::Birthdays) {
        BirthdayList list(ctx, BirthdayList::Mode::Coming, ctx.mainWindow);
        ctx.prompter.exec(list);
    } else {
        ReminderList list(ctx, kind.kind, examined, ctx.ws.table(u"vade"), days, ctx.mainWindow);
        ctx.prompter.exec(list);
    }
}

}  // namespace

std::unique_ptr<ui::StandingNotice> showPrmnap(shell::Context& ctx)
{
    return ctx.prompter.notice(QStringLiteral("Проверка напоминаний…"));
}

void runStartupReminders(shell::Context& ctx)
{
    const QString level = ctx.g.lev.trimmed();
    if (level != QLatin1String("1") && level != QLatin1String("3"))
        return;
    // One set serves all the checks, so a message that a later kind repeats is reported once,
    // while a different message is still reported.
    QSet<QString> reported;
    for (const ReminderKindInfo& kind : reminderKinds()) {
        data::guarded(ctx.errors, kind.caption.toString(), [&] { runCheck(ctx, kind, reported); });
        ctx.cleanUp();
    }
}

void showReminders(shell::Context& ctx, ReminderKind kind)
{
    if (kind == ReminderKind::Birthdays) {
        openBirthdayMonthList(ctx);
        return;
    }
    const ReminderKindInfo& info = reminderKind(kind);
    data::Workspace own;
    // Filled by loadKind but not consulted here: passing false for stopWhenOff makes it read the
    // tables whatever the switch says.
    bool on = false;
    int days = 0;
    if (data::Status s = loadKind(ctx, own, info, false, on, days); !s) {
        ctx.errors.report(s);
        return;
    }
    ctx.g.nnp = days;
    ReminderList list(ctx, kind, own.table(info.table), own.table(u"vade"), days, ctx.mainWindow);
    ctx.prompter.exec(list);
}

}  // namespace reminders

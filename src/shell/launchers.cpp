/*
 * Ties the menu entries to the functions that open the program's windows and starts the employee
 * register for a level. The menu's callbacks hold a pointer to the context and do their work only
 * when called; entries that depend on a hook are filled only if that hook is set. The register has
 * a single way in, shared by the menu and the level launcher.
 */
#include "shell/launchers.h"

#include "shell/backup.h"
#include "shell/context.h"
#include "shell/database_restore.h"
#include "shell/exit_program.h"
#include "shell/globals.h"
#include "shell/history_clearing_form.h"
#include "shell/journal_viewer_form.h"
#include "shell/organisation_choice_form.h"
#include "shell/organisations_form.h"
#include "shell/reindex_form.h"
#include "shell/settings_form.h"
#include "shell/splash_form.h"
#include "shell/text_window.h"
#include "shell/users_form.h"

namespace shell {

void openRegister(Context& ctx)
{
    // The modes are reset on each opening, so a filter or sort order left from the previous use
    // does not carry over.
    ctx.g.sotsoh = RegisterFilter::All;
    ctx.g.sotsor = RegisterSort::BySurname;
    ctx.g.pukk = 1;
    ctx.cleanUp();
    if (ctx.hooks.openRegister)
        ctx.hooks.openRegister(ctx);
}

void runLauncher(Context& ctx, const QString& level)
{
    // A level other than 1 to 4, an empty one included, opens nothing.
    if (level == QLatin1String("1") || level == QLatin1String("2") || level == QLatin1String("3")
        || level == QLatin1String("4"))
        openRegister(ctx);
}

MenuPrograms menuPrograms(Context& ctx)
{
    // The lambdas copy this pointer, so the context must outlive the returned `MenuPrograms`.
    Context* c = &ctx;
    MenuPrograms p;
    p.prompter = &ctx.prompter;
    p.so = [c] { openRegister(*c); };
    p.chb1 = [c] { chooseOrganisation(*c); };
    p.chb = [c] { openOrganisationsForm(*c); };
    // Hooks are tested when the menu's programs are collected: one set afterwards gets no entry
    // until this function is called again.
    if (ctx.hooks.openMailing)
        p.rassil = [c] { c->hooks.openMailing(*c); };
    if (ctx.hooks.openMailArchive)
        p.arras = [c] { c->hooks.openMailArchive(*c); };
    p.nast = [c] { openSettingsForm(*c); };
    p.chl = [c] { openUsersForm(*c); };
    p.sysl = [c] { openJournalViewer(*c); };
    p.za00 = [c] { restoreFromArchive(*c); };
    p.arh0 = [c] { runBackup(*c); };
    if (ctx.hooks.crossSearch)
        p.find = [c] { c->hooks.crossSearch(*c); };
    if (ctx.hooks.workbookImport)
        p.ex = [c] { c->hooks.workbookImport(*c); };
    p.rein = [c] { openReindexForm(*c); };
    p.och = [c] { openHistoryClearing(*c); };
    p.pom = [c] { showHelp(*c); };
    p.li = [c] { showLicence(*c); };
    p.zast = [c] { showSplash(*c); };
    p.exit = [c] { exitProgram(*c); };
    // Each reminder callback carries its own copy of its index, counted from 0.
    if (ctx.hooks.showReminders)
        for (size_t i = 0; i < p.reminders.size(); ++i)
            p.reminders[i] = [c, entry = static_cast<int>(i)] { c->hooks.showReminders(*c, entry); };
    return p;
}

}  // namespace shell

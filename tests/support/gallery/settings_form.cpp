/*
 * Registers one gallery entry for each settings page it names; the entries build the same form and
 * differ only in the tab index passed to settingsPage.
 */
#include "gallery.h"

#include "shell/settings_form.h"

#include <QTabWidget>

namespace {

std::unique_ptr<QWidget> settingsPage(shell::Context& ctx, int page)
{
    auto form = std::make_unique<shell::SettingsForm>(ctx);
    // The tabs are found by object name and chosen by position, so reordering the form's pages
    // changes what each entry below shows.
    form->findChild<QTabWidget*>(QStringLiteral("pages"))->setCurrentIndex(page);
    return form;
}

}  // namespace

GALLERY_FORM("nast_documents", [](shell::Context& ctx) { return settingsPage(ctx, 0); });
GALLERY_FORM("nast_journal", [](shell::Context& ctx) { return settingsPage(ctx, 1); });
GALLERY_FORM("nast_service", [](shell::Context& ctx) { return settingsPage(ctx, 2); });
GALLERY_FORM("nast_numbering", [](shell::Context& ctx) { return settingsPage(ctx, 3); });
GALLERY_FORM("nast_colours", [](shell::Context& ctx) { return settingsPage(ctx, 4); });
GALLERY_FORM("nast_mail", [](shell::Context& ctx) { return settingsPage(ctx, 5); });
GALLERY_FORM("nast_address", [](shell::Context& ctx) { return settingsPage(ctx, 6); });
GALLERY_FORM("nast_reminders", [](shell::Context& ctx) { return settingsPage(ctx, 7); });

/*
 * Shows the organisations form on each of four tabs, and the form for choosing an organisation.
 * Both start by adding the sample organisations, so their pictures share the same rows.
 */
#include "gallery.h"
#include "sample_organisations.h"

#include "shell/organisation_choice_form.h"
#include "shell/organisations.h"
#include "shell/organisations_form.h"

#include "data/rows/loaders.h"
#include "data/work/workspace.h"
#include "shell/globals.h"

#include <QTabWidget>

namespace {

std::unique_ptr<QWidget> organisationsPage(shell::Context& ctx, int page)
{
    gallery::addSampleOrganisations(ctx);
    ctx.g.basaooo = 1;
    auto form = std::make_unique<shell::OrganisationsForm>(ctx);
    // The tabs are found by object name and used unchecked, so the form must keep a QTabWidget
    // called pages; the index counts from 0.
    form->findChild<QTabWidget*>(QStringLiteral("pages"))->setCurrentIndex(page);
    return form;
}

// The choice reads the organisations from a working table that must outlive it.
std::unique_ptr<QWidget> choice(shell::Context& ctx)
{
    gallery::addSampleOrganisations(ctx);
    // Static, so the table is still there after this function returns. Each call loads chbas into
    // it again, which brings in the current rows.
    static data::Workspace own;
    (void)data::zapros(ctx.db, own, u"chbas");
    const data::WorkTable& chbas = own.table(u"chbas");
    return std::make_unique<shell::OrganisationChoiceForm>(chbas, shell::organisationsByNumber(chbas), 1);
}

}  // namespace

// The four names stand for pages 0 to 3 and must follow the order of the tabs.
GALLERY_FORM("chb", [](shell::Context& ctx) { return organisationsPage(ctx, 0); });
GALLERY_FORM("chb_bank", [](shell::Context& ctx) { return organisationsPage(ctx, 1); });
GALLERY_FORM("chb_head", [](shell::Context& ctx) { return organisationsPage(ctx, 2); });
GALLERY_FORM("chb_numbering", [](shell::Context& ctx) { return organisationsPage(ctx, 3); });
GALLERY_FORM("chb1", choice);

/*
 * Opens the employee card on a seeded woman, once for each combination of mode, size and tab page
 * that is registered below. Each maker goes through cardOnPage, which seeds the data, builds the
 * card and then turns to the page. Seeding writes her rows to the database if they are missing,
 * loads the card's tables into ctx.ws and leaves both the vade record and the global record number
 * on her. The card is built after that, since it receives nothing but the context, the mode and
 * the variant.
 */
#include "gallery.h"

#include "card/employee_card.h"
#include "data/connection/connection.h"
#include "data/rows/card_block.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "register/creation_template.h"
#include "shell/globals.h"
#include "staff/employee_record.h"

#include <QTabWidget>

namespace {

// A woman of the personnel office with a full card, two family rows and a sick-leave
// certificate; the card opens on her with the section counts on.
void seedEmployee(shell::Context& ctx)
{
    // The globals are set on each call, even when her rows exist, because they live in the context
    // and not in the database.
    ctx.g.upravl = QStringLiteral("1");
    ctx.g.basaooo = 1;
    ctx.g.basaooo1 = QStringLiteral("ООО «Ромашка»");
    ctx.g.ccc98 = shell::windowsRgb(255, 250, 215);  // what a new database starts with
    ctx.g.loklok = 1;
    gallery::useSamplesOffice(ctx);
    // Used twice: to see whether she is already stored, and at the end to move to her record.
    const auto isHers = [](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toLongLong() == 902; };
    data::Database& db = ctx.db;
    (void)data::zapros(db, ctx.ws, u"vade");
    // Other gallery forms share the database: she is written once.
    if (!ctx.ws.table(u"vade").locate(isHers)) {
        // The template fills the common columns from ctx.g; the assignments below replace or add
        // what is particular to her.
        data::FieldValues row = reg::creationTemplate(ctx.g, reg::RowKind::Employee, 902, 902, QStringLiteral("47"));
        row[QStringLiteral("family")] = QStringLiteral("Кузнецова");
        row[QStringLiteral("name")] = QStringLiteral("Марина");
        row[QStringLiteral("name1")] = QStringLiteral("Александровна");
        row[QStringLiteral("dfam")] = QStringLiteral("Смирнова");
        row[QStringLiteral("pol")] = QStringLiteral("жен");
        row[QStringLiteral("spod")] = QStringLiteral("Отдел кадров");
        row[QStringLiteral("doltru")] = QStringLiteral("Инспектор по кадрам");
        row[QStringLiteral("drosh")] = QDate(1986, 9, 14);
        row[QStringLiteral("mrosh")] = QStringLiteral("г. Тверь");
        row[QStringLiteral("dattru")] = QDate(2017, 2, 6);
        row[QStringLiteral("okl")] = 48500.0;
        (void)data::insertRow(db, data::declaredTable(u"vade"), row);
        // The family and sick-leave rows carry her number, 902, in nn. They are written together
        // with her main row, so a repeated call does not add more of them.
        for (int i = 0; i < 2; ++i)
            (void)data::insertRow(db, data::declaredTable(u"semja"), {{QStringLiteral("nn"), 902}});
        (void)data::insertRow(db, data::declaredTable(u"bol"), {{QStringLiteral("nn"), 902}});
        (void)data::zapros(db, ctx.ws, u"vade");
    }
    {
        // The block limits the connection's life to the loading of the card's tables.
        data::Connection c = db.connect();
        (void)data::loadCardBlock(c, ctx.ws);
    }
    // Looked up again after the reload and the block load, so the steps below work on the table as
    // it now stands.
    data::WorkTable& vade = ctx.ws.table(u"vade");
    // A filter left by another form could keep her row from being found, so it is dropped before
    // the search.
    vade.clearFilter();
    vade.locate(isHers);
    // Must follow the locate: this number tells the card whose record to show.
    ctx.g.nomrec = vade.recno();
}

// Pages count from 0, so the picture named with p2 asks for page 1. The variant defaults to the
// plain card.
std::unique_ptr<QWidget> cardOnPage(shell::Context& ctx, card::CardMode mode, int page,
                                    shell::FormVariant variant = shell::FormVariant::Plain)
{
    seedEmployee(ctx);
    auto card = std::make_unique<card::EmployeeCard>(ctx, mode, variant);
    // The tabs are found by object name. If there is no such widget, the card is still returned,
    // on whatever page it opened with.
    if (auto* pages = card->findChild<QTabWidget*>(QStringLiteral("Pageframe1")))
        pages->setCurrentIndex(page);
    return card;
}

// The same path with variant Q, so the large and the plain cards show identical data.
std::unique_ptr<QWidget> largeCardOnPage(shell::Context& ctx, card::CardMode mode, int page)
{
    return cardOnPage(ctx, mode, page, shell::FormVariant::Q);
}

}  // namespace

// Names without a 1 after kartso open the card in View mode, page by page.
GALLERY_FORM("kartso", [](shell::Context& ctx) { return cardOnPage(ctx, card::CardMode::View, 0); });
GALLERY_FORM("kartso-p2", [](shell::Context& ctx) { return cardOnPage(ctx, card::CardMode::View, 1); });
GALLERY_FORM("kartso-p3", [](shell::Context& ctx) { return cardOnPage(ctx, card::CardMode::View, 2); });
GALLERY_FORM("kartso-p4", [](shell::Context& ctx) { return cardOnPage(ctx, card::CardMode::View, 3); });
// The 1 in kartso1 marks the Edit mode of the same four pages.
GALLERY_FORM("kartso1", [](shell::Context& ctx) { return cardOnPage(ctx, card::CardMode::Edit, 0); });
GALLERY_FORM("kartso1-p2", [](shell::Context& ctx) { return cardOnPage(ctx, card::CardMode::Edit, 1); });
GALLERY_FORM("kartso1-p3", [](shell::Context& ctx) { return cardOnPage(ctx, card::CardMode::Edit, 2); });
GALLERY_FORM("kartso1-p4", [](shell::Context& ctx) { return cardOnPage(ctx, card::CardMode::Edit, 3); });
// The large cards, on every screen from 768 pixels high.
GALLERY_FORM("kartsoq", [](shell::Context& ctx) { return largeCardOnPage(ctx, card::CardMode::View, 0); });
GALLERY_FORM("kartsoq-p2", [](shell::Context& ctx) { return largeCardOnPage(ctx, card::CardMode::View, 1); });
GALLERY_FORM("kartsoq-p3", [](shell::Context& ctx) { return largeCardOnPage(ctx, card::CardMode::View, 2); });
GALLERY_FORM("kartsoq-p4", [](shell::Context& ctx) { return largeCardOnPage(ctx, card::CardMode::View, 3); });
// The large card in Edit mode; with these four, each of the two modes has four pages in both
// sizes.
GALLERY_FORM("kartso1q", [](shell::Context& ctx) { return largeCardOnPage(ctx, card::CardMode::Edit, 0); });
GALLERY_FORM("kartso1q-p2", [](shell::Context& ctx) { return largeCardOnPage(ctx, card::CardMode::Edit, 1); });
GALLERY_FORM("kartso1q-p3", [](shell::Context& ctx) { return largeCardOnPage(ctx, card::CardMode::Edit, 2); });
GALLERY_FORM("kartso1q-p4", [](shell::Context& ctx) { return largeCardOnPage(ctx, card::CardMode::Edit, 3); });

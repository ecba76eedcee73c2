/*
 * Shows pages 3 and 4 of the employee card, each alone in a dialog, in Edit and in View mode.
 * PageAlone makes a context of its own that shares the gallery's globals, database, prompter and
 * error handler but points to a private workspace. seedEngineer writes employee 934 if the
 * database lacks him, loads the private tables and sets the current row. The session is built on
 * that context next, then the page on the session, and the session is told to move, activate and
 * refresh last.
 */
#include "gallery.h"

#include "card/card_session.h"
#include "card/education_page.h"
#include "card/employment_page.h"
#include "data/connection/connection.h"
#include "data/rows/card_block.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "register/creation_template.h"
#include "shell/globals.h"
#include "staff/employee_record.h"

#include <QDialog>
#include <QVBoxLayout>

namespace {

// An engineer with two diplomas, military registration and pay with allowances.
void seedEngineer(shell::Context& ctx)
{
    // Set on every call, outside the check below, so the globals are right even when the engineer
    // is already in the database.
    ctx.g.upravl = QStringLiteral("1");
    ctx.g.basaooo = 1;
    ctx.g.loklok = 1;
    // Used twice: to see whether the engineer exists, and to find him again after the tables are
    // reloaded.
    const auto engineer = [](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toLongLong() == 934; };
    (void)data::zapros(ctx.db, ctx.ws, u"vade");
    // Makes the seeding repeatable. The workspace is new for each dialog, so vade is loaded from
    // the database just before, and a second page built on the same database finds row 934 and
    // inserts nothing.
    if (!ctx.ws.table(u"vade").locate(engineer)) {
        data::FieldValues row = reg::creationTemplate(ctx.g, reg::RowKind::Employee, 934, 934, QStringLiteral("112"));
        // The pay literals agree: 15% of 86500 is 12975, and together they make the 99475 in
        // itogo.
        const std::pair<const char*, QVariant> values[] = {
            {"family", QStringLiteral("Воробьёв")},
            {"name", QStringLiteral("Андрей")},
            {"name1", QStringLiteral("Викторович")},
            {"doltru", QStringLiteral("Ведущий инженер-конструктор")},
            {"tmrtru", QStringLiteral("ОСНОВНОЕ")},
            {"dattru", QDate(2015, 9, 1)},
            {"ndtru", QStringLiteral("ТД-118")},
            {"dztk", QDate(2015, 8, 31)},
            {"nprtru", QStringLiteral("ПК118")},
            {"dapri", QDate(2015, 8, 31)},
            {"staob", QStringLiteral("18 л. 4 м. 12 д.")},
            {"stanep", QStringLiteral("18 л. 4 м. 12 д.")},
            {"stamsm", QStringLiteral("11 л. 3 м. 25 д.")},
            {"stg2", QDate(2015, 9, 1)},
            {"okl", 86500.0},
            {"dokl", 1.0},
            {"stv", QStringLiteral("100%")},
            {"nadpro", 15.0},
            {"nadrub", 12975.0},
            {"itogo", 99475.0},
            {"tipob1", QStringLiteral("Высшее")},
            {"naobd1", QStringLiteral("Диплом специалиста")},
            {"sdip1", QStringLiteral("ВСГ")},
            {"ndip1", QStringLiteral("0412563")},
            {"namdip1", QStringLiteral("Московский государственный технический университет им. Н. Э. Баумана")},
            {"spedip1", QStringLiteral("Конструирование и технология электронных средств")},
            {"kvdip1", QStringLiteral("Инженер")},
            {"dokdip1", QDate(2007, 6, 25)},
            {"pdf3", QStringLiteral("diplom-934.pdf")},
            {"voivus", QStringLiteral("Командир мотострелкового отделения")},
            {"vus", QStringLiteral("100182")},
            {"voizv", QStringLiteral("лейтенант")},
            {"voikat", QStringLiteral("1")},
            {"voisost", QStringLiteral("офицеры")},
            {"voigod", QStringLiteral("А")},
            {"naimkomi", QStringLiteral("Военный комиссариат Бауманского района г. Москвы")},
            {"obuch", QStringLiteral("1/14")},
        };
        for (const auto& [field, value] : values)
            row[QString::fromLatin1(field)] = value;
        (void)data::insertRow(ctx.db, data::declaredTable(u"vade"), row);
        (void)data::insertRow(ctx.db, data::declaredTable(u"sotrdop"), {{QStringLiteral("nfam"), 934}});
        (void)data::updateRow(ctx.db, data::declaredTable(u"namnad"), {},
                              {{QStringLiteral("nam1"), QStringLiteral("Надбавка за секретность")}});
        // Three employment rows tied to the engineer by nn. They are inside the check, so building
        // more pages does not add further ones.
        for (int i = 0; i < 3; ++i)
            (void)data::insertRow(ctx.db, data::declaredTable(u"trud"), {{QStringLiteral("nn"), 934}});
    }
    // vade is loaded again because a row inserted above is not yet in the work table read at the
    // start.
    for (const char16_t* table : {u"vade", u"sotrdop", u"namnad", u"dop2"})
        (void)data::zapros(ctx.db, ctx.ws, table);
    data::Connection c = ctx.db.connect();
    (void)data::loadCardBlock(c, ctx.ws);
    // The cursor is set after all the loading, so the record number read from it belongs to the
    // tables the session will use.
    data::WorkTable& vade = ctx.ws.table(u"vade");
    vade.locate(engineer);
    ctx.g.nomrec = vade.recno();
    // numerp8 takes the employee's key, while nomrec takes his position in the loaded table.
    ctx.g.numerp8 = 934;
    ctx.ws.table(u"sotrdop").locate([](const data::WorkTable& s, int r) { return s.valueAt(r, u"nfam").toLongLong() == 934; });
}

// A page alone in a dialog, holding the session it is built on and working tables of its
// own, so the gallery's other cards find theirs as they left them.
class PageAlone final : public QDialog {
public:
    // Members are initialised in the order they are declared: ws_, then ctx_ that refers to it,
    // then session_. The comma expression runs seedEngineer before the session's constructor;
    // moved to the constructor body, the seeding would come after the session was built on empty
    // tables.
    PageAlone(shell::Context& ctx, card::CardMode mode, int page)
        : ctx_{ctx.g, ctx.db, ws_, ctx.prompter, ctx.errors, nullptr, {}}, session_((seedEngineer(ctx_), ctx_), mode)
    {
        session_.setWindow(this);
        auto* layout = new QVBoxLayout(this);
        // Any number other than 3 gives the employment page.
        if (page == 3)
            layout->addWidget(new card::EducationPage(session_, this));
        else
            layout->addWidget(new card::EmploymentPage(session_, this));
        // These calls come after the page has been created on the session and placed in the
        // layout.
        session_.moved();
        session_.activated();
        session_.refresh();
        setWindowTitle(QStringLiteral("Страница %1").arg(page));
        // The width a page has in the card of the normal layout.
        resize(1000, sizeHint().height());
    }
    // The page goes before the session it was built on.
    ~PageAlone() override { qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly)); }

private:
    // Keep this order of members. They are destroyed in reverse, so the session goes before the
    // context and the workspace it works on.
    data::Workspace ws_;
    shell::Context ctx_;
    card::CardSession session_;
};

std::unique_ptr<QWidget> pageAlone(shell::Context& ctx, card::CardMode mode, int page)
{
    return std::make_unique<PageAlone>(ctx, mode, page);
}

}  // namespace

// The "kartso1" keys show the pages in Edit mode, the "kartso" keys the same pages in View mode.
GALLERY_FORM("kartso1-page3", [](shell::Context& ctx) { return pageAlone(ctx, card::CardMode::Edit, 3); });
GALLERY_FORM("kartso1-page4", [](shell::Context& ctx) { return pageAlone(ctx, card::CardMode::Edit, 4); });
GALLERY_FORM("kartso-page3", [](shell::Context& ctx) { return pageAlone(ctx, card::CardMode::View, 3); });
GALLERY_FORM("kartso-page4", [](shell::Context& ctx) { return pageAlone(ctx, card::CardMode::View, 4); });

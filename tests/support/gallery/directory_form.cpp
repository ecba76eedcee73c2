/*
 * Shows the directory forms for departments, positions and vacation types, the case forms of one
 * entry, and the question asked on renaming. Sample entries are written to the database before a
 * form is built on it, and a check for existing rows keeps them from being added twice. Keys come
 * from the directories' counters, not from fixed numbers. The rename questions take two names and
 * touch no data.
 */
#include "gallery.h"

#include "data/rows/counter.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "register/case_forms_form.h"
#include "register/directory_form.h"
#include "register/rename_question.h"
#include "staff/phrase_declension.h"

namespace {

// A few departments and positions as an HR office keeps them, added once; the case forms
// of the first of each are filled, the others are left for the guess.
void addSampleDirectories(shell::Context& ctx)
{
    // The check loads into a workspace of its own, so the tables in ctx.ws and their cursors are
    // left alone.
    data::Workspace own;
    // Both directories are filled together, so spstpod alone is checked: a single row in it also
    // skips the positions. A failed load stops here too, as it would say nothing about whether
    // rows exist.
    if (!data::zapros(ctx.db, own, u"spstpod").ok() || own.table(u"spstpod").recordCount() > 0)
        return;
    const struct {
        const char* table;
        const char16_t* code;
        const char16_t* name;
        staff::Animacy animacy;
    } rows[] = {
        {"spstpod", u"01", u"Администрация", staff::Animacy::Inanimate},
        {"spstpod", u"02", u"Бухгалтерия", staff::Animacy::Inanimate},
        {"spstpod", u"03", u"Отдел кадров", staff::Animacy::Inanimate},
        {"spstpod", u"04", u"Планово-экономический отдел", staff::Animacy::Inanimate},
        {"spstpod", u"05", u"Служба охраны труда", staff::Animacy::Inanimate},
        {"spstpod", u"06", u"Склад", staff::Animacy::Inanimate},
        {"spdoll", u"101", u"Генеральный директор", staff::Animacy::Animate},
        {"spdoll", u"102", u"Главный бухгалтер", staff::Animacy::Animate},
        {"spdoll", u"103", u"Инженер-программист", staff::Animacy::Animate},
        {"spdoll", u"104", u"Менеджер по продажам", staff::Animacy::Animate},
        {"spdoll", u"105", u"Специалист по кадрам", staff::Animacy::Animate},
        {"spdoll", u"106", u"Водитель", staff::Animacy::Animate},
        {"spdoll", u"107", u"Заведующий складом", staff::Animacy::Animate},
    };
    // Counts the rows across both directories; it does not restart at the positions.
    int made = 0;
    for (const auto& r : rows) {
        const QString name = QString::fromUtf16(r.name);
        // Keyed through the directory's counter, as «Добавить пункт» keys its rows: an entry
        // added on the form then takes the next key, not one of these.
        const data::Result<qint64> key =
            data::drawNumber(ctx.db, QString::fromLatin1(data::findTable(QString::fromLatin1(r.table))->counter));
        // Without a key the seeding ends, and the rows inserted so far stay.
        if (!key)
            return;
        data::FieldValues values{{QStringLiteral("nono"), key.value},
                                 {QStringLiteral("nn"), QString::fromUtf16(r.code)},
                                 {QStringLiteral("nam"), name}};
        // Every third row goes without case forms: the 3rd, 6th, 9th and 12th, which are codes 03,
        // 06, 103 and 106. The other nine get the guessed forms stored.
        if (++made % 3 != 0) {
            // Animacy matters in Russian because the accusative of masculine nouns follows the
            // genitive for people and the nominative for things.
            const staff::CaseForms f = staff::guessCaseForms(name, r.animacy);
            values[QStringLiteral("rodit")] = f.genitive;
            values[QStringLiteral("dat")] = f.dative;
            values[QStringLiteral("vinit")] = f.accusative;
            values[QStringLiteral("tvorit")] = f.instrumental;
            values[QStringLiteral("predl")] = f.prepositional;
        }
        (void)data::insertRow(ctx.db, *data::findTable(QString::fromLatin1(r.table)), values);
    }
}

// Adds the samples before creating the form, so that the form opens on a filled directory.
std::unique_ptr<QWidget> directory(shell::Context& ctx, staff::DirectoryKind kind, reg::DirectoryMode mode)
{
    addSampleDirectories(ctx);
    return std::make_unique<reg::DirectoryForm>(ctx, kind, mode);
}

std::unique_ptr<QWidget> caseForms(shell::Context& ctx, staff::DirectoryKind kind, const QString& name)
{
    // The order matters: write the samples, load the directory into ctx.ws, then search the loaded
    // table for the name.
    addSampleDirectories(ctx);
    (void)staff::loadDirectory(ctx.db, ctx.ws, kind);
    data::WorkTable& rows = ctx.ws.table(staff::directoryTraits(kind).table);
    rows.locate([&name](const data::WorkTable& t, int r) { return t.valueAt(r, u"nam").toString() == name; });
    // If no entry has that name, locate leaves the table at its end, and record 1 is used instead.
    return std::make_unique<reg::CaseFormsForm>(ctx, kind, rows.eof() ? 1 : rows.recno());
}

}  // namespace

GALLERY_FORM("spstpod", [](shell::Context& ctx) {
    return directory(ctx, staff::DirectoryKind::Departments, reg::DirectoryMode::Apply);
});
GALLERY_FORM("spdoll", [](shell::Context& ctx) {
    return directory(ctx, staff::DirectoryKind::Positions, reg::DirectoryMode::Apply);
});
// Same directory as "spdoll", opened in Pick mode.
GALLERY_FORM("spdoll1", [](shell::Context& ctx) {
    return directory(ctx, staff::DirectoryKind::Positions, reg::DirectoryMode::Pick);
});
// The vacation types an HR office keeps, the unpaid ones marked.
GALLERY_FORM("vidott", [](shell::Context& ctx) {
    // As with the other samples, the check uses a separate workspace, and rows are added only if
    // the load succeeded and the table is empty.
    data::Workspace own;
    if (data::zapros(ctx.db, own, u"vidot").ok() && own.table(u"vidot").recordCount() == 0) {
        // The ordinal in nn1 is separate from the key: it runs from 1 to 7 in list order, whatever
        // numbers the counter gives for nono.
        qint64 ordinal = 0;
        for (const auto& [text, unpaid] : std::vector<std::pair<const char16_t*, bool>>{
                 {u"Ежегодный оплачиваемый", false}, {u"Дополнительный за ненормированный рабочий день", false},
                 {u"Учебный", false}, {u"По уходу за ребенком до 3 лет", false}, {u"По беременности и родам", false},
                 {u"Без сохранения заработной платы", true}, {u"Административный", true}}) {
            const data::Result<qint64> key = data::drawNumber(ctx.db, QStringLiteral("lnvidot"));
            // Leaves just the loop, so the form is still shown, with the types added up to then.
            if (!key)
                break;
            (void)data::insertRow(ctx.db, *data::findTable(u"vidot"),
                                  {{QStringLiteral("nono"), key.value}, {QStringLiteral("nn1"), ++ordinal},
                                   {QStringLiteral("vidotp"), QString::fromUtf16(text)},
                                   {QStringLiteral("neop"), unpaid}});
        }
    }
    return std::make_unique<reg::DirectoryForm>(ctx, staff::DirectoryKind::VacationTypes, reg::DirectoryMode::Pick);
});
// The name must match a sample entry exactly. This one is the fourth row added, so its case forms
// are filled.
GALLERY_FORM("padegotdel", [](shell::Context& ctx) {
    return caseForms(ctx, staff::DirectoryKind::Departments, QStringLiteral("Планово-экономический отдел"));
});
// The eighth row added, also one with its case forms filled.
GALLERY_FORM("padegdolsh", [](shell::Context& ctx) {
    return caseForms(ctx, staff::DirectoryKind::Positions, QStringLiteral("Главный бухгалтер"));
});
GALLERY_FORM("voprosotdel", [](shell::Context&) {
    return std::make_unique<reg::RenameQuestion>(staff::DirectoryKind::Departments, QStringLiteral("Отдел кадров"),
                                                 QStringLiteral("Служба персонала"));
});
GALLERY_FORM("voprosdol", [](shell::Context&) {
    return std::make_unique<reg::RenameQuestion>(staff::DirectoryKind::Positions, QStringLiteral("Главный бухгалтер"),
                                                 QStringLiteral("Финансовый директор"));
});

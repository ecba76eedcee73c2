/*
 * Registers two pictures: the dismissal form for a seeded employee and the picker of dismissal
 * grounds. The first goes through seedEmployee, which sets the globals, writes the rows to the
 * database, loads them into the working tables and hands back the record number the form opens on.
 * The second needs no rows, since its entries come from the staff module's own list.
 */
#include "gallery.h"

#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "register/creation_template.h"
#include "register/dismissal_form.h"
#include "shell/dismissal_ground_pick.h"
#include "shell/globals.h"
#include "staff/employee_record.h"

namespace {

// One employee of the organisation, with the order series К-15/у and automatic numbering.
int seedEmployee(shell::Context& ctx)
{
    ctx.g.upravl = QStringLiteral("1");
    // The same number as the chbas row that gets the order prefixes below; change both together.
    ctx.g.basaooo = 1;
    ctx.g.basaooo1 = QStringLiteral("ООО «Ромашка»");
    ctx.g.avtoprik = true;
    ctx.g.ccc98 = shell::windowsRgb(255, 255, 210);
    // The template takes its values from ctx.g, so the globals are set first; the fields below
    // then override it for this person.
    data::FieldValues row = reg::creationTemplate(ctx.g, reg::RowKind::Employee, 901, 901, QStringLiteral("31"));
    row[QStringLiteral("family")] = QStringLiteral("Дмитриев");
    row[QStringLiteral("name")] = QStringLiteral("Сергей");
    row[QStringLiteral("name1")] = QStringLiteral("Петрович");
    row[QStringLiteral("spod")] = QStringLiteral("Склад");
    row[QStringLiteral("doltru")] = QStringLiteral("Кладовщик");
    row[QStringLiteral("dattru")] = QDate(2018, 4, 23);
    row[QStringLiteral("osuvol")] = QStringLiteral(
        "Трудовой договор расторгнут по инициативе работника, пункт 3 части первой статьи 77 Трудового кодекса "
        "Российской Федерации");
    (void)data::insertRow(ctx.db, *data::findTable(u"vade"), row);
    (void)data::updateRow(ctx.db, *data::findTable(u"chbas"), 1,
                          {{QStringLiteral("nompri"), 15}, {QStringLiteral("prefpri1"), QStringLiteral("К-")},
                           {QStringLiteral("prefpri2"), QStringLiteral("/у")}});
    (void)data::zapros(ctx.db, ctx.ws, u"vade");
    (void)data::zapros(ctx.db, ctx.ws, u"chbas");
    // The record number exists only in the loaded table, so it is looked up by nono after the
    // insert and the load.
    data::WorkTable& vade = ctx.ws.table(u"vade");
    vade.locate([](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toLongLong() == 901; });
    return vade.recno();
}

}  // namespace

GALLERY_FORM("vvspso", [](shell::Context& ctx) {
    const int recno = seedEmployee(ctx);
    return std::make_unique<reg::DismissalForm>(ctx, recno);
});
GALLERY_FORM("spovl", [](shell::Context&) {
    const ui::ValuePicker picker = shell::dismissalGroundPicker();
    std::vector<ui::PickerEntry> entries;
    // The first value of an entry becomes the picker's value and the rest its note: A, B, C gives
    // A with the note "B, C".
    for (const staff::ValueEntry& entry : staff::dismissalGroundEntries())
        entries.push_back({entry.value(0), entry.mid(1).join(QStringLiteral(", "))});
    return std::make_unique<ui::DirectoryPickerForm>(picker.objectName, picker.title, std::move(entries),
                                                     picker.noteCaption, picker.current);
});

/*
 * Shows the cross-organisation search with its search text already entered. addSampleStaff writes
 * a second organisation and four employees split between two organisations, and the form is
 * created after that on the same context.
 */
#include "gallery.h"

#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "register/cross_search_form.h"
#include "shell/globals.h"

#include <QLineEdit>

namespace {

// Two organisations whose staff share a surname, written once into the gallery's database.
void addSampleStaff(shell::Context& ctx)
{
    // Lets the rows be written once for this database; without it, building the form again would
    // insert the same keys a second time.
    if (!gallery::firstWriteOf("cross search staff", ctx))
        return;
    (void)data::insertRow(ctx.db, data::declaredTable(u"chbas"),
                          {{QStringLiteral("nono"), 2}, {QStringLiteral("nn"), 2},
                           {QStringLiteral("nam"), QStringLiteral("АО «Василёк»")}});
    // nfil assigns the employee to organisation "1" or "2". Two further fields are derived from
    // nfam below: for nfam 3, nono is 103 and tn is "51".
    const struct {
        int nfam;
        const char* family;
        const char* name;
        const char* name1;
        const char* nfil;
        const char* department;
        const char* position;
        bool dismissed;
    } rows[] = {
        {1, "Соколов", "Андрей", "Петрович", "1", "Бухгалтерия", "Главный бухгалтер", false},
        {2, "Соколова", "Мария", "Ивановна", "1", "Отдел кадров", "Специалист по кадрам", false},
        {3, "Соколовский", "Илья", "Сергеевич", "2", "Склад", "Кладовщик", true},
        {4, "Соколова", "Елена", "Андреевна", "2", "Склад", "Начальник склада", false},
    };
    // duvol gets a date for the dismissed employee; for the others it is a null QDate.
    for (const auto& r : rows)
        (void)data::insertRow(ctx.db, data::declaredTable(u"vade"),
                              {{QStringLiteral("nono"), 100 + r.nfam}, {QStringLiteral("nfam"), r.nfam},
                               {QStringLiteral("family"), QString::fromUtf8(r.family)},
                               {QStringLiteral("name"), QString::fromUtf8(r.name)},
                               {QStringLiteral("name1"), QString::fromUtf8(r.name1)},
                               {QStringLiteral("nfil"), QString::fromUtf8(r.nfil)},
                               {QStringLiteral("tn"), QString::number(r.nfam * 17)},
                               {QStringLiteral("spod"), QString::fromUtf8(r.department)},
                               {QStringLiteral("doltru"), QString::fromUtf8(r.position)},
                               {QStringLiteral("duvol"), r.dismissed ? QDate(2025, 6, 30) : QDate()}});
}

}  // namespace

GALLERY_FORM("find", [](shell::Context& ctx) {
    addSampleStaff(ctx);
    auto form = std::make_unique<reg::CrossSearchForm>(ctx, shell::formVariant(ctx.g.v1));
    // All four surnames begin with this text apart from the capital letter. The field is found by
    // its object name "Text1".
    form->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("сокол"));
    return form;
});

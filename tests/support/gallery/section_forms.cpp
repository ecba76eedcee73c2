#include "gallery.h"

#include "data/loaders.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/workspace.h"
#include "sections/career_sections.h"
#include "sections/section_form.h"
#include "shell/globals.h"

#include <QDate>

namespace {

// The sample rows of employee 1, added once.
void addSampleRows(shell::Context& ctx, const QString& table, const std::vector<data::FieldValues>& rows)
{
    data::Workspace own;
    if (!data::zapros(ctx.db, own, table).ok() || own.table(table).recordCount() > 0)
        return;
    qint64 n = 0;
    for (data::FieldValues values : rows) {
        ++n;
        values[QStringLiteral("nn")] = 1;
        values[QStringLiteral("nn1")] = n;
        values[QStringLiteral("nono")] = n;
        (void)data::insertRow(ctx.db, *data::findTable(table), values);
    }
}

std::unique_ptr<QWidget> sectionForm(shell::Context& ctx, const sections::SectionSpec& spec,
                                     const std::vector<data::FieldValues>& rows)
{
    addSampleRows(ctx, spec.table, rows);
    ctx.g.bal1 = 1;
    ctx.g.norga1 = QStringLiteral("Андреева Мария Викторовна");
    ctx.g.ccc98 = 0xC0FFFF;
    ctx.g.oof = 1;
    return std::make_unique<sections::SectionForm>(ctx, spec, sections::Access::Edit);
}

using V = data::FieldValues;

}  // namespace

GALLERY_FORM("spsemja", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::familySection(),
                       {V{{u"who"_qs, u"Муж"_qs}, {u"fam"_qs, u"Андреев"_qs}, {u"nam1"_qs, u"Сергей"_qs},
                          {u"nam2"_qs, u"Петрович"_qs}, {u"drosh"_qs, QDate(1979, 3, 12)},
                          {u"grosh"_qs, u"г. Тверь"_qs}, {u"mrab"_qs, u"ООО «Стройдеталь»"_qs},
                          {u"dol"_qs, u"Инженер"_qs}},
                        V{{u"who"_qs, u"Дочь"_qs}, {u"fam"_qs, u"Андреева"_qs}, {u"nam1"_qs, u"Анна"_qs},
                          {u"nam2"_qs, u"Сергеевна"_qs}, {u"drosh"_qs, QDate(2008, 11, 2)},
                          {u"grosh"_qs, u"г. Москва"_qs}, {u"mrab"_qs, u"Школа № 12"_qs}, {u"dol"_qs, u"Ученица"_qs}},
                        V{{u"who"_qs, u"Мать"_qs}, {u"fam"_qs, u"Смирнова"_qs}, {u"nam1"_qs, u"Галина"_qs},
                          {u"nam2"_qs, u"Ивановна"_qs}, {u"grosh"_qs, u"г. Рязань"_qs}, {u"mrab"_qs, u"Пенсионер"_qs}}});
});

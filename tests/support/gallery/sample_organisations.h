#pragma once

#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "shell/context.h"

#include <QString>

namespace gallery {

// A few organisations with their details, added once to the gallery's database.
inline void addSampleOrganisations(shell::Context& ctx)
{
    const data::TableDef& chbas = *data::findTable(u"chbas");
    static bool added = false;
    if (added)
        return;
    added = true;
    (void)data::updateRow(ctx.db, chbas, 1,
                          {{QStringLiteral("nam"), QStringLiteral("ООО \"Ромашка\"")},
                           {QStringLiteral("fulnam"), QStringLiteral("Общество с ограниченной ответственностью \"Ромашка\"")},
                           {QStringLiteral("gorod"), QStringLiteral("Тверь")},
                           {QStringLiteral("adres"), QStringLiteral("170100, г. Тверь, ул. Советская, д. 12, офис 4")},
                           {QStringLiteral("inn"), QStringLiteral("6950123456")},
                           {QStringLiteral("kpp"), QStringLiteral("695001001")},
                           {QStringLiteral("okpo"), QStringLiteral("12345678")},
                           {QStringLiteral("ogrn"), QStringLiteral("1126952001234")},
                           {QStringLiteral("tel"), QStringLiteral("(4822) 34-56-78")},
                           {QStringLiteral("dol"), QStringLiteral("Генеральный директор")},
                           {QStringLiteral("ruk"), QStringLiteral("Смирнов")},
                           {QStringLiteral("ruk1"), QStringLiteral("Алексей")},
                           {QStringLiteral("ruk2"), QStringLiteral("Викторович")},
                           {QStringLiteral("nompri"), 57},
                           {QStringLiteral("prefpri2"), QStringLiteral("-к")}});
    qint64 nn = 1;
    for (const char* name : {"АО \"Береза\"", "ООО \"Клен\" (филиал в г. Ржев)"}) {
        ++nn;
        (void)data::insertRow(ctx.db, chbas,
                              {{QStringLiteral("nono"), 100 + nn}, {QStringLiteral("nn"), nn},
                               {QStringLiteral("nam"), QString::fromUtf8(name)},
                               {QStringLiteral("fulnam"), QString::fromUtf8(name)},
                               {QStringLiteral("nompri"), 1}, {QStringLiteral("nompri1"), 1},
                               {QStringLiteral("nomdog"), 1}});
    }
}

}  // namespace gallery

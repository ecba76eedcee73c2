/*
 * Builds the work table `vade` from a literal list, working out the allowance sums from their
 * percentages, then hands it to the workspace and sets its filter, order and current row. Callers
 * seed first and construct their form over the same context afterwards.
 */
#pragma once

// Three vacancies of organisation 1, for the forms that list vacancies.

#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "register/register_view.h"
#include "shell/context.h"
#include "shell/globals.h"

namespace gallery {

// Three vacancies of organisation 1 in the working table `vade`, with their pay.
inline void seedVacancies(shell::Context& ctx)
{
    // Set before the filter below, which is built from it; the rows carry the same "1" in nfil.
    ctx.g.upravl = QStringLiteral("1");
    ctx.g.ccc98 = shell::windowsRgb(255, 250, 205);
    auto vade = data::makeWorkTable(*data::findTable(u"vade"));
    struct Vacancy {
        const char* spod;
        const char* doltru;
        double okl;
        double nadpro;
        double nadpro1;
        double itogo;
    };
    // The last figure, itogo, is typed in rather than computed, so it must change along with the
    // salary or percentages: 48000 + 4800 (10%) + 2400 (5%) = 55200.
    const Vacancy vacancies[] = {
        {"Бухгалтерия", "Бухгалтер по расчету заработной платы", 48000, 10, 5, 55200},
        {"Отдел продаж", "Менеджер по продажам", 42000, 15, 0, 48300},
        {"Производственный цех № 2", "Слесарь-ремонтник 5 разряда", 39500.5, 0, 0, 39500.5},
    };
    qint64 nono = 1;
    for (const Vacancy& v : vacancies)
        vade->append({{QStringLiteral("nono"), nono++},
                      {QStringLiteral("nfil"), QStringLiteral("1")},
                      {QStringLiteral("his"), true},
                      {QStringLiteral("dokl"), 1.0},
                      {QStringLiteral("spod"), QString::fromUtf8(v.spod)},
                      {QStringLiteral("doltru"), QString::fromUtf8(v.doltru)},
                      {QStringLiteral("okl"), v.okl},
                      {QStringLiteral("nadpro"), v.nadpro},
                      {QStringLiteral("nadrub"), v.okl * v.nadpro / 100},
                      {QStringLiteral("nadpro1"), v.nadpro1},
                      {QStringLiteral("nadrub1"), v.okl * v.nadpro1 / 100},
                      {QStringLiteral("itogo"), v.itogo},
                      {QStringLiteral("ktu"), 1.0}});
    // The table is moved into the workspace here, so later steps go through the returned
    // reference.
    data::WorkTable& t = ctx.ws.put(std::move(vade));
    t.setFilter(reg::vacancyFilter(t, ctx.g.upravl));
    t.setOrder(QStringLiteral("8"));
    t.first();
}

}  // namespace gallery

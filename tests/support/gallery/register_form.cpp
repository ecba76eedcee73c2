#include "gallery.h"

#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "register/employee_grid.h"
#include "register/register_form.h"
#include "register/register_loading.h"
#include "shell/globals.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

// A small organisation: working and dismissed employees, a history snapshot, two vacancies.
void seedRegister(shell::Context& ctx)
{
    ctx.g.upravl = QStringLiteral("1");
    ctx.g.basaooo1 = QStringLiteral("ООО «Ромашка»");
    // The colours a settings row usually holds: a light highlight and a light directory colour.
    ctx.g.svt1 = shell::windowsRgb(190, 215, 245);
    ctx.g.ccc98 = shell::windowsRgb(255, 250, 205);
    const data::TableDef& vade = *data::findTable(u"vade");
    struct Person {
        const char* family;
        const char* name;
        const char* name1;
        const char* tn;
        const char* spod;
        const char* doltru;
        QDate hired;
        QDate dismissed;
        bool his;
        qint64 nfam;
    };
    const Person people[] = {
        {"Алексеева", "Ирина", "Викторовна", "12", "Бухгалтерия", "Главный бухгалтер", {2015, 3, 2}, {}, false, 1},
        {"Борисов", "Павел", "Андреевич", "15", "Отдел продаж", "Менеджер по продажам", {2019, 9, 16}, {}, false, 2},
        {"Васильев", "Дмитрий", "Сергеевич", "21", "Производственный цех № 2", "Слесарь-ремонтник 5 разряда", {2012, 1, 10}, {}, false, 3},
        {"Григорьева", "Ольга", "Николаевна", "23", "Отдел кадров", "Специалист по кадрам", {2021, 6, 1}, {}, false, 4},
        {"Дмитриев", "Сергей", "Петрович", "31", "Склад", "Кладовщик", {2018, 4, 23}, {2024, 2, 29}, false, 5},
        {"Егорова", "Наталья", "Ивановна", "34", "Администрация", "Секретарь руководителя", {2020, 11, 9}, {}, false, 6},
        {"Борисов", "Павел", "Андреевич", "15", "Отдел продаж", "Стажёр", {2019, 9, 16}, {}, true, 2},
        {"", "", "", "", "Отдел продаж", "Менеджер по продажам", {}, {}, true, 0},
        {"", "", "", "", "Склад", "Водитель погрузчика", {}, {}, true, 0},
    };
    qint64 nono = 1;
    for (const Person& p : people) {
        data::FieldValues row{{QStringLiteral("nono"), nono++},
                              {QStringLiteral("nfam"), p.nfam},
                              {QStringLiteral("nfil"), QStringLiteral("1")},
                              {QStringLiteral("family"), QString::fromUtf8(p.family)},
                              {QStringLiteral("name"), QString::fromUtf8(p.name)},
                              {QStringLiteral("name1"), QString::fromUtf8(p.name1)},
                              {QStringLiteral("tn"), QString::fromUtf8(p.tn)},
                              {QStringLiteral("spod"), QString::fromUtf8(p.spod)},
                              {QStringLiteral("doltru"), QString::fromUtf8(p.doltru)},
                              {QStringLiteral("dattru"), p.hired},
                              {QStringLiteral("duvol"), p.dismissed},
                              {QStringLiteral("his"), p.his}};
        if (p.his && p.nfam > 0) {
            row[QStringLiteral("datizm")] = QDateTime(QDate(2023, 5, 12), QTime(10, 41, 7));
            row[QStringLiteral("polizm")] = QStringLiteral("kadry");
        }
        if (p.nfam == 0) {
            row[QStringLiteral("okl")] = 45000.0;
            row[QStringLiteral("nadpro")] = 10.0;
            row[QStringLiteral("itogo")] = 49500.0;
        }
        (void)data::insertRow(ctx.db, vade, row);
    }
}

std::unique_ptr<QWidget> registerForm(shell::Context& ctx, int height, const char* press)
{
    if (gallery::firstWriteOf("register staff", ctx))
        seedRegister(ctx);
    ctx.g.kluu1 = 0;
    ctx.g.kluu2 = 0;
    ctx.g.sotsoh = 1;
    ctx.g.sotsor = 1;
    ctx.g.pukk = 1;
    (void)reg::loadRegister(ctx);
    auto form = std::make_unique<reg::RegisterForm>(
        ctx, shell::formVariant(height));
    form->resize(height >= 1024 ? QSize(1210, 950) : (height >= 768 ? QSize(1015, 705) : QSize(790, 545)));
    form->activate();
    if (press) {
        if (QString::fromLatin1(press) == u"Command6") {
            // The history of the employee who has a snapshot.
            const data::WorkTable& vade = ctx.ws.table(u"vade");
            for (int r : vade.view())
                if (vade.valueAt(r, u"nfam").toLongLong() == 2)
                    form->grid().setCurrentRecno(r);
        }
        if (auto* b = form->findChild<QAbstractButton*>(QString::fromLatin1(press)))
            b->click();
    }
    return form;
}

}  // namespace

GALLERY_FORM("predssoo", [](shell::Context& ctx) { return registerForm(ctx, 700, nullptr); });
GALLERY_FORM("predssoo_dismissed", [](shell::Context& ctx) { return registerForm(ctx, 700, "Command12"); });
GALLERY_FORM("predssoo_history", [](shell::Context& ctx) { return registerForm(ctx, 700, "Command6"); });
GALLERY_FORM("predssoo_vacancies", [](shell::Context& ctx) { return registerForm(ctx, 700, "Option1"); });
GALLERY_FORM("predssooq", [](shell::Context& ctx) { return registerForm(ctx, 800, nullptr); });
GALLERY_FORM("predssooq_dismissed", [](shell::Context& ctx) { return registerForm(ctx, 800, "Command12"); });
GALLERY_FORM("predssooq_history", [](shell::Context& ctx) { return registerForm(ctx, 800, "Command6"); });
GALLERY_FORM("predssooq_vacancies", [](shell::Context& ctx) { return registerForm(ctx, 800, "Option1"); });

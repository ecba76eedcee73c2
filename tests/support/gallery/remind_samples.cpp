#include "remind_samples.h"

#include "data/connection/connection.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"

#include <QDate>

namespace gallery {

namespace {

struct Person {
    const char16_t* family;
    const char16_t* name;
    const char16_t* name1;
    const char16_t* spod;
    const char16_t* doltru;
    int birthFromToday;  // days from today to this year's birthday
    int age;             // years reached on that birthday
};

const Person kPeople[] = {
    {u"Смирнова", u"Ольга", u"Викторовна", u"Бухгалтерия", u"Главный бухгалтер", 0, 50},
    {u"Кузнецов", u"Дмитрий", u"Андреевич", u"Производственный цех № 2", u"Мастер участка", 2, 37},
    {u"Попова", u"Елена", u"Сергеевна", u"Отдел кадров", u"Специалист по кадрам", 4, 29},
    {u"Васильев", u"Игорь", u"Николаевич", u"Служба охраны труда", u"Инженер по охране труда", 6, 60},
    {u"Новикова", u"Татьяна", u"Павловна", u"Планово-экономический отдел", u"Экономист", -3, 44},
    {u"Фёдоров", u"Алексей", u"Михайлович", u"Склад", u"Кладовщик", 12, 33},
    {u"Морозова", u"Наталья", u"Игоревна", u"Бухгалтерия", u"Бухгалтер-кассир", 20, 41},
};

}  // namespace

void seedReminderSamples(shell::Context& ctx)
{
    ctx.g.basaooo = 1;
    ctx.g.upravl = QStringLiteral("1");
    ctx.g.basaooo1 = QStringLiteral("ООО «Северный завод»");
    data::Workspace probe;
    if (data::zapros(ctx.db, probe, u"vade").ok() && probe.table(u"vade").recordCount() > 0)
        return;

    const QDate today = QDate::currentDate();
    const data::TableDef& vade = *data::findTable(u"vade");
    const data::TableDef& medk = *data::findTable(u"medk");
    qint64 nono = 9100;
    for (const Person& p : kPeople) {
        const QDate birthday = today.addDays(p.birthFromToday);
        const qint64 n = ++nono;
        (void)data::insertRow(ctx.db, vade,
                              {{QStringLiteral("nono"), n},
                               {QStringLiteral("nfam"), n},
                               {QStringLiteral("nfil"), QStringLiteral("1")},
                               {QStringLiteral("tn"), QString::number(n - 9000)},
                               {QStringLiteral("family"), QString::fromUtf16(p.family)},
                               {QStringLiteral("name"), QString::fromUtf16(p.name)},
                               {QStringLiteral("name1"), QString::fromUtf16(p.name1)},
                               {QStringLiteral("spod"), QString::fromUtf16(p.spod)},
                               {QStringLiteral("doltru"), QString::fromUtf16(p.doltru)},
                               {QStringLiteral("drosh"), birthday.addYears(-p.age)},
                               {QStringLiteral("dprz"), today.addDays(p.birthFromToday * 3 - 5)}});
        (void)data::insertRow(ctx.db, medk,
                              {{QStringLiteral("nono"), n},
                               {QStringLiteral("nn"), n},
                               {QStringLiteral("nfil"), 1.0},
                               {QStringLiteral("okonch"), today.addDays(p.birthFromToday * 2 - 4)},
                               {QStringLiteral("lor"), today.addDays(25 - p.birthFromToday)},
                               {QStringLiteral("priv1"), today.addDays(200)}});
        static const char16_t* const events[] = {u"Вручение почетной грамоты", u"Окончание испытательного срока",
                                                 u"Собеседование по итогам года"};
        (void)data::insertRow(ctx.db, *data::findTable(u"sobit"),
                              {{QStringLiteral("nono"), n},
                               {QStringLiteral("nn"), n},
                               {QStringLiteral("nfil"), 1.0},
                               {QStringLiteral("dat"), today.addDays(p.birthFromToday + 2)},
                               {QStringLiteral("sobyt"), QString::fromUtf16(events[n % 3])}});
    }
    (void)data::updateRow(ctx.db, *data::findTable(u"nap"), {},
                          {{QStringLiteral("kl"), true}, {QStringLiteral("kol"), 7}, {QStringLiteral("kl5"), true},
                           {QStringLiteral("kol5"), 30}});
    (void)data::updateRow(ctx.db, *data::findTable(u"opomed"), {},
                          {{QStringLiteral("kl"), true}, {QStringLiteral("za"), 14}});
}

}  // namespace gallery

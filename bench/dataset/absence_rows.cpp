/*
 * Generates one employee's absences: vacations by working year, then business trips and sick
 * leaves, each put as a row through ctx.out, which also numbers them. Start dates are drawn
 * between bounds taken from the hire, the end of service and ctx.asOf. The draws share ctx.random,
 * so adding, removing or reordering one can change what is generated after it for the same seed.
 */
#include "rows.h"

#include <algorithm>

namespace bench {

namespace {

// City and host organisation are picked as a pair, so that kuda and orgas of one trip agree.
const char* const kDestinations[][2] = {
    {"г. Москва", "АО «Объединенная машиностроительная корпорация»"},
    {"г. Санкт-Петербург", "ООО «Невский станкостроительный завод»"},
    {"г. Нижний Новгород", "АО «Волжский механический завод»"},
    {"г. Калуга", "ООО «Калужский завод комплектующих»"},
    {"г. Екатеринбург", "АО «Уральская выставочная компания»"},
    {"г. Рязань", "ООО «Рязанский приборный завод»"},
};

const char* const kPurposes[] = {
    "Участие в совещании у заказчика", "Наладка оборудования у заказчика", "Участие в отраслевой выставке",
    "Приемка продукции у поставщика", "Обучение",
};

const char* const kIncapacities[] = {"Заболевание", "Заболевание", "Уход за больным членом семьи", "Травма"};

const QString kAnnual = QStringLiteral("Ежегодный основной оплачиваемый отпуск");

struct VacationPart {
    QDate start;
    int days;
    int extra;  // additional days for the irregular working day, added to the first part
};

// The first day counts, hence total - 1: 14 days and 3 extra from 1 June make 17 and end on 17
// June. ned is true only when that last day lies before ctx.asOf.
void putVacation(Context& ctx, const Employee& e, int number, const VacationPart& v, const QDate& yearStart)
{
    Random& r = ctx.random;
    const int total = v.days + v.extra;
    const QDate last = v.start.addDays(total - 1);
    const QString order = QString::number(r.between(1, 900)) + T("-о");
    const QDate ordered = v.start.addDays(-r.between(3, 14));
    ctx.out.put("otpusk1", {
        {"nn", e.nfam}, {"nn1", number}, {"n0", ctx.out.next("ln3")}, {"vidot", kAnnual}, {"neop", false},
        {"nach", v.start}, {"koldn", v.days}, {"dopot", v.extra}, {"vsego", total}, {"okonch", last},
        {"period1", yearStart}, {"period2", yearStart.addYears(1).addDays(-1)}, {"plus", order}, {"dapri", ordered},
        {"dop3", v.extra > 0 ? T("Ежегодный дополнительный оплачиваемый отпуск за ненормированный рабочий день") : QString()},
        {"neop1", false}, {"dop2", v.extra > 0 ? T("Ненормированный рабочий день") : QString()},
        {"godop", v.extra > 0 ? 3.0 : 0.0}, {"dop1", QString()},
        {"osnov", T("График отпусков на ") + QString::number(v.start.year()) + T(" год")},
        {"ned", last < ctx.asOf}, {"nfil", kOrganisation}, {"kl", 0}, {"nono", ctx.out.next("lnotpusk1")},
    });
}

// The last three working years' vacations: taken, under way, or booked for the next two months.
void writeVacations(Context& ctx, const Employee& e)
{
    Random& r = ctx.random;
    // Latest start for the yearly vacations: 28 days before a dismissal, otherwise 60 days after
    // ctx.asOf, which lets in booked ones.
    const QDate limit = e.dismissed.isValid() ? e.dismissed.addDays(-28) : ctx.asOf.addDays(60);
    const bool irregularDay = ctx.position(e.post()).kind != PositionKind::Worker && r.chance(0.3);
    int number = 0;
    const int years = std::max(0, static_cast<int>(e.hired.daysTo(e.until) / 365));
    // With 5 full years of service k runs over 3, 4 and 5, the last being the year under way; with
    // none it is 0 alone.
    for (int k = std::max(0, years - 2); k <= years; ++k) {
        const QDate yearStart = e.hired.addYears(k);
        // The first working year's vacation waits six months from the hire. Someone hired two
        // months before ctx.asOf thus gets an earliest date beyond limit, and the year is skipped.
        const QDate earliest = yearStart.addMonths(k == 0 ? 6 : 1);
        const QDate latest = std::min(yearStart.addYears(1).addDays(-40), limit);
        if (earliest > latest)
            continue;
        const bool split = r.chance(0.5);
        const QDate first = r.day(earliest, latest);
        putVacation(ctx, e, ++number, {first, split ? 14 : 28, irregularDay ? 3 : 0}, yearStart);
        // Counted from the start of the first part, which is at most 17 days long when split, so
        // the two cannot overlap. A second part past latest is dropped and the year keeps the
        // first alone.
        const QDate second = first.addDays(r.between(60, 150));
        if (split && second <= latest)
            putVacation(ctx, e, ++number, {second, 14, 0}, yearStart);
    }
    // ctx.take is asked only when the loop wrote no row. This single vacation may start anywhere
    // in the service, without the six-month wait.
    if (number == 0 && ctx.take(e, Section::Vacation, 0.0))
        putVacation(ctx, e, 1, {r.day(e.hired, e.until), 14, 0}, e.hired);
}

}  // namespace

void writeAbsences(Context& ctx, const Employee& e)
{
    Random& r = ctx.random;
    writeVacations(ctx, e);

    // Trips and sick leaves start no earlier than three years before ctx.asOf, or the hire if that
    // is later.
    const QDate recent = std::max(e.hired, ctx.asOf.addYears(-3));
    const bool office = ctx.position(e.post()).kind != PositionKind::Worker;
    if (ctx.take(e, Section::Trip, office ? 0.2 : 0.05)) {
        const int trips = r.between(1, 2);
        for (int i = 1; i <= trips; ++i) {
            const auto& place = r.pick(kDestinations);
            const QDate from = r.day(recent, e.until);
            // Zero added days make a one-day trip: koldn counts both ends, so 3 to 5 May gives 2 +
            // 1 = 3.
            const QDate to = from.addDays(r.between(0, 4));
            const QDate ordered = from.addDays(-r.between(1, 7));
            const QString order = QString::number(r.between(1, 300)) + T("-км");
            ctx.out.put("koma", {{"nn", e.nfam}, {"nn1", i}, {"kuda", T(place[0])}, {"orgas", T(place[1])},
                                 {"prikaz", order}, {"dapri", ordered}, {"sdat", from}, {"podat", to},
                                 {"koldn", from.daysTo(to) + 1}, {"sel", T(r.pick(kPurposes))},
                                 {"za", T("За счет средств организации")}, {"osn", T("Служебное задание")},
                                 {"soder", QString()}, {"n0", ctx.out.next("ln4")}, {"kl", 0},
                                 {"nono", ctx.out.next("lnkoma")}});
        }
    }

    if (ctx.take(e, Section::SickLeave, 0.3)) {
        const int leaves = r.between(1, 2);
        for (int i = 1; i <= leaves; ++i) {
            const QDate from = r.day(recent, e.until);
            const QDate to = from.addDays(r.between(3, 14));
            const QString certificate = T("Электронный листок нетрудоспособности № 9") + r.digits(11);
            ctx.out.put("bol", {{"nn", e.nfam}, {"nn1", i}, {"dat1", from}, {"dat2", to}, {"koldn", from.daysTo(to) + 1},
                                {"vid", T(r.pick(kIncapacities))}, {"prim", certificate}, {"kl", 0},
                                {"nono", ctx.out.next("lnbol")}});
        }
    }
}

}  // namespace bench

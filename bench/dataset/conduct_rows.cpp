#include "rows.h"

#include <algorithm>

namespace bench {

namespace {

struct Award {
    const char* kind;
    const char* motive;
    bool paid;
};

const Award kAwards[] = {
    {"Объявить благодарность", "За добросовестный труд и высокие производственные показатели", false},
    {"Наградить почетной грамотой", "За многолетний добросовестный труд и в связи с юбилеем", false},
    {"Выдать премию", "За успешное выполнение особо важного производственного задания", true},
};

struct Penalty {
    const char* kind;
    const char* reason;
};

const Penalty kPenalties[] = {
    {"Замечание", "Опоздание на работу без уважительной причины"},
    {"Замечание", "Нарушение требований охраны труда"},
    {"Выговор", "Неисполнение должностных обязанностей"},
};

QString dateText(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

}  // namespace

void writeConduct(Context& ctx, const Employee& e)
{
    Random& r = ctx.random;

    if (ctx.take(e, Section::Award, 0.15)) {
        const Award& a = r.pick(kAwards);
        const QDate day = r.day(e.hired.addMonths(6), e.until);
        const QString order = QString::number(r.between(1, 200)) + T("-п");
        ctx.out.put("poosh", {{"nn", e.nfam}, {"nn1", 1}, {"svpoosh", T(a.motive)}, {"vidpoosh", T(a.kind)},
                              {"datpoo", day}, {"ndoc", order}, {"kl", 0},
                              {"osnov", T("Представление руководителя подразделения")},
                              {"summ", a.paid ? r.between(5, 20) * 1000.0 : 0.0}, {"n0", ctx.out.next("ln1")},
                              {"nono", ctx.out.next("lnpoosh")}});
    }

    if (ctx.take(e, Section::Penalty, 0.02)) {
        const Penalty& p = r.pick(kPenalties);
        const QDate offence = r.day(e.hired.addMonths(1), e.until);
        const QDate imposed = std::min(offence.addDays(r.between(3, 20)), e.until);
        const QString order = QString::number(r.between(1, 200)) + T("-д");
        const QString act = QString::number(r.between(1, 90));
        ctx.out.put("vsiska", {{"nn", e.nfam}, {"nn1", 1}, {"svvsi", T("О применении дисциплинарного взыскания")},
                               {"vidvsi", T(p.kind)}, {"datvsi", imposed}, {"ndoc", order},
                               {"osnov", T("Служебная записка, объяснительная записка работника")}, {"prich", T(p.reason)},
                               {"dat", offence}, {"nomakt", act}, {"datakt", offence}, {"kl", 0},
                               {"soder", T("Объявить ") + T(p.kind).toLower() + T(" за нарушение от ") + dateText(offence)},
                               {"nono", ctx.out.next("lnvsiska")}});
    }

    // A date to be reminded of: a contract to renew, a document to bring.
    if (ctx.take(e, Section::Events, 0.2)) {
        const QDate day = r.day(ctx.asOf.addDays(-90), ctx.asOf.addDays(180));
        ctx.out.put("sobit", {{"nn", e.nfam}, {"dat", day}, {"zak", day < ctx.asOf.addDays(-30)}, {"nfil", kOrganisation},
                              {"nn1", 1}, {"kl", 0}, {"nono", ctx.out.next("lnsobit")}});
    }

    if (ctx.take(e, Section::CombinedDuty, 0.03)) {
        const QDate from = r.day(e.hired.addMonths(3), e.until);
        const QDate to = from.addMonths(r.between(1, 6));
        const QString order = QString::number(r.between(1, 480)) + T("-к");
        const Department& d = ctx.department(e.post());
        const int other = d.staff[static_cast<size_t>(r.below(static_cast<int>(d.staff.size())))].position;
        ctx.out.put("spsovme", {{"nn", e.nfam}, {"nom", order}, {"datt", from.addDays(-2)},
                                {"sovdol", ctx.staff.positions[static_cast<size_t>(other)].name.nominative},
                                {"per1", from}, {"per2", to}, {"sumdop", r.between(3, 15) * 1000.0}, {"nn1", 1},
                                {"kl", 0}, {"nono", ctx.out.next("lnspsovme")}});
    }

    if (ctx.take(e, Section::SecondJob, e.secondJob ? 1.0 : 0.0))
        ctx.out.put("spsovmest", {{"nn", e.nfam}, {"nn1", 1}, {"kl", 0}, {"nono", ctx.out.next("lnspsovmest")}});

    if (ctx.take(e, Section::Absence, 0.01)) {
        const QDate day = r.day(e.hired.addMonths(1), e.until);
        ctx.out.put("progul", {{"nn", e.nfam}, {"sdat", day}, {"podat", day}, {"koldn", 1},
                               {"prim", T("Отсутствие на рабочем месте без уважительной причины")}, {"nn1", 1}, {"kl", 0},
                               {"nono", ctx.out.next("lnprogul")}});
    }
}

}  // namespace bench

/*
 * Writes an employee's medical examinations, medical book and safety briefings, each section only
 * when ctx.take() selects it. Dates are drawn from the span between e.hired and e.until, and the
 * flags that close a row are derived by comparing its expiry with ctx.asOf. Rows of one employee
 * are numbered from 1 within each table, and their date logic sits in writeHealth() while the two
 * helpers fill the columns.
 */
#include "rows.h"

#include <algorithm>

namespace bench {

namespace {

const char* const kClinics[] = {
    "ГУЗ «Городская больница № 3 г. Тулы»",
    "ООО «Медицинский центр «Здоровье»»",
    "ГУЗ «Тульская областная клиническая больница»",
};

void putExamination(Context& ctx, const Employee& e, int number, const char* kind, const QDate& day)
{
    Random& r = ctx.random;
    // A result holds for one year. With asOf 2026-12-26, an examination on 2025-12-20 expires on
    // 2026-12-20 and is flagged in "ned"; one on 2025-12-26 expires on asOf itself and is not,
    // unless the employee was dismissed.
    const QDate valid = day.addYears(1);
    const QString clinic = T(r.pick(kClinics));
    const QString certificate = QString::number(r.between(1, 9000)) + T("/") + QString::number(day.year());
    ctx.out.put("medob", {{"nn", e.nfam}, {"nn1", number}, {"medob", T(kind)}, {"datob", day}, {"mestoob", clinic},
                          {"zakvra", T("Медицинские противопоказания к работе не выявлены")}, {"srokdsp", valid},
                          {"sernom", certificate}, {"ned", valid < ctx.asOf || e.dismissed.isValid()}, {"pdf", QString()},
                          {"nfil", kOrganisation}, {"kl", 0}, {"nono", ctx.out.next("lnmedob")}});
}

void putBriefing(Context& ctx, const Employee& e, int number, const char* kind, const QDate& held, const QDate& next)
{
    ctx.out.put("intb", {{"nn", e.nfam}, {"nn1", number}, {"svintb", T(kind)}, {"datpro", held}, {"datsle", next},
                         {"zak", !next.isValid() || next < ctx.asOf || e.dismissed.isValid()}, {"nfil", kOrganisation},
                         {"kl", 0}, {"nono", ctx.out.next("lnintb")}});
}

}  // namespace

void writeHealth(Context& ctx, const Employee& e)
{
    Random& r = ctx.random;
    const bool worker = ctx.position(e.post()).kind == PositionKind::Worker;

    // Workers are examined before they start and then every year.
    if (ctx.take(e, Section::Examination, worker ? 0.9 : 0.1)) {
        int n = 0;
        putExamination(ctx, e, ++n, "Предварительный медицинский осмотр", e.hired.addDays(-r.between(1, 10)));
        // The periodic examination falls in the last year of the span, but no sooner than a month
        // after hiring. Hired on 2026-12-01 with until 2026-12-26, the start would be 2027-01-01,
        // past the end, so the check below leaves the row out.
        const QDate yearAgo = std::max(e.hired.addMonths(1), e.until.addYears(-1));
        if (yearAgo < e.until)
            putExamination(ctx, e, ++n, "Периодический медицинский осмотр", r.day(yearAgo, e.until));
    }

    if (ctx.take(e, Section::MedicalBook, 0.03)) {
        const QDate registered = r.day(e.hired.addDays(-30), e.hired);
        const QDate examined = r.day(std::max(registered, e.until.addYears(-1)), e.until);
        const QString number = r.digits(8);
        ctx.out.put("medk", {{"nn", e.nfam}, {"nn1", 1}, {"nomer", number}, {"datt2", registered}, {"datt3", registered},
                             {"datt1", examined.addYears(2)}, {"nach", examined.addYears(1)}, {"okonch", examined.addYears(1)},
                             {"period1", examined.addYears(1)}, {"period2", examined.addYears(1)}, {"zak", e.dismissed.isValid()},
                             {"nfil", kOrganisation}, {"vidot", e.fullName()}, {"kl", 0}, {"koldn", 0},
                             {"plus", QString()}, {"dop0", QString()}, {"nono", ctx.out.next("lnmedk")}});
    }

    // Everyone is briefed on the first day; workers again at their workplace every six months.
    if (ctx.take(e, Section::Briefing, worker ? 1.0 : 0.6)) {
        int n = 0;
        // The introductory briefing is never repeated: its null next date makes putBriefing()
        // close the row at once.
        putBriefing(ctx, e, ++n, "Вводный инструктаж по охране труда", e.hired, QDate());
        if (worker && e.hired.daysTo(e.until) > 30) {
            // Starting no earlier than the day after hiring keeps the repeat briefing behind the
            // introductory one.
            const QDate held = r.day(std::max(e.hired.addDays(1), e.until.addMonths(-6)), e.until);
            putBriefing(ctx, e, ++n, "Повторный инструктаж на рабочем месте", held, held.addMonths(6));
        }
    }
}

}  // namespace bench

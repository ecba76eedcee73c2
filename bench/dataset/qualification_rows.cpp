/*
 * Writes the rows on an employee's attestation, training, retraining, grade, titles and material
 * liability. Each block asks ctx.take() with a probability that depends on the post or the grade,
 * and writes at most one row, which is why "nn1" is always 1. Expiry flags come from comparing a
 * derived end date with ctx.asOf. The blocks draw from one shared generator, so changing their
 * order changes the data for a given seed.
 */
#include "rows.h"

namespace bench {

namespace {

const char* const kSchools[] = {
    "ГОУ ДПО ТО «Институт повышения квалификации и профессиональной переподготовки работников Тульской области»",
    "АНО ДПО «Учебный центр «Профессионал»",
    "ФГБОУ ВО «Тульский государственный университет», центр дополнительного образования",
};

const char* const kUpgrades[] = {
    "Охрана труда для руководителей и специалистов",
    "Бухгалтерский учет и налогообложение: изменения законодательства",
    "Кадровое делопроизводство и персональные данные",
    "Программирование станков с числовым программным управлением",
    "Промышленная безопасность опасных производственных объектов",
    "Современные методы контроля качества продукции",
};

const char* const kRetraining[] = {
    "Управление персоналом", "Экономика и управление на предприятии", "Технология машиностроения",
    "Менеджмент в промышленности",
};

const char* const kTitles[] = {
    "Почетная грамота Министерства промышленности и торговли Российской Федерации",
    "Ветеран труда",
    "Почетная грамота правительства Тульской области",
    "Победитель конкурса «Лучший по профессии»",
};

QString dateText(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// What a material-liability contract of a post covers.
struct Liability {
    const char* work;
    const char* valuables;
};

// Posts are matched by their exact nominative name. Any other post gets the warehouse wording, so
// a new liable post with different duties needs its own branch, and renaming one of the two posts
// here would silently move it to that default.
Liability liability(const Position& p)
{
    if (p.name.nominative == T("Водитель автомобиля"))
        return {"Перевозка грузов и сопровождение их в пути", "Закрепленный автомобиль и перевозимые грузы"};
    if (p.name.nominative == T("Главный бухгалтер"))
        return {"Ведение кассовых операций и хранение бланков строгой отчетности",
                "Денежные средства и бланки строгой отчетности"};
    return {"Приемка, хранение, учет и отпуск товарно-материальных ценностей", "Товарно-материальные ценности склада"};
}

}  // namespace

void writeQualification(Context& ctx, const Employee& e)
{
    Random& r = ctx.random;
    const Position& p = ctx.position(e.post());
    // Managers and specialists together; the probabilities below treat them alike.
    const bool office = p.kind != PositionKind::Worker;

    if (ctx.take(e, Section::Attestation, office ? 0.3 : 0.05)) {
        const QDate held = r.day(e.hired.addYears(1), e.until);
        // An attestation lasts three years. Held on 2023-06-01 it ends on 2026-06-01 and is
        // flagged as expired on 2026-12-26; held on 2024-01-10 it runs to 2027-01-10 and is not.
        const QDate valid = held.addYears(3);
        ctx.out.put("attest", {{"nn", e.nfam}, {"nn1", 1}, {"svatt", T("Аттестация на соответствие занимаемой должности")},
                               {"datat", held}, {"reshkom", T("Соответствует занимаемой должности")},
                               {"ndoc", QString::number(r.between(1, 60))}, {"datdoc", held.addDays(r.between(0, 5))},
                               {"osnov", T("Положение об аттестации работников")}, {"srok", valid},
                               {"ned", valid < ctx.asOf}, {"nfil", kOrganisation}, {"kl", 0},
                               {"nono", ctx.out.next("lnattest")}});
    }

    if (ctx.take(e, Section::Upgrade, office ? 0.3 : 0.1)) {
        const QDate start = r.day(e.hired.addMonths(3), e.until);
        const QDate end = start.addDays(r.between(3, 20));
        // Certificates last three or five years with even odds, and this end date, not the end of
        // the course, decides "zak". A course finished on 2023-05-10 is closed by 2026-12-26 with
        // the three-year term and still open with the five-year one.
        const QDate certificateEnd = end.addYears(r.chance(0.5) ? 3 : 5);
        const QString topic = T(r.pick(kUpgrades));
        const QString school = T(r.pick(kSchools));
        ctx.out.put("povkv", {{"nn", e.nfam}, {"nn1", 1}, {"svedpov", topic}, {"sdat", start}, {"datpov", end},
                              {"vidpov", T("Повышение квалификации")}, {"namuch", school},
                              {"viddoc", T("Удостоверение о повышении квалификации")},
                              {"nom", T("71 ") + r.digits(7)}, {"datt", end},
                              {"osnov", T("Приказ о направлении на обучение")}, {"datoksv", certificateEnd},
                              {"zak", certificateEnd < ctx.asOf}, {"nfil", kOrganisation}, {"sot", e.fullName()},
                              {"kl", 0}, {"nono", ctx.out.next("lnpovkv")}});
    }

    if (ctx.take(e, Section::Retraining, office ? 0.05 : 0.01)) {
        const QDate start = r.day(e.hired.addMonths(6), e.until);
        // A diploma has no expiry, so "datoksv" stays null and "zak" compares the end of the
        // programme itself. Started on 2026-09-01 and lasting six months, it ends on 2027-03-01
        // and is still open on 2026-12-26.
        const QDate end = start.addMonths(r.between(3, 9));
        const QString programme = T(r.pick(kRetraining));
        const QString school = T(r.pick(kSchools));
        ctx.out.put("perepod", {{"nn", e.nfam}, {"nn1", 1}, {"datt", start}, {"datpere", end},
                                {"svpere", T("Профессиональная переподготовка по программе «") + programme + T("»")},
                                {"vidpere", T("Профессиональная переподготовка")}, {"namuch", school},
                                {"viddoc", T("Диплом о профессиональной переподготовке")}, {"nomer", r.digits(12)},
                                {"datta", end}, {"osnov", T("Заявление работника")}, {"datoksv", QDate()},
                                {"zak", end < ctx.asOf}, {"nfil", kOrganisation}, {"sot", e.fullName()}, {"kl", 0},
                                {"nono", ctx.out.next("lnperepod")}});
    }

    if (ctx.take(e, Section::Grades, e.grade > 0 ? 0.4 : 0.0)) {
        // Without a grade the probability is 0. Should take() select such an employee all the
        // same, grade 2 stands in, so the text never speaks of grade 0.
        const int grade = e.grade > 0 ? e.grade : 2;
        // Kept in a local because the date appears twice, as the "datt" column and inside the
        // protocol text. The bonus in "nadb" starts at grade 5: grade 4 gets 0 and grade 5 gets
        // 3000.
        const QDate granted = r.day(e.hired.addMonths(6), e.until);
        const QString protocol = QString::number(r.between(1, 40));
        ctx.out.put("klass", {{"nn", e.nfam}, {"datt", granted},
                              {"nam", T("Присвоен ") + QString::number(grade) + T(" квалификационный разряд")},
                              {"nadb", grade >= 5 ? 3000.0 : 0.0},
                              {"osnov", T("Протокол квалификационной комиссии № ") + protocol + T(" от ") + dateText(granted)},
                              {"nn1", 1}, {"kl", 0}, {"nono", ctx.out.next("lnklass")}});
    }

    // The same chance for every kind of post; the award date may fall anywhere from hiring to
    // e.until.
    if (ctx.take(e, Section::Titles, 0.06)) {
        const QString title = T(r.pick(kTitles));
        ctx.out.put("step", {{"nn", e.nfam}, {"nam", title}, {"dat", r.day(e.hired, e.until)}, {"nn1", 1}, {"kl", 0},
                             {"nono", ctx.out.next("lnstep")}});
    }

    // The post alone sets the probability, 1 for a liable post and 0 otherwise. The contract is
    // dated from the start of the current post, not from hiring, so a transferred employee has one
    // that matches the new duties.
    if (ctx.take(e, Section::Liability, p.liable ? 1.0 : 0.0)) {
        const Liability l = liability(p);
        ctx.out.put("matot", {{"nn", e.nfam}, {"nn1", 1}, {"svmat", T("Полная индивидуальная материальная ответственность")},
                              {"ndog", T("МО-") + QString::number(r.between(1, 300))}, {"datzak", e.post().from},
                              {"rab", T(l.work)}, {"svaz", T("Работа непосредственно связана с обслуживанием материальных ценностей")},
                              {"cen", T(l.valuables)}, {"kl", 0}, {"nono", ctx.out.next("lnmatot")}});
    }
}

}  // namespace bench

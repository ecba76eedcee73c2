#include "rows.h"

namespace bench {

namespace {

// A scanned document's row before its image is stored: its name and its file number.
void scanRows(Context& ctx, const Employee& e, const char* table, const char* counter, const char* name, int pages)
{
    for (int i = 1; i <= pages; ++i)
        ctx.out.put(table, {{"nn", e.nfam}, {"nn1", i}, {"nam", T(name) + (pages > 1 ? T(", лист ") + QString::number(i) : QString())},
                            {"pdf", QString()}, {"dopn", i}, {"vibb", 0}, {"kl", 0}, {"nono", ctx.out.next(counter)}});
}

struct Language {
    const char* code;  // the all-Russian classifier of languages
    const char* name;
};

const Language kLanguages[] = {{"022", "Английский"}, {"022", "Английский"}, {"481", "Немецкий"}, {"744", "Французский"}};

const char* const kLevels[] = {"Читает и переводит со словарем", "Читает и может объясняться", "Владеет свободно"};

const char* const kBenefits[][2] = {
    {"Ветеран труда", "Удостоверение ветерана труда"},
    {"Инвалид III группы", "Справка МСЭ"},
    {"Многодетная семья", "Удостоверение многодетной семьи"},
    {"Почетный донор России", "Удостоверение почетного донора"},
};

const char* const kNotes[] = {
    "Наставник молодых рабочих",
    "Член совета молодежи предприятия",
    "Член добровольной пожарной дружины",
    "Уполномоченный по охране труда профсоюзной организации",
};

}  // namespace

void writeDocuments(Context& ctx, const Employee& e)
{
    Random& r = ctx.random;
    if (ctx.take(e, Section::PassportScan, 0.4))
        scanRows(ctx, e, "fpas", "lnfpas", "Паспорт гражданина Российской Федерации", r.between(1, 2));
    if (ctx.take(e, Section::ForeignPassportScan, 0.06))
        scanRows(ctx, e, "fzpas", "lnfzpas", "Заграничный паспорт", 1);
    if (ctx.take(e, Section::MilitaryCardScan, e.militaryRegistered ? 0.3 : 0.0))
        scanRows(ctx, e, "fvoen", "lnfvoen", "Военный билет", 1);
    if (ctx.take(e, Section::LabourBookScan, 0.2))
        scanRows(ctx, e, "ftru", "lnftru", "Сведения о трудовой деятельности", 1);

    if (ctx.take(e, Section::Note, 0.08))
        ctx.out.put("dopsv", {{"dopn", ctx.out.next("lnn134")}, {"nn", e.nfam}, {"nn1", 1}, {"sved", T(r.pick(kNotes))},
                              {"file", QString()}, {"kl", 0}, {"vibb", 0}, {"bubu", 0}});

    if (ctx.take(e, Section::Benefit, 0.03)) {
        const auto& b = r.pick(kBenefits);
        const QString number = r.digits(6);
        ctx.out.put("lgo", {{"nn", e.nfam}, {"nn1", 1}, {"lgo", T(b[0])}, {"nom", number},
                            {"dv", r.day(e.birth.addYears(18), ctx.asOf)}, {"osn", T(b[1])}, {"kl", 0},
                            {"nono", ctx.out.next("lnlgo")}});
    }

    if (ctx.take(e, Section::Language, 0.15)) {
        const Language& l = r.pick(kLanguages);
        ctx.out.put("jazik", {{"nn", e.nfam}, {"nn1", 1}, {"njaz", T(l.code)}, {"jazz", T(l.name)},
                              {"uroven", T(r.pick(kLevels))}, {"kl", 0}, {"nono", ctx.out.next("lnjazik")}});
    }

    // A worker's trade is the main profession; office staff rarely list one.
    const Position& p = ctx.position(e.post());
    if (ctx.take(e, Section::Profession, p.kind == PositionKind::Worker ? 0.9 : 0.0))
        ctx.out.put("profes", {{"nn", e.nfam}, {"nn1", 1}, {"nprof", p.tradeCode}, {"prof", p.name.nominative},
                               {"klprof", p.kind == PositionKind::Worker ? T("Рабочие") : T("Служащие")}, {"kl", true},
                               {"nono", ctx.out.next("lnprofes")}});
}

}  // namespace bench

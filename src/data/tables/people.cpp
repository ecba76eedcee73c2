#include "data/tables/schema.h"

namespace data::tables {

using K = ColumnKind;

void appendPeopleTables(std::vector<TableDef>& out)
{
    // Employee rows of every organisation, with their history snapshots (his 1, nfam > 0) and
    // vacancies (his 1, nfam 0). nfam, the employee number the other tables refer to, comes
    // from lastn12 and is drawn only when a person is created.
    out.push_back({"vade",
                   {
                       {"nono", K::Integer},
                       {"nfam", K::Integer},
                       // Organisation number as text; the section tables keep it as a number.
                       {"nfil", K::Text},
                       {"tn", K::Text},
                       {"his", K::Logical},
                       {"datt0", K::DateText},
                       {"datizm0", K::DateTimeText},
                       {"polizm", K::Text},
                       {"user1", K::Text},
                       {"levv", K::Text},
                       {"zap", K::Logical},
                       // vibex, pornom and kl2 are marks of the working table; the server keeps 0.
                       {"vibex", K::Logical},
                       {"pornom", K::Integer},
                       {"kl2", K::Logical},
                       {"kl", K::Number}, {"kl1", K::Number}, {"kf", K::Number},
                       {"org", K::Number},
                       {"kodgrafik", K::Number},
                       {"family", K::Text},
                       {"name", K::Text},
                       {"name1", K::Text},
                       {"dfam", K::Text},
                       {"pol", K::Text},
                       {"rpad", K::Text}, {"dpad", K::Text}, {"vpadeg", K::Text},
                       {"tpadeg", K::Text}, {"predfio", K::Text},
                       {"spod", K::Text},
                       // Department code or the age in full years, whichever was written last.
                       {"nspod", K::Text},
                       {"rodot", K::Text}, {"dodot", K::Text}, {"vinotd", K::Text},
                       {"tvorotd", K::Text}, {"predotd", K::Text},
                       {"doltru", K::Text},
                       {"ndoltru", K::Text},
                       {"roddolsh", K::Text}, {"datdolsh", K::Text}, {"vindolsh", K::Text},
                       {"tvordolsh", K::Text}, {"preddolsh", K::Text},
                       {"nacho", K::Logical},
                       {"tmrtru", K::Text},
                       {"merab", K::Text},
                       {"kvalikat", K::Text},
                       {"dattru0", K::DateText},
                       {"dztk0", K::DateText},
                       {"ndtru", K::Text},
                       {"sdtru0", K::DateText},
                       {"nprtru", K::Text},
                       {"dapri0", K::DateText},
                       {"hara", K::Text},
                       {"reshim", K::Text},
                       {"prodol", K::Text},
                       {"ispit", K::Integer},
                       {"osnov", K::Text},
                       {"razr", K::Text},
                       {"dlitop", K::Text}, {"buka", K::Text},
                       {"usltrud", K::Memo},
                       {"objaz", K::Memo},
                       {"prof", K::Text},
                       {"perdol", K::Text}, {"perot", K::Text},
                       {"perokl", K::Number}, {"pernad", K::Number},
                       // The salary history was begun (its first period taken from the card), so
                       // a history whose periods were all deleted is not begun again.
                       addedLater({"oklnach", K::Logical}),
                       {"okl", K::Number, 13, 2},
                       // The rate is typed with three decimals (0.125 of a post).
                       {"dokl", K::Number, 9, 3},
                       // The rate as text, e.g. '100%'.
                       {"stv", K::Text},
                       {"nadpro", K::Number, 13, 2},
                       {"nadrub", K::Number, 13, 2},
                       // Additional allowances 1-5, percent then roubles. The pairs are
                       // nadpro1/nadrub1, nadpro2/nadrub2, upr/kat, npnd/dpnd, chepriz/chepridol.
                       {"nadpro1", K::Number, 13, 2}, {"nadpro2", K::Number, 13, 2},
                       {"upr", K::Number, 13, 2}, {"npnd", K::Number, 13, 2},
                       {"chepriz", K::Number, 13, 2},
                       {"nadrub1", K::Number}, {"nadrub2", K::Number}, {"kat", K::Number},
                       {"dpnd", K::Number}, {"chepridol", K::Number},
                       {"itogo", K::Number, 13, 2},
                       {"ktu", K::Number, 13, 2},
                       {"duvol0", K::DateText},
                       {"kluvol", K::Logical},
                       {"dapruv0", K::DateText},
                       {"npruvol", K::Text},
                       {"osuvol", K::Text},
                       {"osuvol1", K::Text},
                       {"nosuvol", K::Text},
                       {"staob", K::Text}, {"stamsm", K::Text}, {"stanep", K::Text},
                       {"ifin", K::Text}, {"nprz", K::Text},
                       {"stg10", K::DateText},
                       {"stg0", K::DateText}, {"stg20", K::DateText},
                       {"dattesz0", K::DateText},
                       // A coefficient, not a date text, despite the final 0.
                       {"koef0", K::Number, 5, 2},
                       {"pps", K::Logical}, {"mns", K::Logical},
                       // Never filled on the employee row.
                       {"datt10", K::DateText}, {"otsdat0", K::DateText}, {"podat0", K::DateText},
                       {"drosh0", K::DateText},
                       {"mrosh", K::Text}, {"grash", K::Text}, {"naz", K::Text},
                       {"sempol", K::Text},
                       {"nsempol", K::Text},
                       {"inn", K::Text, 12},
                       {"npens", K::Text, 14},
                       {"medpolis", K::Text},
                       {"tel", K::Text}, {"tel1", K::Text}, {"mob", K::Text}, {"dtel", K::Text},
                       {"email", K::Text}, {"www", K::Text}, {"kab", K::Text},
                       {"serpas", K::Text}, {"npas", K::Text}, {"vorg", K::Text},
                       {"kodp", K::Text},
                       {"dpas0", K::DateText},
                       {"dprz0", K::DateText},
                       {"serz", K::Text}, {"nzpas", K::Text}, {"vorgz", K::Text},
                       {"dzpas0", K::DateText}, {"srokzp0", K::DateText},
                       {"voditser", K::Text}, {"voditnom", K::Text},
                       {"voditpo0", K::DateText},
                       {"serpat", K::Text}, {"nompat", K::Text},
                       {"patsrok0", K::DateText},
                       {"datareg0", K::DateText},
                       {"regsrok0", K::DateText},
                       {"spezva", K::Text}, {"predel", K::Text},
                       {"mregind", K::Text}, {"mreggor", K::Text}, {"mregul", K::Text},
                       {"mregdom", K::Text}, {"mregkor", K::Text}, {"mregkv", K::Text},
                       {"nsu", K::Text}, {"ssu", K::Text},
                       {"mproind", K::Text}, {"mprogor", K::Text}, {"mproul", K::Text},
                       {"mprodom", K::Text}, {"mprokor", K::Text}, {"mprokv", K::Text},
                       {"tipob1", K::Text}, {"tipob2", K::Text},
                       {"naobd1", K::Text}, {"naobd2", K::Text},
                       {"sdip1", K::Text}, {"sdip2", K::Text},
                       {"ndip1", K::Text}, {"ndip2", K::Text},
                       {"namdip1", K::Text}, {"namdip2", K::Text},
                       {"spedip1", K::Text}, {"spedip2", K::Text},
                       {"kvdip1", K::Text}, {"kvdip2", K::Text},
                       {"dokdip10", K::DateText}, {"dokdip20", K::DateText},
                       {"nospe1", K::Text}, {"nospe2", K::Text}, {"nospe3", K::Text},
                       {"namstep", K::Text}, {"nstep", K::Text}, {"orgstep", K::Text},
                       {"nauch", K::Text},
                       {"datstep0", K::DateText},
                       {"uchstep", K::Text},
                       {"voikat", K::Text}, {"voizv", K::Text}, {"voisost", K::Text},
                       {"vus", K::Text},
                       {"voivus", K::Text},
                       {"voigod", K::Text}, {"naimkomi", K::Text}, {"obuch", K::Text},
                       {"speuch", K::Text}, {"snat", K::Text},
                       {"dopsv", K::Text},
                       {"pdf1", K::Text},
                       {"pdf2", K::Text},
                       {"pdf3", K::Text}, {"pdf4", K::Text}, {"pdf5", K::Text},
                       // Template memory, always ''. lastshab80 and lastfile80 are not dates.
                       {"lastshab", K::Text}, {"lastshab1", K::Text}, {"lastshab2", K::Text},
                       {"lastshab3", K::Text}, {"lastshab4", K::Text}, {"lastshab5", K::Text},
                       {"lastshab6", K::Text}, {"lastshab7", K::Text}, {"lastshab8", K::Text},
                       {"lastshab9", K::Text}, {"lastshab80", K::Text}, {"lastshabm", K::Text},
                       {"lastfile", K::Text}, {"lastfile1", K::Text}, {"lastfile2", K::Text},
                       {"lastfile3", K::Text}, {"lastfile4", K::Text}, {"lastfile5", K::Text},
                       {"lastfile6", K::Text}, {"lastfile7", K::Text}, {"lastfile8", K::Text},
                       {"lastfile9", K::Text}, {"lastfile80", K::Text}, {"lastfilem", K::Text},
                       {"grafik", K::Text},
                       {"doldat", K::Text}, {"dolrod", K::Text}, {"otdel", K::Text},
                       {"foto1", K::Text},
                       {"tru", K::Text}, {"vkla", K::Text},
                       {"dopus", K::Text}, {"dopus1", K::Text}
                   }, "nono", "lnsotr"});

    // At most one row per employee, found by the employee number.
    out.push_back({"sotrdop",
                   {
                       {"nfam", K::Integer},
                       {"statuvol", K::Text},
                       {"punkt", K::Text},
                       {"dvodit0", K::DateText},
                       {"katvodit", K::Text},
                       {"dzasel0", K::DateText},
                       {"vdsnat0", K::DateText},
                       {"vnam", K::Text}, {"vser", K::Text}, {"vnom", K::Text}, {"vkem", K::Text},
                       {"vdat0", K::DateText},
                       {"instb", K::Text}, {"inspg", K::Text},
                       {"sdati0", K::DateText},
                       {"datsmenn0", K::DateText},
                       {"sgoda", K::Number}, {"smenna", K::Number}, {"ztru", K::Number},
                       {"zpredost", K::Number},
                       {"vred", K::Text},
                       {"ztrudat0", K::DateText}, {"zpredostdat0", K::DateText},
                       {"vdsved0", K::DateText}, {"vdsvedu0", K::DateText},
                       {"vnsved", K::Text}, {"vnsvedu", K::Text}
                   }, "nfam"});

    // File bytes of an employee when files are kept inside the tables (one row per employee
    // number, made with the employee). Removing an instruction writes the number 0.
    out.push_back({"filesotr",
                   {
                       {"nom", K::Integer},
                       {"foto0", K::Binary},
                       {"pdf10", K::Binary},
                       // The other four card attachments, one column each, so that storing
                       // one never overwrites another.
                       addedLater({"pdf20", K::Binary}),
                       addedLater({"pdf30", K::Binary}),
                       addedLater({"pdf40", K::Binary}),
                       addedLater({"pdf50", K::Binary}),
                       {"instb0", K::Binary},
                       {"inspg0", K::Binary}
                   }, "nom"});

    // User accounts. `level` is a reserved word and is always quoted.
    out.push_back({"login",
                   {
                       {"n0", K::Integer},
                       {"userid", K::Text},
                       {"password", K::Text},
                       {"level", K::Text, 1},
                       {"opis", K::Text},
                       {"msopen", K::Logical},
                       {"email", K::Text}, {"email1", K::Text},
                       {"nepok", K::Logical},
                       {"podp", K::Text},
                       {"svov", K::Logical},
                       {"lastpodr", K::Integer},
                       {"lastpodr1", K::Text}
                   }, "n0", "lon0"});

    // The organisations each user may work in: one row per user and organisation.
    out.push_back({"achba",
                   {
                       {"nono", K::Integer},
                       {"n0", K::Integer},
                       {"nn", K::Integer},
                       {"nam", K::Text},
                       {"prim", K::Text},
                       {"vib", K::Logical},
                       {"vivi", K::Integer}
                   }, "nono", "lnachba"});

    // Earlier service periods; each counts (dat2 - dat1 + 1) x koef days toward the
    // service lengths its flags select.
    out.push_back({"intsta",
                   {
                       {"nn", K::Integer},
                       {"dat10", K::DateText}, {"dat20", K::DateText},
                       {"koef", K::Number, 0, 3},
                       {"kl", K::Logical},
                       {"kl1", K::Logical},
                       {"kl2", K::Logical},
                       {"kl3", K::Logical}, {"kl4", K::Logical}
                   }});

    // First names with their case forms and the patronymics formed from them.
    out.push_back({"amenfirstnames",
                   {
                       {"name", K::Text},
                       {"name1", K::Text}, {"name2", K::Text}, {"name3", K::Text},
                       {"name4", K::Text}, {"name5", K::Text},
                       {"sname", K::Text},
                       {"sname1", K::Text}, {"sname2", K::Text}, {"sname3", K::Text},
                       {"sname4", K::Text}, {"sname5", K::Text},
                       {"bname", K::Text},
                       {"bname1", K::Text}, {"bname2", K::Text}, {"bname3", K::Text},
                       {"bname4", K::Text}, {"bname5", K::Text}
                   }});
}

}  // namespace data::tables

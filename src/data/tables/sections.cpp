/*
 * Declares the tables of the personal-file sections as plain data; it opens no database and runs
 * no statement. Each definition gives the table name, its columns, the key column and the counter
 * that numbers the key. The key is `nono` everywhere except in `dopsv`, which uses `dopn`. One
 * column name can have different kinds in different tables: `kl` is a Number in most, an Integer
 * in `poosh` and `oklad`, and a Logical in `profes`. Code shared between sections must therefore
 * take the kind from the table's own definition and not from the column name.
 */
#include "data/tables/schema.h"

#include <utility>

namespace data::tables {

using K = ColumnKind;

// Adds to the end of `out` and leaves what is already there. The definitions keep bare `const
// char*` names, so these must be literals or other strings that live as long as the list; the loop
// over the scanned documents meets this by pairing literals. Numbers after a kind are width, then
// scale: `stav` with 9, 3 holds six digits before the point and keeps 0.125 exactly, while a bare
// Number has two decimals. Choose the kind with care for names ending in 0: `sdat0` becomes the
// field `sdat` in `koma`, where it is a DateText, but stays `sdat0` in `perev`, where it is a
// Text.
void appendSectionTables(std::vector<TableDef>& out)
{
    // Family members.
    out.push_back({"semja",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"who", K::Text},
                       {"fam", K::Text}, {"nam1", K::Text}, {"nam2", K::Text},
                       {"drosh0", K::DateText},
                       {"grosh", K::Text},
                       {"mrab", K::Text},
                       {"dol", K::Text},
                       {"kl", K::Number},
                       {"fio", K::Text},
                       {"vibsem", K::Number}, {"pornom", K::Number},
                       {"nono", K::Integer}
                   }, "nono", "lnsemja"});

    // Positions held.
    out.push_back({"dolsh",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"ndol", K::Text},
                       {"dol", K::Text},
                       {"dnaz0", K::DateText},
                       {"npri", K::Text},
                       {"kl", K::Number},
                       {"nono", K::Integer}
                   }, "nono", "lndolsh"});

    // Attestations. The add writes nfil 0.
    out.push_back({"attest",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"svatt", K::Text},
                       {"datat0", K::DateText},
                       {"reshkom", K::Text},
                       {"ndoc", K::Text},
                       {"datdoc0", K::DateText},
                       {"osnov", K::Text},
                       {"srok0", K::DateText},
                       {"ned", K::Logical},
                       {"nfil", K::Number},
                       {"fio", K::Text},
                       {"kl", K::Number},
                       {"nono", K::Integer}
                   }, "nono", "lnattest"});

    // Qualification upgrades.
    out.push_back({"povkv",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"svedpov", K::Text},
                       {"sdat0", K::DateText},
                       {"datpov0", K::DateText},
                       {"vidpov", K::Text},
                       {"namuch", K::Text},
                       {"viddoc", K::Text},
                       {"nom", K::Text},
                       {"datt0", K::DateText},
                       {"osnov", K::Text},
                       {"datoksv0", K::DateText},
                       {"zak", K::Logical},
                       {"nfil", K::Number},
                       {"sot", K::Text},
                       {"kl", K::Number},
                       {"nono", K::Integer}
                   }, "nono", "lnpovkv"});

    // Retraining.
    out.push_back({"perepod",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"datt0", K::DateText},
                       {"datpere0", K::DateText},
                       {"svpere", K::Text},
                       {"vidpere", K::Text},
                       {"namuch", K::Text},
                       {"viddoc", K::Text},
                       {"nomer", K::Text},
                       {"datta0", K::DateText},
                       {"osnov", K::Text},
                       {"datoksv0", K::DateText},
                       {"zak", K::Logical},
                       {"nfil", K::Number},
                       {"sot", K::Text},
                       {"kl", K::Number},
                       {"nono", K::Integer}
                   }, "nono", "lnperepod"});

    // Material-liability contracts.
    out.push_back({"matot",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"svmat", K::Text},
                       {"ndog", K::Text},
                       {"datzak0", K::DateText},
                       {"rab", K::Text},
                       {"svaz", K::Text},
                       {"cen", K::Text},
                       {"kl", K::Number},
                       {"nono", K::Integer}
                   }, "nono", "lnmatot"});

    // Vacations: a main part and an optional additional part. n0, the document number,
    // comes from ln3.
    out.push_back({"otpusk1",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"n0", K::Integer},
                       {"vidot", K::Text},
                       {"neop", K::Logical},
                       {"nach0", K::DateText},
                       {"koldn", K::Integer},
                       {"dopot", K::Integer},
                       {"vsego", K::Integer},
                       {"okonch0", K::DateText},
                       {"period10", K::DateText}, {"period20", K::DateText},
                       {"plus", K::Text},
                       {"dapri0", K::DateText},
                       // dop1-dop3 are texts here, numbers in oklad.
                       {"dop3", K::Text},
                       {"neop1", K::Logical},
                       {"dop2", K::Text},
                       {"godop", K::Number},
                       {"dop1", K::Text},
                       {"osnov", K::Text},
                       {"ned", K::Logical},
                       // Written '' when the vacation is added and never updated.
                       {"pmm10", K::DateText}, {"pmm20", K::DateText},
                       {"nfil", K::Number},
                       {"npri", K::Text}, {"cheot", K::Text}, {"fio", K::Text},
                       {"vibsem", K::Number}, {"pornom", K::Number}, {"kl", K::Number},
                       {"nono", K::Integer}
                   }, "nono", "lnotpusk1"});

    // Awards and incentives; n0, the document number, comes from ln1.
    out.push_back({"poosh",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"svpoosh", K::Memo},
                       {"vidpoosh", K::Text},
                       {"datpoo0", K::DateText},
                       {"ndoc", K::Text},
                       {"kl", K::Integer},
                       {"osnov", K::Text},
                       {"summ", K::Number, 13, 2},
                       {"n0", K::Integer},
                       {"fio", K::Text},
                       {"vibsem", K::Integer}, {"pornom", K::Integer},
                       {"nono", K::Integer}
                   }, "nono", "lnpoosh"});

    // Disciplinary penalties.
    out.push_back({"vsiska",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"svvsi", K::Text},
                       {"vidvsi", K::Text},
                       {"datvsi0", K::DateText},
                       {"ndoc", K::Text},
                       {"osnov", K::Text},
                       {"prich", K::Text},
                       {"dat0", K::DateText},
                       {"nomakt", K::Text},
                       {"datakt0", K::DateText},
                       {"kl", K::Number},
                       {"soder", K::Memo},
                       {"nono", K::Integer}
                   }, "nono", "lnvsiska"});

    // Business trips; n0, the document number, comes from ln4.
    out.push_back({"koma",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"kuda", K::Text},
                       {"orgas", K::Text},
                       {"prikaz", K::Text},
                       {"dapri0", K::DateText},
                       {"sdat0", K::DateText}, {"podat0", K::DateText},
                       {"koldn", K::Number},
                       {"sel", K::Text},
                       {"za", K::Text},
                       {"osn", K::Text},
                       {"soder", K::Memo},
                       {"n0", K::Integer},
                       {"kl", K::Number},
                       {"fio", K::Text},
                       {"vibsem", K::Number}, {"pornom", K::Number},
                       {"nono", K::Integer}
                   }, "nono", "lnkoma"});

    // Transfers; n0, the document number, comes from ln2.
    out.push_back({"perev",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"nono", K::Integer},
                       {"n0", K::Integer},
                       {"fir", K::Logical},
                       {"kl", K::Number},
                       {"vidper", K::Text},
                       {"dperev0", K::DateText},
                       {"srokper0", K::DateText},
                       {"svperev", K::Text},
                       {"npri", K::Text},
                       {"dapri0", K::DateText},
                       {"osnov", K::Text},
                       {"oldotd", K::Text}, {"olddol", K::Text},
                       {"oldokl", K::Number},
                       {"oldnpro", K::Number}, {"oldnrub", K::Number},
                       {"oldktu", K::Number},
                       {"oldnpro1", K::Number}, {"oldnpro2", K::Number}, {"oldnpro3", K::Number},
                       {"oldnpro4", K::Number}, {"oldnpro5", K::Number},
                       {"oldnrub1", K::Number}, {"oldnrub2", K::Number}, {"oldnrub3", K::Number},
                       {"oldnrub4", K::Number}, {"oldnrub5", K::Number},
                       {"oldstv", K::Number},
                       {"newotd", K::Text}, {"newdol", K::Text},
                       {"newokl", K::Number},
                       {"nnadpro", K::Number}, {"nnadrub", K::Number},
                       {"newktu", K::Number},
                       {"nnadpro1", K::Number}, {"nnadpro2", K::Number}, {"nnadpro3", K::Number},
                       {"nnadpro4", K::Number}, {"nnadpro5", K::Number},
                       {"nnadrub1", K::Number}, {"nnadrub2", K::Number}, {"nnadrub3", K::Number},
                       {"nnadrub4", K::Number}, {"nnadrub5", K::Number},
                       {"newstv", K::Number},
                       {"newit", K::Number},
                       {"datvoen0", K::DateText},
                       {"nomvoen", K::Text},
                       // sdat0 and podat0 are texts here, always ''.
                       {"fio", K::Text}, {"sdat0", K::Text}, {"podat0", K::Text},
                       {"vibsem", K::Number}, {"pornom", K::Number}
                   }, "nono", "lnperev"});

    // Salary periods, written by the salary section and by transfers.
    out.push_back({"oklad",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"dat10", K::DateText}, {"dat20", K::DateText},
                       {"okl", K::Number},
                       {"stv", K::Number},
                       {"proktu", K::Number},
                       // Allowance in roubles here; the KTU coefficient is dop1.
                       {"ktu", K::Number},
                       {"nadpro1", K::Number}, {"nadpro2", K::Number}, {"nadpro3", K::Number},
                       {"nadpro4", K::Number}, {"nadpro5", K::Number},
                       {"nadrub1", K::Number}, {"nadrub2", K::Number}, {"nadrub3", K::Number},
                       {"nadrub4", K::Number}, {"nadrub5", K::Number},
                       {"dop1", K::Number},
                       {"npri", K::Text},
                       {"dapri0", K::DateText},
                       {"tema", K::Text},
                       {"soder", K::Memo},
                       {"aa", K::Integer},
                       {"bb", K::Text},
                       {"kl", K::Integer},
                       // Numbers here, texts in otpusk1.
                       {"dop2", K::Integer}, {"dop3", K::Integer},
                       {"nono", K::Integer}
                   }, "nono", "lnoklad"});

    // Languages.
    out.push_back({"jazik",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"njaz", K::Text},
                       {"jazz", K::Text},
                       {"uroven", K::Text},
                       {"kl", K::Number},
                       {"nono", K::Integer}
                   }, "nono", "lnjazik"});

    // Professions.
    out.push_back({"profes",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"nprof", K::Text},
                       {"prof", K::Text},
                       {"klprof", K::Text},
                       // The main profession (at most one per employee).
                       {"kl", K::Logical},
                       {"nono", K::Integer}
                   }, "nono", "lnprofes"});

    // Medical examinations, each with at most one attached file "medob"+N, N from lnmed.
    out.push_back({"medob",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"medob", K::Text},
                       {"datob0", K::DateText},
                       {"mestoob", K::Text},
                       {"zakvra", K::Text},
                       {"srokdsp0", K::DateText},
                       {"sernom", K::Text},
                       {"ned", K::Logical},
                       {"pdf", K::Text},
                       // Removing the attachment writes the number 0 here.
                       {"pdf10", K::Binary},
                       {"nfil", K::Number},
                       {"kl", K::Number}, {"n0", K::Integer},
                       {"fio", K::Text},
                       {"vibsem", K::Number}, {"pornom", K::Number},
                       {"nono", K::Integer}
                   }, "nono", "lnmedob"});

    // Personal medical books.
    out.push_back({"medk",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"nomer", K::Text},
                       {"datt20", K::DateText}, {"datt30", K::DateText},
                       {"datt10", K::DateText},
                       // The vacation names are reused for due dates here.
                       {"nach0", K::DateText},
                       {"okonch0", K::DateText},
                       {"period10", K::DateText}, {"period20", K::DateText},
                       {"entero0", K::DateText}, {"sanbak0", K::DateText}, {"lor0", K::DateText},
                       {"stomat0", K::DateText}, {"stafil0", K::DateText}, {"nark0", K::DateText},
                       {"psih0", K::DateText}, {"ginek0", K::DateText},
                       {"priv10", K::DateText}, {"priv20", K::DateText}, {"priv30", K::DateText},
                       {"priv40", K::DateText},
                       {"zak", K::Logical},
                       {"nfil", K::Number},
                       // The employee's full name when the book was made.
                       {"vidot", K::Text},
                       {"fio", K::Text},
                       {"kl", K::Number}, {"koldn", K::Number},
                       {"vibsem", K::Number}, {"pornom", K::Number},
                       {"plus", K::Text},
                       // A text despite the final 0.
                       {"dop0", K::Text},
                       {"nono", K::Integer}
                   }, "nono", "lnmedk"});

    // Safety briefings.
    out.push_back({"intb",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"svintb", K::Text},
                       {"datpro0", K::DateText},
                       {"datsle0", K::DateText},
                       {"zak", K::Logical},
                       {"nfil", K::Number},
                       {"fio", K::Text},
                       {"kl", K::Number},
                       {"nono", K::Integer}
                   }, "nono", "lnintb"});

    // Additional information, each item with at most one attached file. The key is dopn;
    // there is no nono. `file` is a reserved word.
    out.push_back({"dopsv",
                   {
                       {"dopn", K::Integer},
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"sved", K::Memo},
                       {"file", K::Text},
                       {"foto0", K::Binary},
                       {"kl", K::Number},
                       {"vibb", K::Number},
                       // List restriction after a scan.
                       {"bubu", K::Number}
                   }, "dopn", "lnn134"});

    // Scanned documents: internal passport, foreign passport, military card, labour book.
    // A new row gets the number 0 in foto0.
    for (const auto& [name, counter] : {std::pair{"fpas", "lnfpas"}, std::pair{"fzpas", "lnfzpas"},
                                        std::pair{"fvoen", "lnfvoen"}, std::pair{"ftru", "lnftru"}})
        out.push_back({name,
                       {
                           {"nn", K::Integer},
                           {"nn1", K::Integer},
                           {"nam", K::Text},
                           {"pdf", K::Text},
                           {"foto0", K::Binary},
                           {"dopn", K::Integer},
                           {"vibb", K::Number},
                           {"kl", K::Number},
                           {"nono", K::Integer}
                       },
                       "nono", counter});

    // Events; the date is a reminder date.
    out.push_back({"sobit",
                   {
                       {"nn", K::Integer},
                       {"dat0", K::DateText},
                       {"zak", K::Logical},
                       {"nfil", K::Number},
                       {"nn1", K::Integer}, {"kl", K::Number}, {"nono", K::Integer},
                       // What the event is.
                       addedLater({"sobyt", K::Text})
                   }, "nono", "lnsobit"});

    // Honorary titles and achievements.
    out.push_back({"step",
                   {
                       {"nn", K::Integer},
                       {"nam", K::Text},
                       {"dat0", K::DateText},
                       {"nn1", K::Integer}, {"kl", K::Number}, {"nono", K::Integer}
                   }, "nono", "lnstep"});

    // Qualification grades, class ranks and military ranks.
    out.push_back({"klass",
                   {
                       {"nn", K::Integer},
                       {"datt0", K::DateText},
                       {"nam", K::Text},
                       {"nadb", K::Number},
                       {"osnov", K::Text},
                       {"nn1", K::Integer}, {"kl", K::Number}, {"nono", K::Integer}
                   }, "nono", "lnklass"});

    // Combined duties.
    out.push_back({"spsovme",
                   {
                       {"nn", K::Integer},
                       {"nom", K::Text},
                       {"datt0", K::DateText},
                       {"sovdol", K::Text},
                       {"per10", K::DateText}, {"per20", K::DateText},
                       {"sumdop", K::Number},
                       {"nn1", K::Integer}, {"kl", K::Number}, {"nono", K::Integer}
                   }, "nono", "lnspsovme"});

    // Second jobs: internal (with the employer itself) or external, where, how much of a
    // full rate, for which period, on which order.
    out.push_back({"spsovmest",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer}, {"kl", K::Number}, {"nono", K::Integer},
                       addedLater({"vid", K::Text}),
                       addedLater({"spod", K::Text}),
                       addedLater({"dol", K::Text}),
                       addedLater({"stav", K::Number, 9, 3}),
                       addedLater({"per10", K::DateText}), addedLater({"per20", K::DateText}),
                       addedLater({"npri", K::Text}), addedLater({"dapri0", K::DateText})
                   }, "nono", "lnspsovmest"});

    // Absences.
    out.push_back({"progul",
                   {
                       {"nn", K::Integer},
                       {"sdat0", K::DateText}, {"podat0", K::DateText},
                       {"koldn", K::Number},
                       {"prim", K::Text},
                       {"nn1", K::Integer}, {"kl", K::Number}, {"nono", K::Integer}
                   }, "nono", "lnprogul"});

    // Sick-leave certificates.
    out.push_back({"bol",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"dat10", K::DateText}, {"dat20", K::DateText},
                       {"koldn", K::Number},
                       {"vid", K::Text},
                       {"prim", K::Text},
                       {"kl", K::Number}, {"nono", K::Integer}
                   }, "nono", "lnbol"});

    // Social benefits.
    out.push_back({"lgo",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"lgo", K::Text},
                       {"nom", K::Text},
                       {"dv0", K::DateText},
                       {"osn", K::Text},
                       {"kl", K::Number}, {"nono", K::Integer}
                   }, "nono", "lnlgo"});
}

}  // namespace data::tables

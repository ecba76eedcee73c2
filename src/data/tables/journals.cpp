#include "data/tables/schema.h"

namespace data::tables {

using K = ColumnKind;

void appendJournalTables(std::vector<TableDef>& out)
{
    // Orders journals: prikj for every order, prikjko for business-trip orders when they have a
    // series of their own. A row is inserted once and never changed; nono repeats nn.
    const std::vector<ColumnDef> orderJournal{
        {"nn", K::Integer},
        {"nom", K::Text},
        {"datt0", K::DateText},
        {"namprik", K::Text},
        {"nakogo", K::Text, 240},
        {"kl", K::Integer},
        {"fill", K::Text},
        {"nfill", K::Text},
        {"prim", K::Text},
        // Same value as nn.
        {"nono", K::Integer}
    };
    out.push_back({"prikj", orderJournal, "nn", "priklnn"});
    out.push_back({"prikjko", orderJournal, "nn", "priklnnko"});

    // Labour-contract journal. It has no nono column; the dismissal finds its row by nfill,
    // datt0, nom and nakogo.
    out.push_back({"trudog",
                   {
                       {"nn", K::Integer},
                       {"nom", K::Text},
                       {"datt0", K::DateText},
                       {"namprik", K::Text},
                       {"nakogo", K::Text, 240},
                       {"kl", K::Number},
                       {"fill", K::Text}, {"nfill", K::Text},
                       {"prim", K::Text},
                       {"dol", K::Text},
                       {"datdog0", K::DateText}
                   }, "nn", "trulnn"});

    // Labour-book entries written by hire, transfer and dismissal.
    out.push_back({"trud",
                   {
                       {"nn", K::Integer},
                       {"nn1", K::Integer},
                       {"dattr0", K::DateText},
                       {"sveper", K::Memo},
                       {"osnov", K::Text},
                       {"kl", K::Number},
                       {"podat0", K::DateText},
                       {"vidkod", K::Text},
                       {"vidkadr", K::Text},
                       {"datadok0", K::DateText},
                       {"nomerdok", K::Text},
                       {"statuvol", K::Text},
                       {"punkt", K::Text},
                       {"family", K::Text}, {"name", K::Text}, {"name1", K::Text},
                       {"snils", K::Text},
                       {"dol", K::Text}, {"otdel", K::Text},
                       {"kodfunc", K::Text}, {"seria", K::Text},
                       {"otmena", K::Number}, {"renames", K::Number},
                       {"datotmena0", K::DateText}, {"sdat0", K::DateText},
                       {"drosh0", K::DateText},
                       {"sovmest", K::Logical},
                       {"nono", K::Integer}
                   }, "nono", "lntrud"});

    // Journal of system events; insert only.
    out.push_back({"syslog",
                   {
                       {"dtime0", K::DateTimeText},
                       {"usr", K::Text},
                       {"inout", K::Text},
                       {"kl", K::Number}
                   }});

    // E-mail sent from the program, one row per message (a mailing sent to each recipient
    // apart is a row per recipient). nn is the employee of a message to one employee, 0 for
    // a mailing; kl is 1 when the server took the message, and rez says what it answered.
    out.push_back(addedLater({"mailarh",
                   {
                       {"nono", K::Integer},
                       {"nfil", K::Text},
                       {"nn", K::Integer},
                       {"dtime0", K::DateTimeText},
                       {"usr", K::Text},
                       {"otkogo", K::Text},
                       {"komu", K::Memo},
                       {"tema", K::Text, 200},
                       {"tekst", K::Memo},
                       {"kl", K::Logical},
                       {"rez", K::Memo}
                   }, "nono", "lnmailarh"}));

    // Instruction registers: labour protection (instrtb) and fire safety (instrpg). nom, the
    // registration number, comes from instrtblnn1 / instrpglnn1. `file` is a reserved word.
    const std::vector<ColumnDef> instructionJournal{
        {"nn", K::Integer},
        {"nom", K::Text},
        {"datut0", K::DateText}, {"datpost0", K::DateText},
        {"naim", K::Text},
        {"dol", K::Text},
        {"otd", K::Text},
        {"file", K::Text},
        {"nfill", K::Text},
        {"fill", K::Text},
        {"ins0", K::Binary}
    };
    out.push_back({"instrtb", instructionJournal, "nn", "instrtblnn"});
    out.push_back({"instrpg", instructionJournal, "nn", "instrpglnn"});
}

}  // namespace data::tables

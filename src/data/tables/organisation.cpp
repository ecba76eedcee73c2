#include "data/tables/schema.h"

namespace data::tables {

using K = ColumnKind;

void appendOrganisationTables(std::vector<TableDef>& out)
{
    // Employing organisations. nn is the organisation number the other tables refer to.
    // tabno is the last personnel number issued; nompri, nompri1 and nomdog are the next
    // order, trip-order and contract numbers.
    out.push_back({"chbas",
                   {
                       {"nono", K::Integer},
                       {"nn", K::Integer},
                       {"nam", K::Text},
                       {"fulnam", K::Text},
                       {"gorod", K::Text}, {"adres", K::Text},
                       {"inn", K::Text}, {"kpp", K::Text}, {"okpo", K::Text}, {"ogrn", K::Text},
                       {"tel", K::Text},
                       {"rs", K::Text}, {"bank", K::Text}, {"ks", K::Text}, {"bik", K::Text},
                       {"dol", K::Text}, {"dolrod", K::Text},
                       {"ruk", K::Text}, {"ruk1", K::Text}, {"ruk2", K::Text},
                       {"rukrod", K::Text}, {"rukrod1", K::Text}, {"rukrod2", K::Text},
                       {"kadr", K::Text}, {"dkadr", K::Text},
                       {"buh", K::Text},
                       {"prim", K::Text},
                       {"tabn", K::Logical},
                       {"tabno", K::Integer},
                       {"nompri", K::Integer},
                       {"prefpri1", K::Text}, {"prefpri2", K::Text},
                       {"nompri1", K::Integer},
                       {"prefpri3", K::Text}, {"prefpri4", K::Text},
                       {"nomdog", K::Integer},
                       {"prefdog1", K::Text}, {"prefdog2", K::Text}
                   }, "nono", "lnchbas"});

    // The default organisation, read at start-up (its first row).
    out.push_back({"chtek",
                   {
                       {"nn", K::Integer},
                       {"nam", K::Text},
                       {"fulnam", K::Text},
                       {"gorod", K::Text}, {"adres", K::Text},
                       {"inn", K::Text}, {"kpp", K::Text}, {"okpo", K::Text}, {"ogrn", K::Text},
                       {"tel", K::Text},
                       {"rs", K::Text}, {"bank", K::Text}, {"ks", K::Text}, {"bik", K::Text},
                       {"dol", K::Text}, {"dolrod", K::Text},
                       {"ruk", K::Text}, {"ruk1", K::Text}, {"ruk2", K::Text},
                       {"rukrod", K::Text}, {"rukrod1", K::Text}, {"rukrod2", K::Text},
                       {"kadr", K::Text}, {"dkadr", K::Text},
                       {"buh", K::Text},
                       {"regpfr", K::Text}, {"terpfr", K::Text},
                       {"predpfr", K::Text}, {"prednam", K::Text}, {"predinn", K::Text},
                       {"predkpp", K::Text}
                   }});

    // Program settings. This and the other one-row tables are updated without a condition.
    out.push_back({"nast",
                   {
                       {"kl", K::Logical},
                       {"pernap", K::Logical},
                       {"kl1", K::Logical},
                       {"vima", K::Logical},
                       {"kl9", K::Logical},
                       {"kl4", K::Logical},
                       {"kl3", K::Logical},
                       // A switch, not a date text.
                       {"kl10", K::Logical},
                       {"kl11", K::Logical},
                       {"podrosys", K::Logical},
                       {"lokraz", K::Logical},
                       {"sta", K::Logical},
                       {"stst", K::Logical},
                       {"avtopri", K::Logical},
                       {"kom", K::Logical},
                       {"pokgen", K::Logical},
                       {"ddt", K::Logical},
                       // Access key of the address service: never shown or logged.
                       {"dadata", K::Text},
                       {"grif", K::Text},
                       // Colours as RGB with red in the lowest byte.
                       {"svtt", K::Integer},
                       {"svtt98", K::Integer},
                       {"svttab", K::Integer},
                       {"milot", K::Text}, {"smtp", K::Text},
                       {"indmil", K::Logical}, {"ssl", K::Logical}, {"autent", K::Logical},
                       {"netpred", K::Logical}, {"avtodo", K::Logical},
                       {"svet", K::Text}, {"star", K::Text},
                       {"ochs", K::Logical},
                       {"ochs1", K::Integer},
                       {"otpusk", K::Logical},
                       // Only the working table ever holds a value.
                       {"sotras", K::Number}
                   }, nullptr, nullptr, true});

    // Reminders for the section records: a switch and the days ahead for each kind.
    out.push_back({"opomed",
                   {
                       {"kl", K::Logical}, {"za", K::Integer},
                       {"kl1", K::Logical}, {"za1", K::Integer},
                       {"kl2", K::Logical}, {"za2", K::Integer},
                       {"kl3", K::Logical}, {"za3", K::Integer},
                       {"kl4", K::Logical}, {"za4", K::Integer},
                       {"kl5", K::Logical}, {"za5", K::Integer},
                       {"kl6", K::Logical}, {"za6", K::Integer},
                       {"kl7", K::Logical}, {"za7", K::Integer}
                   }, nullptr, nullptr, true});

    // Reminders for the dates of the employee row: a switch and the days ahead for each kind.
    out.push_back({"nap",
                   {
                       {"kl", K::Logical}, {"kol", K::Integer},
                       {"kl1", K::Logical}, {"kol1", K::Integer},
                       {"kl2", K::Logical}, {"kol2", K::Integer},
                       {"kl3", K::Logical}, {"kol3", K::Integer},
                       {"kl4", K::Logical}, {"kol4", K::Integer},
                       {"kl5", K::Logical}, {"kol5", K::Integer}
                   }, nullptr, nullptr, true});

    // Month last chosen in the birthday list, shared by all users.
    out.push_back({"dnrol", {{"mes", K::Text}}, nullptr, nullptr, true});

    // Date of the last daily service recalculation. The row is made by a column-less
    // INSERT ... VALUES(''), so the table keeps exactly one column; it has no 0 suffix.
    out.push_back({"ldds", {{"dd", K::DateText}}, nullptr, nullptr, true});

    // Photo source last chosen: camera, scanner, or file when both are 0.
    out.push_back({"kff", {{"kf", K::Logical}, {"kf1", K::Logical}}, nullptr, nullptr, true});

    // Name of the allowance shared by all employees.
    out.push_back({"namnad", {{"nam1", K::Text}}, nullptr, nullptr, true});

    // Thirteen values read at start-up.
    out.push_back({"oboz",
                   {
                       {"aboz1", K::Text}, {"aboz2", K::Text}, {"aboz3", K::Text},
                       {"aboz4", K::Text}, {"aboz5", K::Text}, {"aboz6", K::Text},
                       {"aboz7", K::Text}, {"aboz8", K::Text}, {"aboz9", K::Text},
                       {"aboz10", K::Text}, {"aboz11", K::Text}, {"aboz12", K::Text},
                       {"aboz13", K::Text}
                   }, nullptr, nullptr, true});

    // True when the notice form is not to be shown.
    out.push_back({"znap1", {{"nn", K::Logical}}});

    // External viewer program; its first row is used.
    out.push_back({"videos", {{"n1", K::Text}, {"n2", K::Text}}});
}

}  // namespace data::tables

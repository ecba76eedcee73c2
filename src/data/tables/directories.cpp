#include "data/tables/schema.h"

#include <string>
#include <string_view>

namespace data::tables {

using K = ColumnKind;

std::span<const char* const> smallDirectoryTables()
{
    static const char* const names[] = {
        "sprodd",
        "spattest1", "spattest2", "spattest3",
        "sppovkv1spr", "sppovkv2spr", "sppovkv3spr", "sppovkv4spr", "sppovkv5spr",
        "spperep1spr", "spperep2spr", "spperep3spr", "spperep4spr", "spperep5spr",
        "spspmat1", "spspmat2", "spspmat3", "spspmat4",
        "spprv", "spspokl1", "spspokl2",
    };
    return names;
}

const char* smallDirectoryCounter(const char* table)
{
    // The counters live as long as the program: one name per table, made once.
    static const std::vector<std::string> counters = [] {
        std::vector<std::string> out;
        for (const char* name : smallDirectoryTables())
            out.push_back(std::string("ln") + name);
        return out;
    }();
    const auto names = smallDirectoryTables();
    for (size_t i = 0; i < names.size(); ++i)
        if (std::string_view(names[i]) == table)
            return counters[i].c_str();
    return nullptr;
}

void appendDirectoryTables(std::vector<TableDef>& out)
{
    // Departments, shared by all organisations. dat is the dative case, not a date.
    out.push_back({"spstpod",
                   {
                       {"nn", K::Text},
                       {"nam", K::Text},
                       {"kl", K::Number},
                       {"rodit", K::Text}, {"dat", K::Text}, {"vinit", K::Text},
                       {"tvorit", K::Text}, {"predl", K::Text},
                       {"nono", K::Integer}
                   }, "nono", "lnspstpod"});

    // Positions, shared by all organisations. dat is the dative case, not a date.
    out.push_back({"spdoll",
                   {
                       {"nn", K::Text},
                       {"nam", K::Text},
                       {"kl", K::Number},
                       {"objaz", K::Text},
                       {"rodit", K::Text}, {"dat", K::Text}, {"vinit", K::Text},
                       {"tvorit", K::Text}, {"predl", K::Text},
                       {"nono", K::Integer}
                   }, "nono", "lnspdoll"});

    // Vacation types; the leading words of vidotp drive the entitlement calculation.
    out.push_back({"vidot",
                   {
                       {"nn", K::Number},
                       {"nn1", K::Integer},
                       {"vidotp", K::Text},
                       {"neop", K::Logical},
                       {"nono", K::Integer}
                   }, "nono", "lnvidot"});

    // The small directories of the sections: the wordings an office keeps to choose a
    // cell's text from (kinship, what an attestation was, a commission's decision …), one
    // text each.
    for (const char* name : smallDirectoryTables())
        out.push_back(addedLater({name, {{"nam", K::Text}, {"kl", K::Number}, {"nono", K::Integer}}, "nono",
                                  smallDirectoryCounter(name)}));

    // Work regimes with their annual vacation days.
    out.push_back({"dop2", {{"nam", K::Text}, {"dney", K::Number}}});

    // Public holidays; a date listed twice counts twice.
    out.push_back({"rasp", {{"prdat0", K::DateText}}});

    // Code lists of the statistical cards: a name as the employee row holds it, and its code
    // (a text). Citizenships, places of birth, post-graduate education, marital statuses,
    // specialities, kinds of education, academic degrees.
    for (const char* name : {"gra", "mro", "nv", "spa", "spez", "tipob", "uchst"})
        out.push_back({name, {{"nam", K::Text}, {"nn", K::Text}}});

    // File stores used instead of the binary columns when files live in file tables: one row
    // per stored file name (a new version deletes the old row first).
    for (const char* name : {"fotsot", "fotdok", "instruction", "doks", "dopsved"})
        out.push_back({name,
                       {{"stream_id", K::Guid}, {"file_stream", K::Binary}, {"name", K::Text, 255}},
                       "name"});
}

}  // namespace data::tables

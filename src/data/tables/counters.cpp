#include "data/tables/schema.h"

namespace data::tables {

using K = ColumnKind;

// Every counter is a table of its own: pn is the last number issued, pn1 marks the live
// row (1). Most number the row key of the table they are named after (ln + table name);
// the others number a second column or something outside the tables.
void appendCounterTables(std::vector<TableDef>& out)
{
    static const char* const names[] = {
        // Employees: the employee number nfam, and the row key of every employee row.
        "lastn12", "lnsotr",
        // Users and their access rows.
        "lon0", "lnachba",
        // Organisations and the shared directories.
        "lnchbas", "lnspstpod", "lnspdoll", "lnvidot",
        // Journals.
        "priklnn", "priklnnko", "trulnn", "lntrud",
        "instrtblnn", "instrtblnn1", "instrpglnn", "instrpglnn1", "lnmailarh",
        // Personal-file sections.
        "lnsemja", "lndolsh", "lnattest", "lnpovkv", "lnperepod", "lnmatot", "lnotpusk1",
        "lnpoosh", "lnvsiska", "lnkoma", "lnperev", "lnoklad", "lnjazik", "lnprofes",
        "lnmedob", "lnmedk", "lnintb", "lnfpas", "lnfzpas", "lnfvoen", "lnftru",
        "lnsobit", "lnstep", "lnklass", "lnspsovme", "lnspsovmest", "lnprogul", "lnbol", "lnlgo",
        // Additional information (its key dopn).
        "lnn134",
        // Document numbers n0 of awards, transfers, vacations and business trips.
        "ln1", "ln2", "ln3", "ln4",
        // Number N of the medical-examination attachment "medob"+N.
        "lnmed",
    };
    for (const char* name : names)
        out.push_back(
            {name, {{"pn", K::Integer}, {"pn1", K::Integer}}, nullptr, nullptr, false, true});
    // The keys of the sections' small directories.
    for (const char* table : smallDirectoryTables())
        out.push_back({smallDirectoryCounter(table), {{"pn", K::Integer}, {"pn1", K::Integer}}, nullptr, nullptr,
                       false, true});

    // The change stamp of each table whose working table a reload may keep: triggers
    // advance `ver` with every statement that writes the table, so an unchanged stamp
    // means the rows read at that stamp are still the server's.
    out.push_back({"tabver", {{"tname", K::Text, 20}, {"ver", K::Integer}}, "tname"});
}

}  // namespace data::tables

#include "data/tables/schema.h"

#include <algorithm>
#include <cstring>

namespace data::tables {

using K = ColumnKind;

// Every counter is a table of its own: pn is the last number issued, pn1 marks the live
// row (1). Most number the row key of the table they are named after (ln + table name),
// and a table's declaration naming its key counter declares that counter too; the list
// below holds those that number a second column or something outside the tables, and the
// key counters of the tables outside the personal-file sections.
void appendCounterTables(std::vector<TableDef>& out)
{
    const auto counter = [](const char* name) {
        return TableDef{name, {{"pn", K::Integer}, {"pn1", K::Integer}}, nullptr, nullptr, false, true};
    };
    static const char* const beforeMail[] = {
        // Employees: the employee number nfam, and the row key of every employee row.
        "lastn12", "lnsotr",
        // Users and their access rows.
        "lon0", "lnachba",
        // Organisations and the shared directories.
        "lnchbas", "lnspstpod", "lnspdoll", "lnvidot",
        // Journals.
        "priklnn", "priklnnko", "trulnn", "lntrud",
        "instrtblnn", "instrtblnn1", "instrpglnn", "instrpglnn1",
    };
    static const char* const afterMail[] = {
        // Additional information (its key dopn).
        "lnn134",
        // Document numbers n0 of awards, transfers, vacations and business trips.
        "ln1", "ln2", "ln3", "ln4",
        // Number N of the medical-examination attachment "medob"+N.
        "lnmed",
    };
    for (const char* name : beforeMail)
        out.push_back(counter(name));
    // The messages sent.
    out.push_back(addedLater(counter("lnmailarh")));
    for (const char* name : afterMail)
        out.push_back(counter(name));
    // The keys of the sections' small directories.
    for (const char* table : smallDirectoryTables())
        out.push_back(addedLater(counter(smallDirectoryCounter(table))));
    // The key counter a table's declaration names (every personal-file section's ln<table>)
    // follows from that declaration, so a table declared with one can never draw from a
    // counter the database lacks; it came with its table, so a table added later brings a
    // counter added later.
    const size_t declared = out.size();
    for (size_t k = 0; k < declared; ++k) {
        const char* name = out[k].counter;
        const auto named = [name](const TableDef& t) { return std::strcmp(t.name, name) == 0; };
        if (name && std::none_of(out.begin(), out.end(), named)) {
            TableDef keyCounter = counter(name);
            keyCounter.addedLater = out[k].addedLater;
            out.push_back(std::move(keyCounter));
        }
    }

    // The change stamp of each table whose working table a reload may keep: triggers
    // advance `ver` with every statement that writes the table, so an unchanged stamp
    // means the rows read at that stamp are still the server's.
    out.push_back(addedLater({"tabver", {{"tname", K::Text, 20}, {"ver", K::Integer}}, "tname"}));
}

}  // namespace data::tables

#pragma once

#include <QString>
#include <QStringView>

#include <span>
#include <vector>

namespace data {

// How a server column stores its value. The working-table field kind follows from it:
// DateText and DateTimeText columns (`duvol0`) become date fields without the final 0
// (`duvol`), Logical columns (0/1 on the server) become logical fields.
enum class ColumnKind {
    Text,          // trimmed text; `width` characters (0 = the default width)
    Memo,          // long free text (duties, motives, notes that run over lines)
    DateText,      // 'dd.mm.yyyy', '' when empty
    DateTimeText,  // 'dd.mm.yyyy hh:mm:ss'
    Number,        // decimal with `scale` decimals (2 unless given)
    Integer,       // whole number
    Logical,       // 0 / 1
    Binary,        // file bytes
    Guid,          // server-generated identifier of a file-table row
};

struct ColumnDef {
    const char* name;          // server column name, as the statements use it
    ColumnKind kind;
    int width = 0;             // Text: characters; Number: total digits (0 = default)
    int scale = 2;             // Number: decimals
    bool addedLater = false;   // added after the first version: see addedLater()
};

// One server table, declared once. Everything else (DDL for each database, loaders,
// the date-column mapping, creation defaults) is derived from this.
struct TableDef {
    const char* name;
    std::vector<ColumnDef> columns;
    const char* key = nullptr;      // unique row key column, nullptr when the table has none
    const char* counter = nullptr;  // counter table that numbers `key`, nullptr when none
    bool singleRow = false;         // one-row table updated without a condition (`nast`, `opomed` …)
    bool counterTable = false;      // a counter itself (`pn`, `pn1`)
    bool addedLater = false;        // added after the first version: see addedLater()

    const ColumnDef* column(QStringView columnName) const;
};

// Marks a column or a table that a version after the first added, where it is declared. An
// archive an earlier version made lacks only these (a column lacked takes its default, a
// table its usual rows or none); lacking anything else it is no archive of the program's.
constexpr ColumnDef addedLater(ColumnDef column)
{
    column.addedLater = true;
    return column;
}
inline TableDef addedLater(TableDef table)
{
    table.addedLater = true;
    return table;
}

// Every server table: the sections, directories, journals, one-row tables and counters.
std::span<const TableDef> allTables();
const TableDef* findTable(QStringView name);
// A table the program cannot work without: throws when the declaration lacks it.
const TableDef& declaredTable(QStringView name);

// Field name of a column in its working table: `duvol0` → `duvol`. Date columns that do
// not end in 0 (`ldds.dd`) keep their name.
QString fieldName(const ColumnDef& column);
bool isDateKind(ColumnKind kind);

// The characters a Text column holds: its width, or the width of one declared without.
int textWidth(const ColumnDef& column);
// The digits a Number column holds in all, `scale` of them after the point.
int numberPrecision(const ColumnDef& column);

namespace tables {
// Declared in tables/*.cpp, one file per group of tables; allTables() joins them.
void appendPeopleTables(std::vector<TableDef>& out);      // vade, sotrdop, filesotr, login, achba, …
void appendOrganisationTables(std::vector<TableDef>& out);  // chbas, chtek, nast, one-row settings tables
void appendSectionTables(std::vector<TableDef>& out);      // personal-file sections
void appendJournalTables(std::vector<TableDef>& out);      // prikj, trudog, trud, syslog, instruction journals
void appendDirectoryTables(std::vector<TableDef>& out);    // directories, code lists, file tables
void appendCounterTables(std::vector<TableDef>& out);      // ln… counters
// The sections' small directories of one text (`sprodd`, `spattest1` …) and the counter of
// each one's key.
std::span<const char* const> smallDirectoryTables();
const char* smallDirectoryCounter(const char* table);
}  // namespace tables

}  // namespace data

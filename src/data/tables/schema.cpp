/*
 * Builds the single list of table declarations from the six groups and answers lookups and column
 * rules from it. Both table lookups go through allTables(), so whichever call comes first builds
 * the list, and later calls read the same one. The pointers and references handed out lead into
 * that list, which does not change once built, so callers may keep them while the program runs.
 * Name comparisons ignore case. The column helpers work from the one definition passed in and do
 * not touch the list.
 */
#include "data/tables/schema.h"

#include <stdexcept>

namespace data {

// Compares against the server name, so `duvol0` finds the column and the field name `duvol` does
// not. The result points into this definition's own vector: it is null when nothing matches, and
// it must not outlive the definition or a change to its columns.
const ColumnDef* TableDef::column(QStringView columnName) const
{
    for (const ColumnDef& c : columns)
        if (columnName.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

std::span<const TableDef> allTables()
{
    // The static is filled once, on the first call, and C++ makes other threads wait until it is
    // ready. The append functions must not call allTables() or findTable() themselves, because
    // entering the initialiser again while it runs is undefined behaviour. Their order here is the
    // order callers see, and the one in which findTable() searches, so of two tables with the same
    // name the first would win.
    static const std::vector<TableDef> all = [] {
        std::vector<TableDef> out;
        tables::appendPeopleTables(out);
        tables::appendOrganisationTables(out);
        tables::appendSectionTables(out);
        tables::appendJournalTables(out);
        tables::appendDirectoryTables(out);
        tables::appendCounterTables(out);
        return out;
    }();
    return all;
}

const TableDef* findTable(QStringView name)
{
    for (const TableDef& t : allTables())
        if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// For names fixed in the code, where absence means a mistake in the declarations: the caller gets
// a reference and needs no null check. Use findTable() when the name may be unknown.
const TableDef& declaredTable(QStringView name)
{
    if (const TableDef* t = findTable(name))
        return *t;
    throw std::logic_error("the schema declares no table " + name.toString().toStdString());
}

// The kind is not checked, so call it for Text columns only: `inn` gives its declared 12, `tn`,
// declared without a width, gives 254.
int textWidth(const ColumnDef& column) { return column.width > 0 ? column.width : 254; }

// The scale plays no part here: `koef` of `intsta`, declared with width 0 and scale 3, gets 15
// digits in all, 3 of them decimals.
int numberPrecision(const ColumnDef& column) { return column.width > 0 ? column.width : 15; }

bool isDateKind(ColumnKind kind) { return kind == ColumnKind::DateText || kind == ColumnKind::DateTimeText; }

QString fieldName(const ColumnDef& column)
{
    QString name = QString::fromLatin1(column.name);
    // The kind decides, not the name: `koef0` is a Number and `lastshab80` a Text, so both keep
    // their 0. One character is removed at most, so `dat10` becomes `dat1`, and the size check
    // keeps a column named just `0` from ending up with an empty name.
    if (isDateKind(column.kind) && name.size() > 1 && name.endsWith(QLatin1Char('0')))
        name.chop(1);
    return name;
}

}  // namespace data

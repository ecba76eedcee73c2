/*
 * Builds the list a value picker shows by merging closed entries, a code list and stored values.
 * Stored values are first gathered from the server or a working table, then everything passes
 * through one merge that trims, sorts and removes duplicates. Because the first occurrence wins,
 * the order of the three sources decides which spelling and note survive.
 */
#include "staff/value_entries.h"

#include "data/connection/connection.h"
#include "data/rows/distinct_values.h"
#include "data/rows/loaders.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"

#include <algorithm>
#include <set>

namespace staff {

namespace {

void trim(std::vector<ValueEntry>& entries)
{
    for (ValueEntry& entry : entries)
        for (QString& text : entry)
            text = text.trimmed();
}

// Entries with equal names may end up in either order, since std::sort is not stable. value(0)
// yields an empty text for an entry without fields.
void sortByName(std::vector<ValueEntry>& entries)
{
    std::sort(entries.begin(), entries.end(), [](const ValueEntry& a, const ValueEntry& b) {
        return QString::localeAwareCompare(a.value(0), b.value(0)) < 0;
    });
}

}  // namespace

std::vector<ValueEntry> listedValues(ValueSources sources)
{
    // Trimming comes before sorting and matching, so stray spaces neither move an entry nor make
    // it look distinct. The closed list is trimmed but keeps its given order.
    for (std::vector<ValueEntry>* part : {&sources.closed, &sources.codeList, &sources.stored})
        trim(*part);
    sortByName(sources.codeList);
    sortByName(sources.stored);

    std::vector<ValueEntry> out;
    std::set<QStringList> seen;
    const auto add = [&](ValueEntry& entry) {
        if (entry.value(0).isEmpty())
            return;
        // The key is a separate copy, so lowering its case leaves the displayed text alone. Given
        // {"A", "1"} and {"A", "2"}, SameName keeps the first only, while SameTexts keeps both.
        QStringList same = sources.same == SameEntry::SameName ? QStringList{entry.value(0)} : entry;
        if (sources.sameText == Qt::CaseInsensitive)
            for (QString& text : same)
                text = text.toLower();
        if (!seen.insert(std::move(same)).second)
            return;
        out.push_back(std::move(entry));
    };
    for (std::vector<ValueEntry>* part : {&sources.closed, &sources.codeList, &sources.stored})
        for (ValueEntry& entry : *part)
            add(entry);
    return out;
}

data::Result<std::vector<ValueEntry>> listedValues(data::Database& db, const data::Workspace& ws,
                                                   ValueSources sources, const StoredValues& stored)
{
    const auto take = [&sources](std::vector<QStringList> values) {
        for (QStringList& value : values)
            sources.stored.push_back(std::move(value));
    };
    if (stored.in == StoredIn::Server) {
        if (stored.together) {
            auto values = data::distinctValues(db, stored.table, stored.fields);
            if (!values.ok())
                return values.status;
            take(std::move(values.value));
        } else {
            // One query per field makes each value a single-text entry. The first failure ends the
            // gathering, and no partial list is returned.
            for (const QString& field : stored.fields) {
                auto values = data::distinctValues(db, stored.table, {field});
                if (!values.ok())
                    return values.status;
                take(std::move(values.value));
            }
        }
    } else if (stored.together) {
        take(data::heldValues(ws, stored.table, stored.fields));
    } else {
        for (const QString& field : stored.fields)
            take(data::heldValues(ws, stored.table, {field}));
    }
    return listedValues(std::move(sources));
}

data::Result<std::vector<ValueEntry>> codeListEntries(data::Database& db, const QString& table)
{
    // The table is loaded into a private workspace, so the caller's open tables are untouched; the
    // texts are copied out before it goes.
    data::Workspace own;
    if (data::Status loaded = data::zapros(db, own, table); !loaded)
        return loaded;
    const data::WorkTable& list = own.table(table);
    std::vector<ValueEntry> out;
    for (int recno : list.view())
        out.push_back({list.valueAt(recno, u"nam").toString(), list.valueAt(recno, u"nn").toString()});
    return out;
}

}  // namespace staff

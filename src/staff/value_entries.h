#pragma once

#include "data/status.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace data {
class Database;
}

namespace staff {

// One entry of a picker of values: the texts of its fields. The first is what the list
// shows and what is chosen; the others are its note (a code, or what a short value means).
using ValueEntry = QStringList;

// When two entries are one.
enum class SameEntry {
    SameName,   // the same first text: a value the employees hold beside a closed entry of that name
    SameTexts,  // every text the same: a language with another code is another entry
};

// What a picker of values lists, in this order: the usual entries (a closed list the law or
// the unified forms fix), a code list of the database, and the values already stored.
struct ValueSources {
    std::vector<ValueEntry> closed;    // listed first, as given
    std::vector<ValueEntry> codeList;  // (name, code) of the code list, listed next by name
    std::vector<ValueEntry> stored;    // listed last by the first text
    SameEntry same = SameEntry::SameTexts;
    // Insensitive: texts that differ only in letter case are one entry, the first listed.
    Qt::CaseSensitivity sameText = Qt::CaseSensitive;
};

// The entries as the picker lists them: every text trimmed, an entry without a first text
// left out, each entry once (the first listed).
std::vector<ValueEntry> listedValues(ValueSources sources);

// The names and codes (`nam`, `nn`) of a code list table, as (name, code) entries.
data::Result<std::vector<ValueEntry>> codeListEntries(data::Database& db, const QString& table);

}  // namespace staff

#pragma once

#include "data/core/status.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace data {
class Database;
class Workspace;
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

// Where the values already stored are read.
enum class StoredIn {
    Server,        // the rows of the table on the server, every employee's
    WorkingTable,  // the rows of the working table of that name, as a form holds them
};

// The values already stored that a picker lists after its closed list and code list.
struct StoredValues {
    StoredIn in = StoredIn::Server;
    QString table;
    QStringList fields;
    // True: a row's fields make one entry, the first its name and the others its note (a
    // language with its code). False: each field's value is an entry of its own (a card
    // picker over several fields that hold values of one kind).
    bool together = true;
};

// The entries as the picker lists them, the stored values gathered from where `stored`
// says (into `sources.stored`, after any given there). A failure to read the server is
// the result's; a working table that is not open, or lacks a field, holds nothing.
data::Result<std::vector<ValueEntry>> listedValues(data::Database& db, const data::Workspace& ws,
                                                   ValueSources sources, const StoredValues& stored);

// The names and codes (`nam`, `nn`) of a code list table, as (name, code) entries.
data::Result<std::vector<ValueEntry>> codeListEntries(data::Database& db, const QString& table);

}  // namespace staff

#pragma once

#include "sections/section_spec.h"
#include "staff/value_entries.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace sections {

// Where a directory's stored values are read: the server's rows (every employee's) or the
// section's working table, as the form holds them.
using StoredValues = staff::StoredIn;

// A directory of a section's own: the entries a closed list gives (the usual ones), then the
// values of `fields` that the section's rows already hold (each combination once, in
// alphabetical order of the first field). The choice fills every field of the combination,
// so a language picked by its name brings its code as well.
struct DirectoryOfValues {
    QString objectName;  // `spja1` …
    QString title;
    QString table;       // the section table whose rows are the directory's values
    QStringList fields;  // the first is what the list shows, the others its note
    QString noteCaption;
    std::vector<QStringList> closed;  // entries of every field, in `fields`' order
    StoredValues stored = StoredValues::Server;
    // Insensitive: texts that differ only in letter case are one entry, the first listed.
    Qt::CaseSensitivity sameText = Qt::CaseSensitive;
    // An empty directory is not opened: the user is told to type the value into the cell.
    bool emptyRefused = false;
};

Pick pickFrom(DirectoryOfValues directory);

// The entries of the directory as the picker lists them: the closed ones, then the values
// stored, each combination once.
data::Result<std::vector<QStringList>> directoryEntries(shell::Context& ctx, const DirectoryOfValues& directory);

}  // namespace sections

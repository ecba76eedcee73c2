#pragma once

#include "sections/section_spec.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace sections {

// A directory of a section's own: the values of `fields` that the section's rows already
// hold (each combination once, in alphabetical order of the first field), after the texts a
// closed list gives. The choice fills every field of the combination, so a language picked
// by its name brings its code as well.
struct DirectoryOfValues {
    QString objectName;  // `spja1` …
    QString title;
    QString table;       // the section table whose rows are the directory's values
    QStringList fields;  // the first is what the list shows, the others its note
    QString noteCaption;
    std::vector<QStringList> closed;  // entries of every field, in `fields`' order
};

Pick pickFrom(DirectoryOfValues directory);

// The entries of the directory as the picker lists them: the closed ones, then the values
// stored in the section table, each combination once.
data::Result<std::vector<QStringList>> directoryEntries(shell::Context& ctx, const DirectoryOfValues& directory);

}  // namespace sections

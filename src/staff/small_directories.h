#pragma once

#include <QString>
#include <QStringView>

namespace staff {

// A small directory of the sections: the wordings an office keeps for one kind of cell
// (kinship, what an attestation was, a commission's decision …), one text `nam` a row.
// The picker searches, adds, deletes and edits them and hands back the wording chosen.
struct SmallDirectory {
    QString table;    // server and working table, and the object name of its form
    QString caption;  // the form's caption
    QString header;   // the grid column of the wording
};

// The small directory kept in `table`, nullptr for any other table.
const SmallDirectory* findSmallDirectory(QStringView table);

}  // namespace staff

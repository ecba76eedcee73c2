#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace staff {

// One entry of a closed list: the text written into the employee's field, and a note shown
// beside it (a code of the code list, or what a short value means).
struct CatalogueEntry {
    QString name;
    QString note;
};

// What one picker lists. The entries come, in this order, from a closed list that the
// law or the unified forms fix, from a code list of the database, and from the values the
// employees of the database already hold in the picker's fields; each text once.
struct Catalogue {
    const char16_t* picker;
    const char16_t* title;
    const char16_t* codeList;             // table with `nam` and its code `nn`; nullptr: none
    std::vector<const char16_t*> fields;  // of `vade`; empty: the picked field itself
    std::vector<CatalogueEntry> closed;
    const char16_t* noteTitle = u"Код";   // heads the notes: codes, or what a value means
};

// The catalogue of a card picker (`spmro`, `spgr`, `spzva` …), nullptr for a picker that has
// none. The residence and second-education twins (`spgor1`, `sptipob1` …) list what their
// first picker lists.
const Catalogue* catalogue(QStringView picker);

}  // namespace staff

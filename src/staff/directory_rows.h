#pragma once

#include "data/core/status.h"
#include "data/work/work_table.h"

#include <QString>

namespace data {
class Database;
class Workspace;
}  // namespace data

namespace staff {

// The shared directories: departments (`spstpod`), positions (`spdoll`) and vacation types
// (`vidot`, a type text with its unpaid mark; no case forms, no rows of `vade` to fill).
enum class DirectoryKind { Departments, Positions, VacationTypes };

struct DirectoryTraits {
    QString table;           // server and working table
    QString counter;         // counter of its `nono`
    QString formName;        // object name of the directory form
    QString caption;         // the form's caption
    QString codeCaption;     // grid column of the code (`nn`, the ordinal `nn1` of a type)
    QString nameCaption;     // grid column of the name (`nam`, `vidotp`)
    QString journalPhrase;   // written when the form opens
    QString caseFormsName;   // object name of the case-forms dialog
    QString questionName;    // object name of the rename question
    // The `vade` columns a pick fills: code, name, then the five case forms.
    QString vadeCode;
    QString vadeName;
    QStringList vadeCases;
    QString codeField = QStringLiteral("nn");
    QString nameField = QStringLiteral("nam");
    QString flagField{};  // a logical shown as a check box (`neop`); empty: none
    QString flagCaption{};
    bool caseForms = true;  // a "Падежи" button per row
};

const DirectoryTraits& directoryTraits(DirectoryKind kind);

// The directory columns of the five case forms, in the order of `vadeCases`.
const QStringList& directoryCaseFields();

// Reloads the directory into the working table of its name, in its first order, at its
// first row.
data::Status loadDirectory(data::Database& db, data::Workspace& ws, DirectoryKind kind);

// Draws a key and inserts an empty row (code, name and case forms '', `kl` 0); the row
// is appended to the working table, and made current, only once the server holds it.
// Returns its record number.
data::Result<int> addDirectoryRow(data::Database& db, data::Workspace& ws, DirectoryKind kind);

// Deletes a row on the server by its `nono` and then from the working table, and moves to
// the next row of the view, or to the previous one when it was the last. Rows of `vade`
// that carry the entry keep it.
data::Status deleteDirectoryRow(data::Database& db, data::Workspace& ws, DirectoryKind kind, int recno);

// The search box: rows whose trimmed name holds the trimmed text, case ignored (for the
// vacation types also those whose ordinal holds it); an empty text lets every row through
// (an empty filter).
data::WorkTable::Filter nameContains(const QString& text, DirectoryKind kind = DirectoryKind::Departments);

// The same steps for any directory table keyed by `nono` from its counter (the two shared
// directories and the small ones of the sections): the first order is the one named "1",
// by `nam` where the table defines none; a new row has every text '' and every number 0.
data::Status loadDirectoryTable(data::Database& db, data::Workspace& ws, const QString& table);
data::Result<int> addDirectoryTableRow(data::Database& db, data::Workspace& ws, const QString& table);
data::Status deleteDirectoryTableRow(data::Database& db, data::Workspace& ws, const QString& table, int recno);

}  // namespace staff

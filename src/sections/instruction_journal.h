#pragma once

#include "data/core/status.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace data {
class Database;
class FileStore;
}  // namespace data

namespace sections {

// The two instructions of the employee's post: labour protection and safety, and fire
// safety. Each kind has its journal in the organisation (`instrtb`, `instrpg`), whose rows
// keep a copy of the instruction's file of their own.
enum class InstructionKind { LabourProtection, FireSafety };

// The prefix of the stored names of the kind's files: the employee's and the journal's copy.
QString instructionFilePrefix(InstructionKind kind);

// One registration: the post it is for, and the employee's file the journal copies.
struct InstructionEntry {
    QString position;    // dol
    QString department;  // otd
    QString fileName;    // the employee's file, whose extension the copy keeps
    QDate date;          // of approval and of receipt
    qint64 organisation = 0;
    QString organisationName;
};

// Whether the kind's journal holds an instruction for `position` already (the same words
// whatever their case and surrounding spaces).
data::Result<bool> instructionRegisteredFor(data::Database& db, InstructionKind kind, const QString& position);

// Writes the journal row and its copy of the file (`content`) in one transaction, or
// neither. The row's key and number are drawn inside it, so two workstations never share
// one. Gives the new row's key.
data::Result<qint64> registerInstructionInJournal(data::Database& db, data::FileStore& store, InstructionKind kind,
                                                  const InstructionEntry& entry, const QByteArray& content);

}  // namespace sections

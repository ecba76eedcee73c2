#pragma once

// The embedded file's quick check in pieces, and what the check needs to see a write
// coming: the steps of IntactCheck that speak to the sqlite3 library.

#include "data/core/status.h"

#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_file;

namespace data {

// What reading a piece of the check, or listing them, came to.
struct PieceOutcome {
    enum class Kind {
        Intact,        // or listed
        Damaged,       // `finding` says what the library found
        SteppedAside,  // interrupted for a write, or the file was being written: read it again
        Gone,          // the table was dropped since the pieces were listed
    };
    Kind kind = Kind::Intact;
    Status finding;
};

// The pieces of the file's check into `pieces`, in the order read: the schema first (its
// piece also checks the list of free pages), then every table with its indexes. Together
// they check all that the whole file's quick check does but one thing, which holds no
// record: that no page is left out of every tree and of the free list. Steps aside when
// another connection is writing the file; a schema that cannot be read is a finding.
PieceOutcome intactCheckPieces(sqlite3* db, QStringList& pieces);

// Reads one piece. A statement that fails otherwise than for a write is a finding, as
// the whole file's check made it: on a damaged file the library often cannot even finish.
PieceOutcome checkIntactPiece(sqlite3* db, const QString& table);

// Whether a connection, of this process or of another program on the file, holds the
// file's write lock: it has begun writing, and its commit will wait for every reader. A
// read-only connection of its own asks the library, which knows the lock as every
// program sharing the file does (a lock on a byte of the file, which the system tells
// across processes and, on a network share, across workstations). Used from one thread.
class WriterProbe {
public:
    explicit WriterProbe(const QString& file);
    ~WriterProbe();
    WriterProbe(const WriterProbe&) = delete;
    WriterProbe& operator=(const WriterProbe&) = delete;

    // False too when the probe could not open the file: the busy handler still serves
    // this process's writes.
    bool writerHolds();

private:
    sqlite3* db_ = nullptr;
    sqlite3_file* file_ = nullptr;
};

}  // namespace data

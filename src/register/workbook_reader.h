#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace reg {

// The first worksheet of an employee workbook as texts: one row per sheet row, the title
// row first, each row holding exactly the columns A to DJ. Date cells are already
// 'dd.mm.yyyy'; a number cell holds its number written with a point.
struct SheetTable {
    QList<QStringList> rows;
};

struct SheetRead {
    SheetTable table;
    QByteArray answer;  // the reader's answer the table was read from
    QString error;  // why the workbook could not be read, as the user is told
    bool ok() const { return error.isEmpty(); }
};

// The reader process the program runs and what it allows it.
struct ReaderProcess {
    QString program;                       // the reader executable
    int timeLimitMs = 60000;               // a reader still running then is stopped
    qint64 outputLimit = 512ll << 20;      // an answer longer than this is no sheet
};

// The reader beside the program's executable (the environment variable
// SHTATORIA_XLS_READER names another, as the tests' build does).
ReaderProcess workbookReader();

// Reads an .xls workbook (Excel 5.0/95 or 97-2003) in the reader process. A missing file, a
// file that is not such a workbook, a protected or empty one and a sheet narrower than A to
// DJ give an error, and so does a reader that crashes, hangs, fails or answers anything but
// one well-formed answer (a damaged file); columns past DJ are left out.
SheetRead readWorkbook(const QString& path, const ReaderProcess& reader = workbookReader());

}  // namespace reg

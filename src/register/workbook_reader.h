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
    QString error;  // why the workbook could not be read, as the user is told
    bool ok() const { return error.isEmpty(); }
};

// Reads an .xls workbook (Excel 5.0/95 or 97-2003). A missing file, a file that is not such
// a workbook, a protected or empty one and a sheet narrower than A to DJ give an error;
// columns past DJ are left out.
SheetRead readWorkbook(const QString& path);

}  // namespace reg

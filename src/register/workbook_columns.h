#pragma once

#include <QString>

#include <span>

namespace reg {

// How a workbook cell becomes the value of its employee-record column.
enum class CellKind {
    Text,    // the trimmed text
    Date,    // a date: '' or a real day, stored as 'dd.mm.yyyy'
    Number,  // a decimal number, comma or point, 0 when empty
    Sex,     // "жен" for a text beginning with "ж" in either case, else "муж"
    Union,   // "да" for a text beginning with "да" in any case, else "нет"
};

// One sheet column of the employee workbook and the `vade` column it feeds (server names:
// date columns carry their final 0).
struct WorkbookColumn {
    const char* letter;
    const char* field;
    CellKind kind;
};

// The workbook holds one employee per row in the fixed columns A to DJ.
inline constexpr int kWorkbookColumnCount = 114;

// The columns A … DJ in sheet order; index i is the sheet's column i (0 = A).
std::span<const WorkbookColumn> workbookColumns();

// The sheet's name of a column: 0 → "A", 25 → "Z", 26 → "AA", 113 → "DJ".
QString columnLetter(int index);

}  // namespace reg

#pragma once

#include <QString>
#include <QStringList>

namespace reg {

// What the employee workbook must hold before any of it is loaded: a damaged file read as
// a sheet gives rows, and the rows have to be what a list of employees is.

// Why the first row is not the workbook's title row, or '' when every column A to DJ has
// its title. Here and in the rows below a cell holding a control character (a tab and line
// breaks aside) is refused: it comes from a damaged file.
QString checkTitleRow(const QStringList& titles);

// A row with no cell filled is neither an employee nor a vacancy: it is left out.
bool isEmptyRow(const QStringList& cells);

// Why the row of sheet row `sheetRow` is neither an employee (a surname, with a letter, in B) nor a vacancy
// (no surname, no name, patronymic or birth date, and a department in E and a position in
// F), with its row and column; '' when it is one of them.
QString checkRowHolds(const QStringList& cells, int sheetRow);

}  // namespace reg

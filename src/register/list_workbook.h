#pragma once

#include "data/work/work_table.h"

#include <QString>

#include <array>
#include <functional>

namespace reg {

// One employee of the exported list, in the sheet's ten columns: running number,
// personnel number, full name, department, position, hire date, end of contract and the
// three service texts as stored.
using ListSheetRow = std::array<QString, 10>;

// The rows of a sheet one at a time, as it is written: each call fills `row` with the next
// one and says whether there was one.
using ListSheetRows = std::function<bool(ListSheetRow& row)>;

// The rows of `sotrud1` by record number, skipping rows not marked with `vibex` and
// deleted ones. The table must outlive the rows.
ListSheetRows listSheetRows(const data::WorkTable& sotrud1);

// The office suite's layout (title over A1:J1, header in row 3, landscape, one page wide)
// and Excel's (sheet "Список сотрудников", title in B2, header in row 5, landscape at 75 %).
enum class ListSheetLayout { OfficeSuite, Excel };

// Writes the workbook with the title, the header row, the rows and " Всего:   " with
// `total` below them. Each row's text is deflated as it is read, a block of rows at a time
// on other threads: a list of every employee is held only packed, never as its text. The
// file appears only complete: it is written beside its name and renamed, replacing an
// older file; it is owner-only and has to lie below `root` (the program folder; by default
// the file's own folder) with no link on its way. Returns an empty text on success, else
// the reason.
QString writeListWorkbook(const QString& file, const ListSheetRows& rows, int total,
                          ListSheetLayout layout, const QString& root = {});

}  // namespace reg

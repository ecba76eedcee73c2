#pragma once

#include "register/list_workbook.h"

#include <QByteArray>
#include <QDateTime>

namespace reg::list_parts {

// The parts of the list workbook other than its sheet's rows, as Excel 2007 writes them for
// a workbook of one sheet "Список сотрудников" (the office suite reads them alike).

// Where the layout puts its rows and which cell format (its index in styles()) each takes.
struct SheetPlan {
    int headerRow;  // from 0
    int title, header, cell, below, total;  // the formats; `below` 0 when the layout has none
    int titleColumn;
};
SheetPlan planOf(ListSheetLayout layout);

QByteArray contentTypes();
QByteArray packageRelations();
QByteArray appProperties();
QByteArray coreProperties(const QDateTime& created);  // the moment in UTC
QByteArray workbook();
QByteArray workbookRelations();
QByteArray theme();
QByteArray styles(ListSheetLayout layout);

// The sheet's text before its first row, with its extent down to `lastRow` (from 0), and
// after its last row.
QByteArray sheetHead(ListSheetLayout layout, int lastRow);
QByteArray sheetTail(ListSheetLayout layout);

}  // namespace reg::list_parts

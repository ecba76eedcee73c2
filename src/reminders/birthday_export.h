#pragma once

#include "data/work/work_table.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace reminders {

// One employee of the exported birthday list.
struct BirthdayExportRow {
    QString tn;
    QString name;  // surname, first name and patronymic
    QString department;
    QString position;
    QString birth;  // dd.mm.yyyy
};

// The month list's employees in the order the rows stand in `vade` (by record number),
// whatever the grid's filter and order.
std::vector<BirthdayExportRow> birthdayExportRows(const data::WorkTable& vade, int month, const QString& upravl);

// The office suite's columns at their optimal width: each as wide as the widest of its
// header and values at `pointSize`, in the sheet's units (a digit of its 11-point font).
std::vector<double> birthdayColumnWidths(const QStringList& headers, const std::vector<BirthdayExportRow>& rows,
                                         double pointSize);

// The two sheet layouts: the office suite's (title over A1:F1, header in row 3) and
// Excel's (title in B2, header in row 5, landscape page).
enum class BirthdaySheetLayout { OfficeSuite, Excel };

// Writes the workbook with one sheet "Список сотрудников": a title, the header row and
// the rows. The file appears only complete; an older file of that name is replaced. It is
// owner-only and has to lie below `root` (as for writeListWorkbook).
// Returns an empty text on success, else the reason.
QString writeBirthdayWorkbook(const QString& file, const std::vector<BirthdayExportRow>& rows,
                              BirthdaySheetLayout layout, const QString& root = {});

}  // namespace reminders

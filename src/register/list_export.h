#pragma once

#include "data/work/work_table.h"
#include "ui/report.h"

#include <QDate>
#include <QString>

#include <functional>

class QWidget;

namespace shell {
struct Context;
}

namespace reg {

// Opens a written file for the user; false when nothing could.
using FileOpener = std::function<bool(const QString& file)>;

// The list print's rows: the view rebuilt from the globals (`applyView`) in the surname
// order, or the personnel-number order in the history view of employee `nomer`; `vibex`
// set in exactly the rows of that view; the working table `sotrud1` built from them in the
// view's order and numbered from 1 in `pornom`. Returns the number of rows (`obkol`).
int prepareListRows(shell::Context& ctx, qint64 nomer);

// The layout `jourv`: the vacancies of `vade`'s view, numbered from 1, with the
// organisation and the date of the list; the amounts as the grids show them ("85 000,00").
ui::Report jourv(const data::WorkTable& vade, const QString& organisation, const QDate& asOf);

// The list print button: the rows as above, then either the layout `joursot` over
// `sotrud1` (preview or printer) or, with the export box ticked, the workbook in the sheet
// layout of `oof`, written under `shabl/` of the program folder and opened with `open`,
// by default as documents are (the office suite or the desktop's handler, whichever can).
// An empty list in the office-suite layout writes nothing, as the office suite showed
// nothing either.
void printEmployeeList(shell::Context& ctx, qint64 nomer, bool preview, bool toSpreadsheet,
                       const FileOpener& open = {});

// The vacancy list of the register's button and of «Отчеты»: `pornom` 1, 2, 3 … over the
// vacancy view (working table only), then `jourv` as a preview or to the printer, over
// `parent` (the main window when none). Returns the number of vacancies.
int printVacancies(shell::Context& ctx, bool preview, QWidget* parent = nullptr);

}  // namespace reg

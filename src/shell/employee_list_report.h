#pragma once

#include "data/core/status.h"
#include "data/work/work_table.h"
#include "ui/report.h"

#include <QDate>
#include <QString>

namespace shell {

struct Context;

// The layout `joursot`: the employees of `rows` (a `vade` or `sotrud1` table) in the
// order of its view, numbered from 1, with the organisation and the date of the list.
ui::Report joursot(const data::WorkTable& rows, const QString& organisation, const QDate& asOf);

// `spis` up to the preview: the clean-up, `vade` loaded, filtered to the working
// employees of the current organisation and put in family-name order at its first row.
// The filtered table stays open for whoever comes next.
data::Result<ui::Report> employeeListReport(Context& ctx);

// `spis`: the list in print preview; a failed load is reported instead.
void printEmployeeList(Context& ctx);

}  // namespace shell

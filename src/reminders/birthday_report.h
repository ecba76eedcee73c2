#pragma once

#include "data/work/work_table.h"
#include "ui/report.h"

#include <QString>
#include <QStringList>

namespace reminders {

// The birthday list as printed (`joursotd`): the rows of `vade`'s view, that is the list
// as the grid shows it, in its order; jubilees (`kl2`) in bold.
ui::Report birthdayReport(const data::WorkTable& vade, const QString& title, const QStringList& headerLines);

}  // namespace reminders

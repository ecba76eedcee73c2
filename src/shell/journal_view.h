#pragma once

#include "ui/report.h"

#include <QDate>
#include <QString>

namespace data {
class WorkTable;
}

namespace shell {

// What the journal viewer shows of `syslog`: the entries of whole days from `from` to `to`
// (an empty date leaves that end open) whose user or event contains `search`, whatever the
// letter case. Entries without a readable time are in no period.
struct JournalSelection {
    QDate from;
    QDate to;
    QString search;
};

// Filters the working table `syslog` to the selection and orders it newest first (of two
// entries of one second, the one written later first).
void applyJournalSelection(data::WorkTable& syslog, const JournalSelection& selection);

// The printed journal: the rows of the table's view as they stand.
ui::Report journalReport(const data::WorkTable& syslog, const JournalSelection& selection);

}  // namespace shell

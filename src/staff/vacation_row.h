#pragma once

#include "data/core/status.h"
#include "data/rows/statements.h"

#include <QString>
#include <QVariant>

namespace data {
class Database;
class WorkTable;
}  // namespace data

namespace documents {
class HolidayCalendar;
}  // namespace documents

namespace staff {

using documents::HolidayCalendar;

// The laid-out fields that change when `field` of row `recno` takes `value` (nothing for a
// field the layout does not read): written in the same statement as the value, the row
// never holds a day count with the end of another.
data::FieldValues vacationRowLayoutWith(const HolidayCalendar& calendar, const data::WorkTable& otpusk1, int recno,
                                        const QString& field, const QVariant& value);

// The laid-out fields of row `recno` (`vsego`, `okonch`, `pmm1`, `pmm2`) whose stored value
// differs from the layout of its parts on the calendar, with the calendar's value; nothing
// when the row agrees. Reads only.
data::FieldValues vacationRowLayoutDifferences(const HolidayCalendar& calendar, const data::WorkTable& otpusk1,
                                               int recno);

// Lays row `recno` of the working table `otpusk1` out on the calendar again after its start,
// days, types or unpaid marks changed: the total `vsego`, the last day `okonch` and the
// boundaries `pmm1`/`pmm2` of its two parts. What changed is written in one UPDATE by the
// row's key and put into the row only when the server took it; with nothing changed
// nothing is sent.
data::Status recalculateVacationRow(data::Database& db, const HolidayCalendar& calendar, data::WorkTable& otpusk1,
                                    int recno);

}  // namespace staff

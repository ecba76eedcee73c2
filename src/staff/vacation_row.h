#pragma once

#include "data/status.h"

namespace data {
class Database;
class WorkTable;
}  // namespace data

namespace documents {
class HolidayCalendar;
}  // namespace documents

namespace staff {

using documents::HolidayCalendar;

// Lays row `recno` of the working table `otpusk1` out on the calendar again after its start,
// days, types or unpaid marks changed: the total `vsego`, the last day `okonch` and the
// boundaries `pmm1`/`pmm2` of its two parts. What changed is written in one UPDATE by the
// row's key and put into the row only when the server took it; with nothing changed
// nothing is sent.
data::Status recalculateVacationRow(data::Database& db, const HolidayCalendar& calendar, data::WorkTable& otpusk1,
                                    int recno);

}  // namespace staff

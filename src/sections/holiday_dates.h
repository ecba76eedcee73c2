#pragma once

#include "data/core/status.h"

#include <QDate>

namespace data {
class Database;
class WorkTable;
}  // namespace data

namespace sections {

// The holiday calendar `rasp`: the public holidays by which vacations are lengthened. It has
// no row key: a holiday is its date, and every row of that date goes with it. Each change is
// written to the server first and made in the working table `rasp` only when the server
// took it; a date that is not valid or is listed already is refused (it would count once),
// with the text the user is shown.

// Whether the working table lists `date` among its shown rows.
bool holidayListed(const data::WorkTable& rasp, const QDate& date);

// A new holiday.
data::Status addHoliday(data::Database& db, data::WorkTable& rasp, const QDate& date);
// Every row of the date `from` takes the date `to`.
data::Status changeHoliday(data::Database& db, data::WorkTable& rasp, const QDate& from, const QDate& to);
// Every row of the date goes.
data::Status removeHoliday(data::Database& db, data::WorkTable& rasp, const QDate& date);

}  // namespace sections

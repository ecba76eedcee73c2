#pragma once

#include "documents/service_length.h"

#include <QHash>

#include <vector>

namespace data {
class WorkTable;
}

namespace documents {

// The service periods of every employee in `intsta` (deleted rows left out), by employee
// number `nn`: read once for a pass over many employees.
QHash<qint64, std::vector<ServicePeriod>> periodsByEmployee(const data::WorkTable& intsta);

// The employee of `vade` row `recno` with the given periods: hire date, alternative start,
// coefficient, continuous-service bound and the `pps`/`mns` marks.
ServiceSubject serviceSubject(const data::WorkTable& vade, int recno, std::vector<ServicePeriod> periods);

// The same with his own periods taken from `intsta`, for one employee at a time.
ServiceSubject serviceSubject(const data::WorkTable& vade, int recno, const data::WorkTable& intsta);

}  // namespace documents

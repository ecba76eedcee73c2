#pragma once

#include "data/connection/connection.h"
#include "data/core/status.h"
#include "data/rows/statements.h"
#include "orders/post_pay.h"

#include <QDate>

#include <vector>

namespace data {
class WorkTable;
}
namespace shell {
struct Context;
}

namespace orders {

// One salary period of an employee (`oklad`): from, to (empty: still open) and the pay.
// In `oklad` `ktu` is the main allowance in roubles and `dop1` the KTU coefficient.
struct SalaryPeriod {
    qint64 employee = 0;  // nn, vade.nfam
    QDate from;           // dat1
    QDate to;             // dat2
    PostPay pay;
};

// What a period wrote: its key and place in the employee's list, and the open periods it
// closed (their end is the day before it starts).
struct PeriodWritten {
    qint64 key = 0;
    int ordinal = 0;
    std::vector<qint64> closed;
    QDate closedOn;
};

// Inside the caller's transaction: the employee's periods in force when the new one starts
// (begun before it or without a start, and open or ending on or after its start) end the
// day before it, then the new row is inserted under `key`. A period without a start
// closes nothing.
data::Result<PeriodWritten> insertSalaryPeriod(data::Connection& connection, const SalaryPeriod& period, qint64 key);
// After the commit: the working table shows the closed ends and the new row; gives its recno.
int showSalaryPeriod(data::WorkTable& oklad, const SalaryPeriod& period, const PeriodWritten& written);

// The employee's pay fields of `vade` (okl, dokl, ktu, itogo and the six allowances) for `pay`.
data::FieldValues employeePayValues(const PostPay& pay);

// The salary change: the period and, when asked, the employee's pay, in one transaction;
// then the working tables `oklad` and `vade` (row `vadeRecno`). Gives the new row's recno.
data::Result<int> addSalaryChange(shell::Context& ctx, const SalaryPeriod& period, bool applyToEmployee,
                                  int vadeRecno);

// Opening the salary history of the employee at `vadeRecno`: when the history was never
// begun, its first period is the pay the card holds, from the hire date to the end of the
// contract, and the employee is marked as having a history. An employee whose periods were
// all deleted later is not given a new one. True when the period was recorded.
data::Result<bool> beginSalaryHistory(shell::Context& ctx, int vadeRecno);

}  // namespace orders

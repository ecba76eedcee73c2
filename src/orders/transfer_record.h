#pragma once

#include "data/core/status.h"
#include "orders/post_pay.h"

#include <QDate>
#include <QString>

#include <optional>

namespace shell {
struct Context;
}

namespace orders {

// A transfer as the user confirmed it in the transfer dialog: the post and pay before it
// (the employee's at the moment of the add), after it, its date and term, the vacancy it
// takes, and what it changes besides the transfer row.
struct Transfer {
    int employeeRecno = 0;  // the employee's row in `vade`
    PostPay before;
    PostPay after;
    QDate date;   // dperev
    QDate term;   // srokper
    // The `vade` key of the vacancy the new post was taken from; it is deleted with the add.
    std::optional<qint64> vacancyKey;
    bool applyToEmployee = false;  // the employee's post and pay become the new ones
    bool openVacancy = false;      // the old post becomes a vacancy
    bool addSalaryPeriod = false;  // the new pay starts a period of the salary history
};

struct TransferAdded {
    qint64 key = 0;       // perev.nono
    int ordinal = 0;      // nn1
    int recno = 0;        // in the working table `perev`
    bool first = false;   // fir: the employee's first transfer
};

// Adds the transfer: the transfer row with the dialog's values, and as asked the employee's
// new post and pay (with the department's code and the case forms of the new department
// and position from the directories), the vacancy taken, a vacancy at the old post (none
// where it had no position), the salary period, and on the first transfer the post and pay
// held before it — all in one transaction. A vacancy another workstation took meanwhile fails the add with a message
// saying so. Only after the commit do the working tables `perev`, `vade` and `oklad` change.
data::Result<TransferAdded> addTransfer(shell::Context& ctx, const Transfer& transfer);

// What undoing a transfer puts back on the employee: the post and pay it held before.
// Deleting the transfer row with `undo` also writes them back, in the same transaction.
data::Status deleteTransfer(shell::Context& ctx, int perevRecno, bool undo);

// The message of an add whose vacancy is gone.
QString vacancyGoneMessage();

}  // namespace orders

#pragma once

#include "hr_documents/employee_document_facts.h"
#include "orders/order_print.h"
#include "orders/order_run.h"

#include <QString>

class QWidget;

namespace data {
class WorkTable;
}
namespace shell {
struct Context;
}

namespace orders {

// The orders of four personal-file sections, each on one row of the section's working
// table: the award order T-11 (`poosh`), the penalty order (`vsiska`), the business-trip
// order T-9 (`koma`) and the order of a second job (`spsovmest`). Each is one run of the order procedure with its own title, number
// and date columns, series and journal, and print.
OrderRun awardOrderRun(shell::Context& ctx, data::WorkTable& poosh, int recno, QWidget* parent);
OrderRun penaltyOrderRun(shell::Context& ctx, data::WorkTable& vsiska, int recno, QWidget* parent);
OrderRun tripOrderRun(shell::Context& ctx, data::WorkTable& koma, int recno, QWidget* parent);
// The order of a second job (`spsovmest`), numbered in the general series; it prints as
// its report.
OrderRun secondJobOrderRun(shell::Context& ctx, data::WorkTable& spsovmest, int recno, QWidget* parent);

// What the orders print, read from the row, the employee and the employer: the fields
// of hr_documents' section orders and, where the order has one, its list report.
OrderPrint awardOrderPrint(const data::WorkTable& poosh, int recno, const hr_documents::OrderEmployee& employee,
                           const hr_documents::EmployerFacts& employer);
OrderPrint penaltyOrderPrint(const data::WorkTable& vsiska, int recno, const hr_documents::OrderEmployee& employee,
                             const hr_documents::EmployerFacts& employer);
OrderPrint tripOrderPrint(const data::WorkTable& koma, int recno, const hr_documents::OrderEmployee& employee,
                          const hr_documents::EmployerFacts& employer);
OrderPrint secondJobOrderPrint(const data::WorkTable& spsovmest, int recno, const hr_documents::OrderEmployee& employee,
                               const hr_documents::EmployerFacts& employer);

// The penalty order's title in the journal: "Приказ " and the penalty.
QString penaltyOrderTitle(const QString& penalty);

}  // namespace orders

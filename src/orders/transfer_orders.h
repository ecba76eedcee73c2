#pragma once

#include "hr_documents/employee_document_facts.h"
#include "orders/order_print.h"

class QWidget;

namespace data {
class WorkTable;
}
namespace shell {
struct Context;
}

namespace orders {

// The transfer order T-5 of row `recno` of `perev`: its fields and its list report.
OrderPrint transferOrderPrint(const data::WorkTable& perev, int recno, const hr_documents::OrderEmployee& employee,
                              const hr_documents::EmployerFacts& employer);
// The salary-change order of row `recno` of `oklad`; it has no list report.
OrderPrint salaryOrderPrint(const data::WorkTable& oklad, int recno, const hr_documents::OrderEmployee& employee,
                            const hr_documents::EmployerFacts& employer);

// "Перевод (Т-5)" on row `recno` of `perev`: the order procedure with the labour-book
// entry offered; a registered order goes straight to the report's preview.
void runTransferOrder(shell::Context& ctx, int recno, QWidget* parent);
// "Печать приказа" on row `recno` of `oklad`: the order titled by the row's topic.
void runSalaryOrder(shell::Context& ctx, int recno, QWidget* parent);

}  // namespace orders

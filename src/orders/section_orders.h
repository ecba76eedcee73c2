#pragma once

#include "orders/order_print.h"

namespace data {
class WorkTable;
}
namespace documents {
struct EmployerFacts;
}
namespace shell {
struct Context;
}

namespace orders {

// Whom a section's order concerns, as the card named him, with his personnel number.
struct OrderEmployee {
    QString fullName;
    QString personnelNumber;
    QString department;
    QString position;
};

// The transfer order T-5 of row `recno` of `perev`.
OrderPrint transferOrderPrint(const data::WorkTable& perev, int recno, const OrderEmployee& employee,
                              const documents::EmployerFacts& employer);
// The salary-change order of row `recno` of `oklad`.
OrderPrint salaryOrderPrint(const data::WorkTable& oklad, int recno, const OrderEmployee& employee,
                            const documents::EmployerFacts& employer);

// "Перевод (Т-5)" on row `recno` of `perev`: the order dialog with the labour-book offer,
// the registration and the print.
void runTransferOrder(shell::Context& ctx, int recno);
// "Печать приказа" on row `recno` of `oklad`: the order titled by the row's topic.
void runSalaryOrder(shell::Context& ctx, int recno);

// A text the journal keeps in a column of `width` characters: cut at the last blank that
// lets it fit, in the middle of a word only when a single word is longer.
QString cutOnWord(const QString& text, int width);

}  // namespace orders

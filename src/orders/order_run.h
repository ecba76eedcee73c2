#pragma once

#include "orders/order_registration.h"

#include <QString>

#include <functional>
#include <optional>

namespace shell {
struct Context;
}

namespace orders {

// What an order button of a section hands the one order procedure: the order, the row
// that carries its number and date, where it is numbered and journalled, and its print.
struct OrderRun {
    QString title;   // namprik, and the dialog's heading
    QString person;  // whom the order concerns (`imena`)
    OrderSource source;
    Series series = Series::General;
    Journal journal = Journal::Orders;
    // Prints the order once the dialog let it go on, registered or not; it reads the
    // source row as registration left it.
    std::function<void(bool registered)> print;
    // The orders with a labour-book step (the transfer): the dialog offers the entry, and
    // a registration the user asked it for writes it with the order.
    std::function<LabourBookEntry()> labourBook;
};

// The order procedure: the order dialog (with the number the series will issue, when
// numbering is automatic), the registration when the user asks for it, then the print.
// Nothing happens without a source row or when the user closes the dialog; a failed
// registration is told and nothing is printed. True when the order went on to its print.
bool runOrder(shell::Context& ctx, const OrderRun& run);

}  // namespace orders

#pragma once

#include "orders/order_dialog.h"
#include "orders/order_print.h"
#include "orders/order_registration.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace shell {
struct Context;
}

namespace orders {

// What an order button hands the one order procedure: the order, the row that carries its
// number and date, where it is numbered and journalled, and its print. The hooks at the
// end are the steps a few orders add to the common run; an order without them leaves
// them empty.
struct OrderRun {
    // A run is made with what its print makes the order from, so that no order can be
    // numbered and journalled before its print finds no template.
    explicit OrderRun(OrderPrintSource printSource) : printsFrom(std::move(printSource)) {}

    QString title;   // namprik, and the dialog's heading
    QString person;  // whom the order concerns (`imena`)
    OrderSource source;
    Series series = Series::General;
    Journal journal = Journal::Orders;
    // Prints the order once the dialog let it go on, registered or not (`registerOrder`
    // of the answer); it reads the source row as registration left it.
    std::function<void(const OrderAnswer& answer)> print;
    // What the print makes the order from (orders::printSourceOf its row of
    // hr_documents' table of orders), looked for before the dialog opens: an order whose
    // template is missing is told so and nothing is numbered, registered or printed.
    OrderPrintSource printsFrom;
    // The orders with a labour-book step (hire, transfer): the dialog offers the entry, and
    // a registration the user asked it for writes it with the order.
    std::function<LabourBookEntry()> labourBook;

    // The dialog that asks the order, when it is not the order dialog (the labour
    // contract's). Nothing stops the order.
    std::function<std::optional<OrderAnswer>(const OrderQuestion&)> ask;
    // The first step of a registration: it may ask the user (a second order for a row
    // already registered) and complete the request (the contract's term). False stops the
    // order: nothing is registered or printed.
    std::function<bool(OrderRequest&)> beforeRegistration;
};

// Holds one of the flags that tell the order dialog which order runs (`j_priem` for the
// hire, `j_perev` for the transfer) at 1 while it lives; the flag is 0 again on every way out.
class RunningOrderFlag {
public:
    explicit RunningOrderFlag(int& flag) : flag_(flag) { flag_ = 1; }
    ~RunningOrderFlag() { flag_ = 0; }
    RunningOrderFlag(const RunningOrderFlag&) = delete;
    RunningOrderFlag& operator=(const RunningOrderFlag&) = delete;

private:
    int& flag_;
};

// The order procedure: the order dialog (with the number the series will issue, when
// numbering is automatic), the registration when the user asks for it, then the print.
// Without automatic numbering the order is registered under the number and date the user
// typed, and the series stays; the dialog registers no order without both. Nothing happens
// without a source row or when the user closes the dialog; an order whose template is
// missing, and a failed registration, are told and nothing is printed. True when the order
// went on to its print.
bool runOrder(shell::Context& ctx, const OrderRun& run);

}  // namespace orders

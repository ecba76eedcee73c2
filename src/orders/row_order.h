#pragma once

#include "orders/order_print.h"
#include "orders/order_registration.h"

#include <functional>
#include <optional>

namespace shell {
struct Context;
}

namespace orders {

// An order made from a row of a section (a transfer, a salary period): the row carries
// its number and date; the order dialog asks whether to register it or only print it.
struct RowOrder {
    QString title;  // namprik
    QString person;
    OrderSource source;
    bool offerLabourBook = false;
    // The labour-book entry, built when the user asked for one.
    std::function<LabourBookEntry()> labourBook;
    // The order as it prints, from the row as it stands after the registration.
    std::function<OrderPrint()> document;
    // A registered order goes straight to the report's preview (the T-5 does).
    bool previewWhenRegistered = false;
};

// The order dialog, then (when asked) the registration through the one order registration,
// then the print. Nothing is written or printed when the user closes the dialog; a failed
// registration is reported and nothing is printed. True when the order was registered.
bool runRowOrder(shell::Context& ctx, const RowOrder& order);

}  // namespace orders

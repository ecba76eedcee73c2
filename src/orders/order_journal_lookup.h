#pragma once

#include "data/core/status.h"
#include "orders/order_registration.h"

#include <QDate>
#include <QString>

#include <optional>

namespace shell {
struct Context;
}

namespace orders {

// An order the journal already holds for the current organisation.
struct JournalledOrder {
    QString number;
    QDate date;
};

// The journal row of the order titled `title` under `number` for `person`, read from the
// server so that another workstation's registration counts too. Nothing when the order was
// never registered (an empty number never was).
data::Result<std::optional<JournalledOrder>> findJournalledOrder(shell::Context& ctx, Journal journal,
                                                                 const QString& title, const QString& number,
                                                                 const QString& person);

}  // namespace orders

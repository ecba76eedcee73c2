#pragma once

#include "data/connection/connection.h"
#include "data/core/status.h"
#include "data/rows/statements.h"

#include <QString>

#include <utility>

namespace data {

// Runs `steps` (a callable taking the Connection& and returning a Status or a Result<T>)
// in one transaction on `connection`: committed when they succeed, rolled back when they
// fail or throw. What it gives is what the steps gave, or the failure of the begin or the
// commit in its place. The caller changes its working tables only after a success.
template <class Steps>
auto inOneTransaction(Connection& connection, const QString& purpose, Steps&& steps)
    -> decltype(std::forward<Steps>(steps)(connection))
{
    Transaction tx(connection);
    if (Status s = tx.begin(purpose); !s)
        return s;
    auto out = std::forward<Steps>(steps)(connection);
    if (!out.ok())
        return out;  // the transaction rolls back as it goes out of scope
    if (Status s = tx.commit(purpose); !s)
        return s;
    return out;
}

// The same on a connection of its own, opened for the transaction and closed after it.
template <class Steps>
auto inOneTransaction(Database& db, const QString& purpose, Steps&& steps)
    -> decltype(std::forward<Steps>(steps)(std::declval<Connection&>()))
{
    Connection connection = db.connect();
    return inOneTransaction(connection, purpose, std::forward<Steps>(steps));
}

}  // namespace data

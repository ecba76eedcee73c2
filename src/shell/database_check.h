#pragma once

namespace data {
class Connection;
}

namespace shell {

struct Context;

// At start: when the database fails the server's quick check of its storage (a damaged
// embedded file), the officer is told what that means and what to do, and the check's
// finding goes to the error log. The program still opens: what can be read is shown.
void warnIfDatabaseDamaged(Context& ctx, data::Connection& connection);

}  // namespace shell

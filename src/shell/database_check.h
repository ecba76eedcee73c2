#pragma once

#include <memory>

namespace data {
class Connection;
class IntactCheck;
class Status;
}

namespace shell {

struct Context;
class MainWindow;

// When the database fails the server's quick check of its storage (a damaged embedded
// file), the officer is told what that means and what to do, and the check's finding goes
// to the error log. The program still works: what can be read is shown.
void reportDatabaseDamage(Context& ctx, const data::Status& finding);

// The check on `connection`, told as above.
void warnIfDatabaseDamaged(Context& ctx, data::Connection& connection);

// The check of the program's database at start, once the register is shown: on a
// connection and thread of its own, its finding told through the main window's event loop.
// The check ends (interrupted if need be) when the object returned goes; it must go before
// the main window and the context.
std::unique_ptr<data::IntactCheck> startDatabaseCheck(Context& ctx, MainWindow& window);

}  // namespace shell

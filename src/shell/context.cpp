/*
 * Forwards to the data and ui layers, passing the context's own members, with failures going to
 * the shared error handler.
 */
#include "shell/context.h"

#include "data/rows/journal.h"
#include "shell/globals.h"
#include "shell/globals_copy.h"
#include "ui/cleanup.h"

namespace shell {

void Context::journal(const QString& phrase) { data::journal(db, journalContext(g), phrase, &errors); }

void Context::cleanUp() { ui::cleanUpBeforeTopLevel(mainWindow, ws, errors); }

}  // namespace shell

#pragma once

#include "shell/stored_files.h"

#include "data/core/status.h"
#include "data/rows/file_store.h"

#include <QString>

namespace shell {
struct Context;
struct Globals;
}  // namespace shell

namespace card {

// The program folder the caches are under.
QString cacheRoot(const shell::Globals& g);
using shell::fileStoreOf;

// Photo fetch of the employee at `vadeRecno`: a stored photo value brings a fresh copy of
// the stored photo into the photo cache. An empty value or a full path (link mode) reads
// and writes nothing.
void fetchEmployeePhoto(shell::Context& ctx, int vadeRecno);
// The file a photo value shows: the cached copy of a stored name, the picked file of a
// full path; empty when there is nothing to show.
QString photoDisplayPath(shell::Context& ctx, const QString& photoValue);
// Deletes the cached photo of the employee at `vadeRecno` (when the card closes).
void removeCachedPhoto(shell::Context& ctx, int vadeRecno);

}  // namespace card

#pragma once

// The installation's file store as every form reaches it, and the one way a stored file
// is opened for the user.

#include "data/rows/file_store.h"

#include <QString>

namespace shell {

struct Context;

// The file store of the installation: its storage switch and the program folder its cache
// folders are under.
data::FileStore fileStoreOf(Context& ctx);
// The cache folder of `item` under the program folder.
QString cacheFolderOf(Context& ctx, data::StoredItem item);

// Fetches a fresh copy of a stored file into its cache (another workstation may have
// stored it anew) and opens it. A row without a file and a file the database does not hold
// are told to the user; a name that is not a safe base name is refused.
void openFromStore(Context& ctx, const data::StoredFile& file);

// Said when a row has no file to open or remove.
QString noFileText();

}  // namespace shell

#pragma once

#include "data/file_store.h"
#include "data/status.h"

#include <QByteArray>
#include <QString>

namespace shell {
struct Context;
}

namespace sections {

// The file store of the installation: its storage switch and the program folder its cache
// folders are under.
data::FileStore fileStoreOf(shell::Context& ctx);
// The cache folder of `item` under the program folder.
QString cacheFolderOf(shell::Context& ctx, data::StoredItem item);

// The whole of a picked file; a file that cannot be read is a failure naming it.
data::Result<QByteArray> readPickedFile(const QString& path);

// Fetches a fresh copy of a stored file into its cache and opens it. A row without a file
// and a file the database does not hold are told to the user; a name that is not a safe
// base name is refused.
void openFromStore(shell::Context& ctx, const data::StoredFile& file);

// "Выберите запись!" for three seconds, as every section button that needs a row says it.
void askForRow(shell::Context& ctx);
// Said when a row has no file to open or remove.
QString noFileText();

}  // namespace sections

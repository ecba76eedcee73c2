#pragma once

#include "data/core/status.h"
#include "data/rows/file_store.h"
#include "shell/stored_files.h"

#include <QByteArray>
#include <QString>

namespace shell {
struct Context;
}

namespace sections {

using shell::cacheFolderOf;
using shell::fileStoreOf;
using shell::noFileText;
using shell::openFromStore;

// The whole of a picked file; a file that cannot be read is a failure naming it.
data::Result<QByteArray> readPickedFile(const QString& path);


// "Выберите запись!" for three seconds, as every section button that needs a row says it.
void askForRow(shell::Context& ctx);

}  // namespace sections

#pragma once

#include "data/core/connection_settings.h"
#include "data/core/status.h"

namespace data {

// Makes the embedded database of `settings` when its file is missing: the schema, the
// settings row and the first organisation (obnovlenie) are written into a file beside it,
// which takes the database's name only when complete. A start cut short (a kill, a full
// disk) thus leaves no half-made database under that name, and the next start simply makes
// it again; what such a start left behind is removed. The file is owner-only. An existing
// file is left as it is, unless it is empty (no database yet); the part files a restore
// killed midway left beside it are removed once stale (removeStalePartFiles).
Status createEmbeddedDatabase(const ConnectionSettings& settings);

}  // namespace data

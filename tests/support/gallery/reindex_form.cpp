#include "gallery.h"

#include "shell/reindex_form.h"

GALLERY_FORM("rein", [](shell::Context& ctx) { return std::make_unique<shell::ReindexForm>(ctx); });

/*
 * Registers the main window, built from ctx.g.v1 alone with no sample rows.
 */
#include "gallery.h"

#include "shell/globals.h"
#include "shell/main_window.h"

GALLERY_FORM("main_window", [](shell::Context& ctx) { return std::make_unique<shell::MainWindow>(ctx.g.v1); });

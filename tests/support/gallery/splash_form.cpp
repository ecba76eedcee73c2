#include "gallery.h"

#include "shell/globals.h"
#include "shell/splash_form.h"

// The program folder of the gallery has no zastav.jpg: this is the picture-free splash.
GALLERY_FORM("zast", [](shell::Context& ctx) { return std::make_unique<shell::SplashForm>(ctx.g.progdir); });

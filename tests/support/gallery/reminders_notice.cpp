#include "gallery.h"

#include "shell/reminders_notice.h"

GALLERY_FORM("anap", [](shell::Context&) { return std::make_unique<shell::RemindersNotice>(); });

#include "gallery.h"

#include "reminders/reminders_notice.h"

GALLERY_FORM("anap", [](shell::Context&) { return std::make_unique<reminders::RemindersNotice>(); });

/*
 * Registers the transient message window with a fixed text and no parent.
 */
#include "gallery.h"

#include "ui/transient_message.h"

GALLERY_FORM("transient_message", [](shell::Context&) {
    return std::make_unique<ui::TransientMessage>(nullptr, QStringLiteral("База сотрудников обновляется - ЖДИТЕ!"));
});

/*
 * Shows the users form after adding sample users and loading the form's tables.
 */
#include "gallery.h"
#include "sample_users.h"

#include "shell/users_form.h"

GALLERY_FORM("chlog", [](shell::Context& ctx) -> std::unique_ptr<QWidget> {
    gallery::addSampleUsers(ctx);
    (void)shell::loadUsersFormTables(ctx);
    return std::make_unique<shell::UsersForm>(ctx);
});

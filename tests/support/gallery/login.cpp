/*
 * Shows the login form; the sample users are written before the tables are loaded, so that the
 * loaded login table includes them.
 */
#include "gallery.h"
#include "sample_users.h"

#include "shell/login_form.h"

GALLERY_FORM("login", [](shell::Context& ctx) -> std::unique_ptr<QWidget> {
    gallery::addSampleUsers(ctx);
    for (const char16_t* table : {u"login", u"nast", u"chbas", u"achba"})
        (void)data::zapros(ctx.db, ctx.ws, table);
    return std::make_unique<shell::LoginForm>(ctx);
});

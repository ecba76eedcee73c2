#include "register/register_form.h"

#include "data/error_handler.h"
#include "register/register_loading.h"
#include "shell/context.h"
#include "shell/globals.h"

namespace reg {

// The launcher form `prmso` leads straight to the register: there is nothing for the user
// to choose between the menu and the list.
void openRegister(shell::Context& ctx)
{
    const data::Status s = loadRegister(ctx);
    if (!s) {
        ctx.errors.report(s);
        return;
    }
    auto* form = new RegisterForm(ctx, RegisterForm::layoutFor(ctx.g.v1), ctx.mainWindow);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->showMaximized();
    form->activate();
}

}  // namespace reg

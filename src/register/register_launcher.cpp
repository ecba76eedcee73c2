#include "register/register_form.h"

#include "data/core/error_handler.h"
#include "register/register_loading.h"
#include "shell/context.h"
#include "shell/globals.h"

#include <QMainWindow>
#include <QMenuBar>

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
    auto* form = new RegisterForm(ctx, shell::formVariant(ctx.g.v1), ctx.mainWindow);
    form->setAttribute(Qt::WA_DeleteOnClose);
    // Maximised within the program's window: below its menu bar, which stays reachable.
    auto* main = qobject_cast<QMainWindow*>(ctx.mainWindow);
    if (main && main->isVisible()) {
        const int menuHeight = main->menuBar() ? main->menuBar()->height() : 0;
        const QRect frame = main->geometry();
        form->setGeometry(frame.x(), frame.y() + menuHeight, frame.width(), frame.height() - menuHeight);
        form->show();
    } else {
        form->showMaximized();
    }
    form->activate();
}

}  // namespace reg

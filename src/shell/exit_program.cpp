#include "shell/exit_program.h"

#include "shell/context.h"
#include "ui/prompter.h"

#include <QCoreApplication>
#include <QThread>

namespace shell {

bool confirmExit(Context& ctx)
{
    return ctx.prompter.yesNo(QStringLiteral("Выход"), QStringLiteral("Выйти из программы?"), true);
}

void exitProgram(Context& ctx)
{
    if (confirmExit(ctx))
        exit1(ctx);
}

void exit1(Context& ctx)
{
    ctx.cleanUp();
    // Outside a running event loop there is nothing to leave; asking anyway would make the
    // next local loop (a modal form) return at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

}  // namespace shell

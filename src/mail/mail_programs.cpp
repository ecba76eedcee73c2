/*
 * Fills two of the shell's hooks with lambdas that pass the context on to openMailing() and
 * openMailArchive().
 */
#include "mail/mail_programs.h"

#include "mail/mail_archive_form.h"
#include "mail/mail_form.h"
#include "shell/context.h"

namespace mail {

void provideMailPrograms(shell::ProgramHooks& hooks)
{
    hooks.openMailing = [](shell::Context& ctx) { openMailing(ctx); };
    hooks.openMailArchive = [](shell::Context& ctx) { openMailArchive(ctx); };
}

}  // namespace mail

/*
 * Each function passes one fixed text to the prompter, with 2 as the number of seconds it is
 * shown.
 */
#include "shell/message_programs.h"

#include "ui/prompter.h"

namespace shell {

void err77(ui::Prompter& prompter) { prompter.message(QStringLiteral("Настройте принтер!"), 2); }

void err7(ui::Prompter& prompter)
{
    prompter.message(QStringLiteral("Сбой индекса. Перезагрузите компьютер и повторите переиндексацию!"), 2);
}

void err1(ui::Prompter& prompter) { prompter.message(QStringLiteral("В выбранном интервале отсутствуют записи"), 2); }

}  // namespace shell

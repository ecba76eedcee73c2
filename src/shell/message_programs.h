#pragma once

namespace ui {
class Prompter;
}

namespace shell {

// Programs that show one transient message for 2 seconds.

// "Настройте принтер!": the error handler around a spreadsheet's page set-up; the export
// goes on after it.
void err77(ui::Prompter& prompter);
// "Сбой индекса. Перезагрузите компьютер и повторите переиндексацию!"
void err7(ui::Prompter& prompter);
// "В выбранном интервале отсутствуют записи"
void err1(ui::Prompter& prompter);

}  // namespace shell

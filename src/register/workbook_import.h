#pragma once

#include "register/workbook_loading.h"

#include <QString>

namespace shell {
struct Context;
}

namespace reg {

// What a checked sheet will load, put to the user before anything is written:
// "Будет загружено: 1000 сотрудников, 0 вакансий." and the question.
QString loadQuestion(int employees, int vacancies);
// What the end of the import tells: "Загружено: 3 сотрудника, 1 вакансия."
QString loadedText(int employees, int vacancies);

// The workbook the import reads unless the user chooses another: sbase.xls in the program
// folder.
QString defaultWorkbook(const QString& programFolder);

// The first stage: the journal entry, the clean-up, the sheet read (in the reader process)
// and checked, kept in the local table `sbase` in the program folder (a table left from an
// earlier run removed first), and the working tables closed. Returns why the workbook could
// not be read or is refused, or '' on success.
QString readWorkbookStage(shell::Context& ctx, const QString& workbook);

// The second stage: the local table checked again, what it will load ("Будет загружено:
// 1000 сотрудников, 0 вакансий") put to the user, and on "Да" loaded into the database under
// a progress window, then the clean-up; the local table is removed at its end, and on "Нет"
// at once with nothing written (`declined`).
LoadResult loadRowsStage(shell::Context& ctx);

// Both stages one after the other, without their windows (the question of the second
// stage is still put): a workbook in, the outcome out.
LoadResult importWorkbook(shell::Context& ctx, const QString& workbook);

// The menu's "Загрузка списка сотрудников из файла XLS" (`ex`): the clean-up, then the
// windows of the two stages; every failure is told to the user and ends the run with
// nothing written. After a load the register opens, showing the employees loaded.
void runWorkbookImport(shell::Context& ctx);

}  // namespace reg

#include "register/workbook_import.h"

#include "data/core/error_handler.h"
#include "data/work/workspace.h"
#include "documents/count_words.h"
#include "register/import_step_form.h"
#include "register/sbase_table.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/launchers.h"
#include "ui/progress_form.h"
#include "ui/prompter.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace reg {

namespace {

const QString& caption()
{
    static const QString text = QStringLiteral("Загрузка сотрудников");
    return text;
}

void removeLocalTable(shell::Context& ctx)
{
    const QString file = sbaseFile(ctx.g.progdir);
    data::guarded(ctx.errors, QStringLiteral("удаление таблицы sbase"), [&] {
        if (!removeSbase(file))
            throw std::runtime_error("the local table sbase could not be removed");
    });
}

// "1000 сотрудников, 0 вакансий"
QString counts(int employees, int vacancies)
{
    return documents::countText(employees, u"сотрудник", u"сотрудника", u"сотрудников") + QStringLiteral(", ")
           + documents::countText(vacancies, u"вакансия", u"вакансии", u"вакансий");
}

}  // namespace

QString loadQuestion(int employees, int vacancies)
{
    return QStringLiteral("Будет загружено: %1.\nЗагрузить их в базу?").arg(counts(employees, vacancies));
}

QString loadedText(int employees, int vacancies)
{
    return QStringLiteral("Загружено: %1.").arg(counts(employees, vacancies));
}

QString defaultWorkbook(const QString& programFolder) { return QDir(programFolder).filePath(QStringLiteral("sbase.xls")); }

QString readWorkbookStage(shell::Context& ctx, const QString& workbook)
{
    ctx.journal(QStringLiteral("загрузка списка сотрудников из файла Excel"));
    ctx.cleanUp();
    // A table a cancelled run left behind goes first; if it cannot, the new one replaces it.
    const QString local = sbaseFile(ctx.g.progdir);
    data::guarded(ctx.errors, QStringLiteral("удаление таблицы sbase"), [&] { removeSbase(local); });

    SheetRead read;
    {
        ui::ProgressForm progress(ctx.mainWindow, caption(), QStringLiteral("Идет импорт данных"));
        progress.setValue(0, 1);
        read = readWorkbook(workbook);
        progress.setValue(1, 1);
        progress.finish();
    }
    if (!read.ok())
        return read.error;
    // A sheet that is no list of employees is refused here, where another file can be chosen.
    if (const PreparedSheet checked = prepareSheet(ctx.g, read.table); !checked.ok()) {
        LoadResult refused;
        refused.refusal = checked.refusal;
        return refused.message();
    }
    QString why;
    if (!saveSbaseAnswer(read.answer, local, &why))
        return QStringLiteral("Не удалось записать таблицу sbase в папку с программой: ") + why;
    ctx.ws.closeAll();
    return {};
}

LoadResult loadRowsStage(shell::Context& ctx)
{
    LoadResult out;
    const std::optional<SheetTable> table = loadSbase(sbaseFile(ctx.g.progdir));
    if (!table) {
        out.refusal = QStringLiteral("Таблица sbase, прочитанная из файла Excel, не найдена в папке с программой.");
        return out;
    }
    // The table is checked again: it is a file in the program folder since the first stage.
    PreparedSheet sheet = prepareSheet(ctx.g, *table);
    if (!sheet.ok()
        || (!sheet.rows.empty() && !ctx.prompter.yesNo(caption(), loadQuestion(sheet.employees, sheet.vacancies), true))) {
        out.refusal = sheet.refusal;
        out.declined = sheet.ok();
        removeLocalTable(ctx);
        return out;
    }
    {
        const int records = static_cast<int>(sheet.rows.size());
        ui::ProgressForm progress(ctx.mainWindow, caption(), remainingText(records > 0 ? records - 1 : 0));
        out = writeSheet(ctx.db, std::move(sheet), [&progress](int left, int done, int total) {
            progress.setText(remainingText(left));
            progress.setValue(done, total);
        });
        progress.finish();
    }
    ctx.cleanUp();
    removeLocalTable(ctx);
    return out;
}

LoadResult importWorkbook(shell::Context& ctx, const QString& workbook)
{
    LoadResult out;
    out.refusal = readWorkbookStage(ctx, workbook);
    if (!out.ok())
        return out;
    return loadRowsStage(ctx);
}

void runWorkbookImport(shell::Context& ctx)
{
    ctx.cleanUp();
    QString workbook = defaultWorkbook(ctx.g.progdir);
    for (;;) {
        ImportStepForm first(ImportStepForm::Step::ReadWorkbook, ctx.mainWindow);
        first.setWorkbook(workbook);
        first.setChooser([&ctx](const QString& current) {
            return ctx.prompter.chooseOpenFile(QStringLiteral("Файл Excel со списком сотрудников"),
                                               QFileInfo(current).absolutePath(),
                                               QStringLiteral("Книги Excel (*.xls);;Все файлы (*)"));
        });
        if (ctx.prompter.exec(first) != QDialog::Accepted)
            return;
        workbook = first.workbook();
        const QString failure = readWorkbookStage(ctx, workbook);
        if (failure.isEmpty())
            break;
        // The user can put the file right, or choose another, and press "Далее" again.
        ctx.prompter.error(failure);
    }

    ImportStepForm second(ImportStepForm::Step::LoadRows, ctx.mainWindow);
    if (ctx.prompter.exec(second) != QDialog::Accepted)
        return;  // the local table stays until the next first stage
    const LoadResult loaded = loadRowsStage(ctx);
    if (loaded.declined)
        return;
    if (!loaded.ok()) {
        if (!loaded.status.ok())
            ctx.errors.report(loaded.status, loaded.message());
        else
            ctx.prompter.error(loaded.message());  // a cell of the file: nothing for the error log
        return;
    }
    ImportStepForm done(ImportStepForm::Step::Done, ctx.mainWindow);
    done.setLoaded(loadedText(loaded.employees, loaded.vacancies));
    ctx.prompter.exec(done);
    // The clean-up at the start closed the register; it comes back with the new rows.
    shell::openRegister(ctx);
}

}  // namespace reg

/*
 * Shows the journal viewer over a sample journal. The rows are written straight to the syslog
 * table, and the viewer is then built from the context alone, so the writing has to come first.
 */
#include "gallery.h"

#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "shell/journal_viewer_form.h"

#include <QDateTime>

namespace {

// A morning of an HR office, written once into the gallery's database.
void addSampleJournal(shell::Context& ctx)
{
    // Asking also marks the sample as written, so a second form on the same database adds no
    // duplicates.
    if (!gallery::firstWriteOf("journal morning", ctx))
        return;
    const data::TableDef& syslog = *data::findTable(u"syslog");
    // Counted back from today, so the entries stay recent whenever the gallery is run.
    const QDateTime start = QDateTime(QDate::currentDate().addDays(-2), QTime(8, 55, 12));
    const struct {
        // Minutes after the start, not after the row before. 0 is 08:55:12, and 1500, which is 25
        // hours, falls on the next day at 09:55:12.
        int minutes;
        const char* user;
        const char* phrase;
    } rows[] = {
        {0, "ИВАНОВА", "вход"},
        {3, "ИВАНОВА", "журнал сотрудников базы - ООО \"Ромашка\""},
        {9, "ИВАНОВА", "просмотр карточки сотрудника Петров П. П. база ООО \"Ромашка\""},
        {41, "ИВАНОВА", "удаление сотрудника Сидоров С. С."},
        {62, "АДМИНИСТРАТОР", "вход"},
        {63, "АДМИНИСТРАТОР", "пользователи"},
        {65, "АДМИНИСТРАТОР", "редактирование пользователя - Иванова"},
        {90, "АДМИНИСТРАТОР", "создан архив в папке D:\\Архив"},
        {1500, "ИВАНОВА", "вход"},
        {1502, "ИВАНОВА", "напоминание по дням рождения по базе ООО \"Ромашка\""},
        {1530, "ИВАНОВА", "переиндексация базы"},
    };
    // addSecs takes seconds, hence the factor of 60.
    for (const auto& r : rows)
        (void)data::insertRow(ctx.db, syslog,
                              {{QStringLiteral("dtime"), start.addSecs(60 * r.minutes)},
                               {QStringLiteral("usr"), QString::fromUtf8(r.user)},
                               {QStringLiteral("inout"), QString::fromUtf8(r.phrase)},
                               {QStringLiteral("kl"), 1}});
}

}  // namespace

GALLERY_FORM("sysl", [](shell::Context& ctx) {
    addSampleJournal(ctx);
    return std::make_unique<shell::JournalViewerForm>(ctx);
});

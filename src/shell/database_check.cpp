#include "shell/database_check.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/core/error_handler.h"
#include "data/update/intact_check.h"
#include "shell/context.h"
#include "shell/main_window.h"

#include <QMetaObject>

namespace shell {

void reportDatabaseDamage(Context& ctx, const data::Status& finding)
{
    ctx.errors.report(finding,
                      QStringLiteral("Файл базы данных повреждён: часть записей может не читаться или не показываться "
                                     "в списках, и архив из такой базы сделать нельзя.\nЗагрузите последний исправный "
                                     "архив командой «Загрузка из архива / предыдущих версий» или обратитесь к "
                                     "администратору. До этого не вносите в базу важных изменений."));
}

void warnIfDatabaseDamaged(Context& ctx, data::Connection& connection)
{
    // A file that cannot be read as a database at all is told as that when the schema is
    // brought up to date, and the program ends there.
    if (!connection.dialect().checkReadable(connection).ok())
        return;
    const data::Status intact = connection.dialect().checkIntact(connection);
    if (!intact.ok())
        reportDatabaseDamage(ctx, intact);
}

std::unique_ptr<data::IntactCheck> startDatabaseCheck(Context& ctx, MainWindow& window)
{
    Context* context = &ctx;
    MainWindow* target = &window;
    return std::make_unique<data::IntactCheck>(ctx.db.settings(), [context, target](const data::Status& finding) {
        // Told on the user-interface thread; the window outlives the check.
        QMetaObject::invokeMethod(
            target, [context, finding] { reportDatabaseDamage(*context, finding); }, Qt::QueuedConnection);
    });
}

}  // namespace shell

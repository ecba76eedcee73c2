#include "shell/database_check.h"

#include "data/connection.h"
#include "data/dialect.h"
#include "data/error_handler.h"
#include "shell/context.h"

namespace shell {

void warnIfDatabaseDamaged(Context& ctx, data::Connection& connection)
{
    // A file that cannot be read as a database at all is told as that when the schema is
    // brought up to date, and the program ends there.
    if (!connection.dialect().checkReadable(connection).ok())
        return;
    const data::Status intact = connection.dialect().checkIntact(connection);
    if (intact.ok())
        return;
    ctx.errors.report(intact,
                      QStringLiteral("Файл базы данных повреждён: часть записей может не читаться или не показываться "
                                     "в списках, и архив из такой базы сделать нельзя.\nЗагрузите последний исправный "
                                     "архив командой «Загрузка из архива / предыдущих версий» или обратитесь к "
                                     "администратору. До этого не вносите в базу важных изменений."));
}

}  // namespace shell

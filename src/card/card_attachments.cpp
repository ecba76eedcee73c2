#include "card/card_attachments.h"

#include "card/card_session.h"
#include "card/employee_photo.h"
#include "card/stored_file_opener.h"
#include "data/core/error_handler.h"
#include "data/core/stored_name.h"
#include "data/rows/file_store.h"
#include "data/work/work_table.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/stored_files.h"
#include "ui/prompter.h"

#include <QDir>

namespace card {

void openAttachment(CardSession& session, int which)
{
    if (which < 1 || which > 5)
        return;
    shell::Context& ctx = session.ctx;
    data::WorkTable& vade = session.employee();
    const qint64 employeeNumber = vade.eof() ? 0 : vade.integer(u"nfam");
    if (employeeNumber == 0) {
        ctx.prompter.message(QStringLiteral("Выберите запись!"), 3);
        return;
    }
    shell::openFromStore(ctx, data::attachmentFile(which, employeeNumber,
                                                   vade.text(QStringLiteral("pdf%1").arg(which)).trimmed()));
}

}  // namespace card

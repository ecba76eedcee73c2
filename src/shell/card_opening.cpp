#include "shell/card_opening.h"

#include "data/connection/connection.h"
#include "data/core/error_handler.h"
#include "data/work/workspace.h"
#include "shell/card_tables.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/employee_record.h"
#include "ui/prompter.h"

namespace shell {

namespace {

qint64 employeeNumber(data::WorkTable& vade, int recno)
{
    return recno > 0 && recno <= vade.recordCount() && !vade.isDeleted(recno) ? vade.valueAt(recno, u"nfam").toLongLong()
                                                                               : 0;
}

bool loadFor(Context& ctx, bool editCard)
{
    data::Status s;
    {
        data::Connection c = ctx.db.connect();
        s = loadCardTables(c, ctx.ws, editCard);
    }
    if (!s)
        ctx.errors.report(s);
    return s.ok();
}

}  // namespace

void showCard(Context& ctx, int recno, bool editCard, FormVariant variant)
{
    ctx.g.nomrec = recno;
    ctx.ws.table(u"vade").go(recno);
    if (ctx.hooks.openCard)
        ctx.hooks.openCard(ctx, editCard, variant);
}

void openEditCardFromList(Context& ctx, int recno, FormVariant variant)
{
    ctx.g.ftomnapp = 1;
    data::WorkTable& vade = ctx.ws.table(u"vade");
    const qint64 nfam = employeeNumber(vade, recno);
    if (nfam > 0) {
        ctx.g.nomrec = recno;
        const QString famer = staff::shortName(vade, recno);
        if (!vade.valueAt(recno, u"his").toBool())
            ctx.journal(QStringLiteral("редактирование карточки сотрудника ") + famer + QStringLiteral(" база ")
                        + ctx.g.basaooo1.trimmed());
        ctx.g.bal1 = nfam;
        if (loadFor(ctx, true))
            showCard(ctx, recno, true, variant);
        vade.go(ctx.g.nomrec);
    }
    ctx.g.ftomnapp = 0;
}

void openViewCardFromList(Context& ctx, int recno, FormVariant variant)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    const qint64 nfam = employeeNumber(vade, recno);
    if (nfam <= 0) {
        ctx.prompter.message(QStringLiteral("Выберите сотрудника"), 2);
        return;
    }
    ctx.g.nomrec = recno;
    ctx.g.bal1 = nfam;
    if (loadFor(ctx, false))
        showCard(ctx, recno, false, variant);
}

}  // namespace shell

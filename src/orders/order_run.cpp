#include "orders/order_run.h"

#include "data/error_handler.h"
#include "data/loaders.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "orders/order_dialog.h"
#include "shell/context.h"
#include "shell/globals.h"

namespace orders {

bool runOrder(shell::Context& ctx, const OrderRun& run)
{
    const OrderSource& src = run.source;
    if (!src.table || !src.rows || src.recno <= 0 || src.recno > src.rows->recordCount())
        return false;

    OrderQuestion question;
    question.title = run.title;
    question.person = run.person;
    question.number = src.rows->valueAt(src.recno, src.numberField).toString().trimmed();
    question.date = src.rows->valueAt(src.recno, src.dateField).toDate();
    question.nextNumber = offeredNumber(ctx, run.series, question.number);
    question.offerLabourBook = static_cast<bool>(run.labourBook);
    const std::optional<OrderAnswer> answer = askOrder(ctx, question);
    if (!answer)
        return false;

    if (answer->registerOrder) {
        OrderRequest request;
        request.title = run.title;
        request.person = run.person;
        request.number = answer->number;
        request.date = answer->date;
        request.series = run.series;
        request.journal = run.journal;
        request.automaticNumber = ctx.g.avtoprik;
        request.offeredNumber = question.nextNumber;
        request.source = src;
        if (run.labourBook && answer->addLabourBookEntry)
            request.labourBook = run.labourBook();
        const data::Result<RegisteredOrder> registered = registerOrder(ctx, request);
        if (!registered.ok()) {
            ctx.errors.report(registered.status);
            return false;
        }
    }
    if (run.print)
        run.print(answer->registerOrder);
    return true;
}

}  // namespace orders

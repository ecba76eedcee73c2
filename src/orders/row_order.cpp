#include "orders/row_order.h"

#include "data/error_handler.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "orders/number_series.h"
#include "orders/order_dialog.h"
#include "shell/context.h"
#include "shell/globals.h"

namespace orders {

bool runRowOrder(shell::Context& ctx, const RowOrder& order)
{
    const OrderSource& src = order.source;
    if (!src.rows || src.recno <= 0)
        return false;
    const std::optional<QString> offered = offeredNumber(ctx, Series::General);
    OrderQuestion question;
    question.title = order.title;
    question.person = order.person;
    question.number = src.rows->valueAt(src.recno, src.numberField).toString().trimmed();
    question.date = src.rows->valueAt(src.recno, src.dateField).toDate();
    question.offerLabourBook = order.offerLabourBook;
    question.nextNumber = offered;
    const std::optional<OrderAnswer> answer = askOrder(ctx, question);
    if (!answer)
        return false;

    bool registered = false;
    if (answer->registerOrder) {
        OrderRequest request;
        request.title = order.title;
        request.person = order.person;
        request.number = answer->number;
        request.date = answer->date;
        request.series = Series::General;
        request.journal = Journal::Orders;
        request.automaticNumber = ctx.g.avtoprik;
        if (ctx.g.avtoprik)
            request.offeredNumber = offered;
        request.source = src;
        if (answer->addLabourBookEntry && order.labourBook)
            request.labourBook = order.labourBook();
        const data::Result<RegisteredOrder> done = registerOrder(ctx, request);
        if (!done.ok()) {
            ctx.errors.report(done.status);
            return false;
        }
        registered = true;
    }
    printOrder(ctx, order.document(), registered && order.previewWhenRegistered);
    return registered;
}

}  // namespace orders

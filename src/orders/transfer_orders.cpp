#include "orders/transfer_orders.h"

#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "hr_documents/order_documents.h"
#include "hr_documents/transfer_order_fields.h"
#include "orders/order_registration.h"
#include "orders/order_run.h"
#include "shell/context.h"
#include "shell/globals.h"


namespace orders {

namespace {

const QString transferTitle = QStringLiteral("Приказ о переводе работника на другую работу (Т-5)");

QString text(const data::WorkTable& rows, int recno, const char16_t* field)
{
    return rows.valueAt(recno, QStringView(field)).toString().trimmed();
}

OrderSource sourceOf(shell::Context& ctx, QStringView table, int recno, const char* number, const char* dateField)
{
    return {data::findTable(table), &ctx.ws.table(table), recno, QString::fromLatin1(number),
            QString::fromLatin1(dateField)};
}

}  // namespace

OrderPrint transferOrderPrint(const data::WorkTable& perev, int recno, const hr_documents::OrderEmployee& employee,
                              const hr_documents::EmployerFacts& employer)
{
    return hr_documents::transferOrder(hr_documents::transferOrderFacts(perev, recno, employee, employer));
}

OrderPrint salaryOrderPrint(const data::WorkTable& oklad, int recno, const hr_documents::OrderEmployee& employee,
                            const hr_documents::EmployerFacts& employer)
{
    return hr_documents::salaryOrder(hr_documents::salaryOrderFacts(oklad, recno, employee, employer));
}

void runTransferOrder(shell::Context& ctx, int recno, QWidget* parent)
{
    const RunningOrderFlag running(ctx.g.j_perev);
    data::WorkTable& perev = ctx.ws.table(u"perev");
    OrderRun run(printSourceOf(hr_documents::transferOrder));
    run.title = transferTitle;
    run.person = ctx.g.norga1.simplified();
    run.source = sourceOf(ctx, u"perev", recno, "npri", "dapri");
    run.labourBook = [&perev, recno] {
        LabourBookEntry entry;
        entry.event = LabourEvent::Transfer;
        entry.employee = perev.valueAt(recno, u"nn").toLongLong();
        entry.eventDate = perev.valueAt(recno, u"dperev").toDate();
        entry.position = text(perev, recno, u"newdol");
        entry.department = text(perev, recno, u"newotd");
        entry.text = transferEntryText(entry.department, entry.position);
        return entry;
    };
    run.print = [&ctx, &perev, recno, parent](const OrderAnswer& answer) {
        printOrder(ctx, parent, transferOrderPrint(perev, recno, orderEmployee(ctx), currentEmployer(ctx)),
                   answer.registerOrder ? ReportRoute::Preview : ReportRoute::AskTarget);
        perev.go(recno);
    };
    runOrder(ctx, run);
}

void runSalaryOrder(shell::Context& ctx, int recno, QWidget* parent)
{
    data::WorkTable& oklad = ctx.ws.table(u"oklad");
    const data::ColumnDef* titleColumn = data::declaredTable(u"prikj").column(u"namprik");
    OrderRun run(printSourceOf(hr_documents::salaryOrder));
    // A period without a topic still makes a named order: its dialog's heading, its
    // journal title and its print.
    run.title = journalText(hr_documents::salaryOrderTitle(text(oklad, recno, u"tema")),
                            titleColumn ? data::textWidth(*titleColumn) : 254);
    run.person = ctx.g.norga1.simplified();
    run.source = sourceOf(ctx, u"oklad", recno, "npri", "dapri");
    run.print = [&ctx, &oklad, recno, parent](const OrderAnswer&) {
        printOrder(ctx, parent, salaryOrderPrint(oklad, recno, orderEmployee(ctx), currentEmployer(ctx)),
                   ReportRoute::AskTarget);
        oklad.go(recno);
    };
    runOrder(ctx, run);
}

}  // namespace orders

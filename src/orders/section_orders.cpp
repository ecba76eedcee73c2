#include "orders/section_orders.h"

#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "hr_documents/order_documents.h"
#include "hr_documents/section_order_fields.h"
#include "shell/context.h"
#include "shell/globals.h"

namespace orders {

namespace {

const QString awardTitle = QStringLiteral("Приказ о поощрении работника (Т-11)");
const QString tripTitle = QStringLiteral("Приказ о направлении работника в командировку (Т-9)");
const QString secondJobTitle = QStringLiteral("Приказ о работе по совместительству");

OrderSource sourceRow(const char16_t* table, data::WorkTable& rows, int recno, const char* number, const char* date)
{
    return {data::findTable(QStringView(table)), &rows, recno, QString::fromLatin1(number), QString::fromLatin1(date)};
}

// The print reads the row as the registration left it (number, date), and the employee
// and employer as they are at that moment.
std::function<void(const OrderAnswer&)> printing(shell::Context& ctx, data::WorkTable& rows, int recno, QWidget* parent,
                                   OrderPrint (*build)(const data::WorkTable&, int, const hr_documents::OrderEmployee&,
                                                       const hr_documents::EmployerFacts&),
                                   ReportRoute registered, ReportRoute printOnly)
{
    return [&ctx, &rows, recno, parent, build, registered, printOnly](const OrderAnswer& answer) {
        const OrderPrint print = build(rows, recno, orderEmployee(ctx), currentEmployer(ctx));
        printOrder(ctx, parent, print, answer.registerOrder ? registered : printOnly);
        rows.go(recno);
    };
}

}  // namespace

QString penaltyOrderTitle(const QString& penalty) { return QStringLiteral("Приказ ") + penalty.trimmed(); }

OrderPrint awardOrderPrint(const data::WorkTable& poosh, int recno, const hr_documents::OrderEmployee& employee,
                           const hr_documents::EmployerFacts& employer)
{
    return hr_documents::awardOrder(hr_documents::awardOrderFacts(poosh, recno, employee, employer));
}

OrderPrint penaltyOrderPrint(const data::WorkTable& vsiska, int recno, const hr_documents::OrderEmployee& employee,
                             const hr_documents::EmployerFacts& employer)
{
    return hr_documents::penaltyOrder(hr_documents::penaltyOrderFacts(vsiska, recno, employee, employer));
}

OrderPrint tripOrderPrint(const data::WorkTable& koma, int recno, const hr_documents::OrderEmployee& employee,
                          const hr_documents::EmployerFacts& employer)
{
    return hr_documents::tripOrder(hr_documents::tripOrderFacts(koma, recno, employee, employer));
}

OrderPrint secondJobOrderPrint(const data::WorkTable& spsovmest, int recno, const hr_documents::OrderEmployee& employee,
                               const hr_documents::EmployerFacts& employer)
{
    return hr_documents::secondJobOrder(hr_documents::secondJobOrderFacts(spsovmest, recno, employee, employer));
}

OrderRun awardOrderRun(shell::Context& ctx, data::WorkTable& poosh, int recno, QWidget* parent)
{
    OrderRun run(printSourceOf(hr_documents::awardOrder));
    run.title = awardTitle;
    run.person = ctx.g.norga1.trimmed();
    run.source = sourceRow(u"poosh", poosh, recno, "ndoc", "datpoo");
    // A registered award order goes straight to the preview; one printed only asks first.
    run.print = printing(ctx, poosh, recno, parent, awardOrderPrint, ReportRoute::Preview, ReportRoute::AskTarget);
    return run;
}

OrderRun penaltyOrderRun(shell::Context& ctx, data::WorkTable& vsiska, int recno, QWidget* parent)
{
    OrderRun run(printSourceOf(hr_documents::penaltyOrder));
    run.title = penaltyOrderTitle(vsiska.valueAt(recno, u"svvsi").toString());
    run.person = ctx.g.norga1.trimmed();
    run.source = sourceRow(u"vsiska", vsiska, recno, "ndoc", "datvsi");
    run.print = printing(ctx, vsiska, recno, parent, penaltyOrderPrint, ReportRoute::AskTarget, ReportRoute::AskTarget);
    return run;
}

OrderRun tripOrderRun(shell::Context& ctx, data::WorkTable& koma, int recno, QWidget* parent)
{
    OrderRun run(printSourceOf(hr_documents::tripOrder));
    run.title = tripTitle;
    run.person = ctx.g.norga1.trimmed();
    run.source = sourceRow(u"koma", koma, recno, "prikaz", "dapri");
    // Trip orders take the trip series and journal unless the settings put them in the general ones.
    run.series = tripOrderSeries(ctx.g.bezkom);
    run.journal = tripOrderJournal(ctx.g.bezkom);
    run.print = printing(ctx, koma, recno, parent, tripOrderPrint, ReportRoute::AskTarget, ReportRoute::AskTarget);
    return run;
}

OrderRun secondJobOrderRun(shell::Context& ctx, data::WorkTable& spsovmest, int recno, QWidget* parent)
{
    OrderRun run(printSourceOf(hr_documents::secondJobOrder));
    run.title = secondJobTitle;
    run.person = ctx.g.norga1.trimmed();
    run.source = sourceRow(u"spsovmest", spsovmest, recno, "npri", "dapri");
    run.print = printing(ctx, spsovmest, recno, parent, secondJobOrderPrint, ReportRoute::Preview, ReportRoute::AskTarget);
    return run;
}

}  // namespace orders

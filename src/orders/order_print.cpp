#include "orders/order_print.h"

#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "documents/document_output.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/report_printer.h"
#include "ui/print_target_dialog.h"
#include "ui/prompter.h"

namespace orders {

namespace {

int employeeRecord(shell::Context& ctx, const data::WorkTable& vade)
{
    const auto isEmployee = [&](int recno) {
        return recno >= 1 && recno <= vade.recordCount() && !vade.isDeleted(recno) &&
               vade.valueAt(recno, u"nfam").toLongLong() == ctx.g.bal1;
    };
    if (isEmployee(ctx.g.nomrec))
        return ctx.g.nomrec;
    for (int recno = 1; recno <= vade.recordCount(); ++recno)
        if (isEmployee(recno) && !vade.valueAt(recno, u"his").toBool())
            return recno;
    return 0;
}

// An order without a template of ours prints as its report whatever the setting; one
// without a report prints from its template.
bool printsFromTemplate(shell::Context& ctx, const QString& templateName, bool hasReport)
{
    return !hasReport || (ctx.g.pripri == 1 && !templateName.isEmpty());
}

}  // namespace

data::Status findOrderTemplate(shell::Context& ctx, const OrderPrintSource& source)
{
    if (!printsFromTemplate(ctx, source.templateName, source.hasReport))
        return {};
    return documents::findTemplate(ctx.g.oof, source.templateName, source.baseName);
}

hr_documents::OrderEmployee orderEmployee(shell::Context& ctx)
{
    hr_documents::OrderEmployee e;
    e.fullName = ctx.g.norga1.trimmed();
    const data::WorkTable* vade = ctx.ws.find(u"vade");
    const int recno = vade ? employeeRecord(ctx, *vade) : 0;
    if (recno == 0)
        return e;
    e.personnelNumber = vade->valueAt(recno, u"tn").toString().trimmed();
    e.department = vade->valueAt(recno, u"spod").toString().trimmed();
    e.position = vade->valueAt(recno, u"doltru").toString().trimmed();
    return e;
}

hr_documents::EmployerFacts currentEmployer(shell::Context& ctx)
{
    return hr_documents::employerFacts(ctx.ws.find(u"chbas"), ctx.g.basaooo, ctx.g.basaooo1);
}

ui::Report orderReport(const hr_documents::OrderReport& order)
{
    ui::Report r;
    r.objectName = order.layout;
    r.title = order.title;
    // An order not yet numbered or dated shows nothing in place of the missing half.
    QStringList numberAndDate;
    if (const QString number = order.number.trimmed(); !number.isEmpty())
        numberAndDate << QStringLiteral("Номер документа: ") + number;
    if (const QString date = order.date.trimmed(); !date.isEmpty())
        numberAndDate << QStringLiteral("Дата составления: ") + date;
    r.headerLines << order.employer.name;
    if (!numberAndDate.isEmpty())
        r.headerLines << numberAndDate.join(QStringLiteral("    "));
    r.columns = {{QStringLiteral("Реквизит"), 35, false}, {QStringLiteral("Значение"), 0, false}};
    for (const hr_documents::OrderReportLine& line : order.lines)
        r.rows.push_back({line.caption, line.fact});
    r.footerLines << QStringLiteral("Руководитель организации  %1  ____________  %2")
                         .arg(order.employer.headPosition, order.employer.headName)
                  << QStringLiteral("С приказом (распоряжением) работник ознакомлен  ____________  «___» ________ 20__ г.");
    return r;
}

void printOrder(shell::Context& ctx, QWidget* parent, const OrderPrint& print, ReportRoute route)
{
    if (printsFromTemplate(ctx, print.templateName, print.report.has_value())) {
        const data::Status made =
            documents::produceDocument(ctx.g.progdir, ctx.g.oof, print.templateName, print.baseName, {print.fields});
        if (!made)
            ctx.prompter.error(made.message());
        return;
    }
    bool preview = true;
    if (route == ReportRoute::AskTarget) {
        const std::optional<bool> printer = ui::choosePrintTarget(ctx.prompter, parent);
        if (!printer)
            return;
        preview = !*printer;
    }
    shell::printReport(ctx.prompter, parent, orderReport(*print.report), preview);
}

}  // namespace orders

#include "orders/order_print.h"

#include "documents/document_output.h"
#include "documents/employee_document_facts.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/report_printer.h"
#include "ui/print_target_dialog.h"
#include "ui/prompter.h"

namespace orders {

ui::Report orderReport(const OrderPrint& order)
{
    ui::Report r;
    r.objectName = order.reportName;
    r.title = order.title;
    r.headerLines = order.headerLines;
    r.columns = {{QStringLiteral("Реквизит"), 35, false}, {QStringLiteral("Значение"), 0, false}};
    for (const auto& [caption, value] : order.lines)
        r.rows.push_back({caption, value});
    r.footerLines = order.footerLines;
    return r;
}

void printOrder(shell::Context& ctx, const OrderPrint& order, bool straightToPreview)
{
    printOrder(ctx, order.templateName, order.baseName, order.fields, orderReport(order), straightToPreview,
               ctx.mainWindow);
}

void printOrder(shell::Context& ctx, const QString& templateName, const QString& baseName,
                const documents::engine::FieldTable& fields, const ui::Report& report, bool straightToPreview,
                QWidget* parent)
{
    if (ctx.g.pripri == 1) {
        const data::Status written = documents::produceDocument(ctx.g.progdir, ctx.g.oof, templateName, baseName, {fields});
        if (!written)
            ctx.prompter.error(written.message());
        return;
    }
    printOrderReport(ctx, report, straightToPreview, parent);
}

void printOrderReport(shell::Context& ctx, const ui::Report& report, bool straightToPreview, QWidget* parent)
{
    if (straightToPreview) {
        shell::printReport(ctx.prompter, parent, report, true);
        return;
    }
    if (const std::optional<bool> printer = ui::choosePrintTarget(ctx.prompter, parent))
        shell::printReport(ctx.prompter, parent, report, !*printer);
}

std::pair<QString, QString> roublesAndKopecks(double amount)
{
    const documents::RoublesKopecks split = documents::roublesKopecks(amount);
    return {split.roubles, split.kopecks};
}

}  // namespace orders

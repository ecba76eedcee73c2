#include "orders/transfer_orders.h"

#include "data/schema.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "hr_documents/transfer_order_fields.h"
#include "orders/order_registration.h"
#include "orders/order_run.h"
#include "shell/context.h"
#include "shell/globals.h"

#include <QStringList>

namespace orders {

namespace {

const QString transferTitle = QStringLiteral("Приказ о переводе работника на другую работу (Т-5)");

QString text(const data::WorkTable& rows, int recno, const char16_t* field)
{
    return rows.valueAt(recno, QStringView(field)).toString().trimmed();
}

// "from по to", each part only when it is there.
QString periodLine(const QString& from, const QString& to)
{
    QStringList parts;
    if (!from.isEmpty())
        parts << QStringLiteral("с ") + from;
    if (!to.isEmpty())
        parts << QStringLiteral("по ") + to;
    return parts.join(u' ');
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
    const hr_documents::TransferOrderFacts f = hr_documents::transferOrderFacts(perev, recno, employee, employer);
    OrderPrint o;
    o.templateName = QStringLiteral("t5");
    o.baseName = QStringLiteral("prikaz_t5");
    o.fields = hr_documents::transferOrderFields(f);
    ui::Report r = orderReport(QStringLiteral("t5"),
                               QStringLiteral("ПРИКАЗ (распоряжение) о переводе работника на другую работу"), employer,
                               f.number, f.date);
    const auto line = [&r](const QString& caption, const QString& value) { r.rows.push_back({caption, value}); };
    const auto joined = [](const QString& a, const QString& b) {
        QStringList parts{a, b};
        parts.removeAll(QString());
        return parts.join(QStringLiteral(", "));
    };
    line(QStringLiteral("Перевести на другую работу"), periodLine(f.from, f.to));
    line(QStringLiteral("Фамилия, имя, отчество"), f.employee.fullName);
    line(QStringLiteral("Табельный номер"), f.employee.personnelNumber);
    line(QStringLiteral("Вид перевода"), f.kind);
    line(QStringLiteral("Прежнее место работы"), joined(f.oldDepartment, f.oldPosition));
    line(QStringLiteral("Причина перевода"), f.reason);
    line(QStringLiteral("Новое место работы"), joined(f.newDepartment, f.newPosition));
    line(QStringLiteral("Тарифная ставка (оклад)"), amountLine(f.salary));
    line(QStringLiteral("Надбавка"), amountLine(f.allowance));
    line(QStringLiteral("Основание"), f.ground);
    signatures(r, employer);
    o.report = r;
    return o;
}

OrderPrint salaryOrderPrint(const data::WorkTable& oklad, int recno, const hr_documents::OrderEmployee& employee,
                            const hr_documents::EmployerFacts& employer)
{
    OrderPrint o;
    o.templateName = QStringLiteral("okl");
    o.baseName = QStringLiteral("prikaz_okl");
    o.fields = hr_documents::salaryOrderFields(hr_documents::salaryOrderFacts(oklad, recno, employee, employer));
    return o;
}

void runTransferOrder(shell::Context& ctx, int recno, QWidget* parent)
{
    const RunningOrderFlag running(ctx.g.j_perev);
    data::WorkTable& perev = ctx.ws.table(u"perev");
    OrderRun run;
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
    OrderRun run;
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

#include "orders/transfer_orders.h"

#include "data/schema.h"
#include "data/values.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "documents/value_forms.h"
#include "hr_documents/employee_document_facts.h"
#include "orders/order_registration.h"
#include "orders/order_run.h"
#include "shell/context.h"
#include "shell/globals.h"

#include <QLocale>

namespace orders {

namespace {

const QString transferTitle = QStringLiteral("Приказ о переводе работника на другую работу (Т-5)");

QString text(const data::WorkTable& rows, int recno, const char16_t* field)
{
    return rows.valueAt(recno, QStringView(field)).toString().trimmed();
}

QString date(const data::WorkTable& rows, int recno, const char16_t* field)
{
    return documents::documentDate(rows.valueAt(recno, QStringView(field)));
}

// "4 520,08": in digit groups, as the amounts of the screens and the order's salary.
QString money(double value)
{
    return data::shownNumber(value, 2);
}

// Nothing for an amount of 0: the order leaves the place to be written in.
std::pair<QString, QString> amountOrNothing(double value)
{
    if (value == 0)
        return {};
    const documents::RoublesKopecks split = documents::roublesKopecks(value);
    return {split.roubles, split.kopecks};
}

QString amountLine(double value)
{
    const auto [roubles, kopecks] = amountOrNothing(value);
    return roubles.isEmpty() ? QString() : roubles + QStringLiteral(" руб. ") + kopecks + QStringLiteral(" коп.");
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

OrderPrint transferOrderPrint(const data::WorkTable& perev, int recno, const OrderEmployee& employee,
                              const hr_documents::EmployerFacts& employer)
{
    OrderPrint o;
    o.templateName = QStringLiteral("t5");
    o.baseName = QStringLiteral("prikaz_t5");
    const QString number = text(perev, recno, u"npri");
    const QString orderDate = date(perev, recno, u"dapri");
    const QString from = date(perev, recno, u"dperev");
    const QString to = date(perev, recno, u"srokper");
    const double salary = perev.valueAt(recno, u"newokl").toDouble();
    const double allowance = perev.valueAt(recno, u"nnadrub").toDouble();
    const auto [salaryRoubles, salaryKopecks] = amountOrNothing(salary);
    const auto [allowanceRoubles, allowanceKopecks] = amountOrNothing(allowance);
    o.fields = {{1, employer.name},
                {2, employer.okpo},
                {3, number},
                {4, orderDate},
                {5, from},
                {6, to},
                {7, employee.fullName},
                {8, employee.personnelNumber},
                {9, text(perev, recno, u"vidper")},
                {10, text(perev, recno, u"oldotd")},
                {11, text(perev, recno, u"olddol")},
                {12, text(perev, recno, u"svperev")},
                {13, text(perev, recno, u"newotd")},
                {14, text(perev, recno, u"newdol")},
                {15, salaryRoubles},
                {16, salaryKopecks},
                {17, allowanceRoubles},
                {18, allowanceKopecks},
                {19, text(perev, recno, u"osnov")},
                {20, employer.headPosition},
                {21, employer.headName}};
    ui::Report r = orderReport(QStringLiteral("t5"),
                               QStringLiteral("ПРИКАЗ (распоряжение) о переводе работника на другую работу"), employer,
                               number, orderDate);
    const auto line = [&r](const QString& caption, const QString& value) { r.rows.push_back({caption, value}); };
    const auto joined = [](const QString& a, const QString& b) {
        QStringList parts{a, b};
        parts.removeAll(QString());
        return parts.join(QStringLiteral(", "));
    };
    line(QStringLiteral("Перевести на другую работу"), periodLine(from, to));
    line(QStringLiteral("Фамилия, имя, отчество"), employee.fullName);
    line(QStringLiteral("Табельный номер"), employee.personnelNumber);
    line(QStringLiteral("Вид перевода"), text(perev, recno, u"vidper"));
    line(QStringLiteral("Прежнее место работы"), joined(text(perev, recno, u"oldotd"), text(perev, recno, u"olddol")));
    line(QStringLiteral("Причина перевода"), text(perev, recno, u"svperev"));
    line(QStringLiteral("Новое место работы"), joined(text(perev, recno, u"newotd"), text(perev, recno, u"newdol")));
    line(QStringLiteral("Тарифная ставка (оклад)"), amountLine(salary));
    line(QStringLiteral("Надбавка"), amountLine(allowance));
    line(QStringLiteral("Основание"), text(perev, recno, u"osnov"));
    signatures(r, employer);
    o.report = r;
    return o;
}

OrderPrint salaryOrderPrint(const data::WorkTable& oklad, int recno, const OrderEmployee& employee,
                            const hr_documents::EmployerFacts& employer)
{
    OrderPrint o;
    o.templateName = QStringLiteral("okl");
    o.baseName = QStringLiteral("prikaz_okl");
    const QString number = text(oklad, recno, u"npri");
    const QString orderDate = date(oklad, recno, u"dapri");
    const QString from = date(oklad, recno, u"dat1");
    const QString to = date(oklad, recno, u"dat2");
    const double salary = oklad.valueAt(recno, u"okl").toDouble();
    const auto [salaryRoubles, salaryKopecks] = amountOrNothing(salary);
    // `ktu` of a period is its main allowance in roubles; `dop1` is the KTU coefficient.
    const char16_t* percents[] = {u"proktu", u"nadpro1", u"nadpro2", u"nadpro3", u"nadpro4", u"nadpro5"};
    const char16_t* amounts[] = {u"ktu", u"nadrub1", u"nadrub2", u"nadrub3", u"nadrub4", u"nadrub5"};
    QStringList allowances;
    for (int i = 0; i < 6; ++i) {
        const double percent = oklad.valueAt(recno, QStringView(percents[i])).toDouble();
        const double roubles = oklad.valueAt(recno, QStringView(amounts[i])).toDouble();
        if (percent == 0 && roubles == 0)
            continue;
        const QString name = i == 0 ? QStringLiteral("надбавка") : QStringLiteral("доп. надбавка %1").arg(i);
        allowances << QStringLiteral("%1 %2 % — %3 руб.").arg(name, money(percent), money(roubles));
    }
    const double rate = oklad.valueAt(recno, u"stv").toDouble();
    const double ktu = oklad.valueAt(recno, u"dop1").toDouble();
    const QString rateText = rate == 0 ? QString() : money(rate);
    const QString ktuText = ktu == 0 ? QString() : money(ktu);
    o.fields = {{1, employer.name},
                {2, employer.okpo},
                {3, number},
                {4, orderDate},
                {5, text(oklad, recno, u"tema")},
                {6, employee.fullName},
                {7, employee.personnelNumber},
                {8, employee.department},
                {9, employee.position},
                {10, from},
                {11, to},
                {12, salaryRoubles},
                {13, salaryKopecks},
                {14, rateText},
                {15, allowances.join(QStringLiteral("; "))},
                {16, ktuText},
                {17, text(oklad, recno, u"soder")},
                {18, employer.headPosition},
                {19, employer.headName}};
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
    // A period without a topic still makes a named order: its dialog's heading and its
    // journal title.
    QString topic = text(oklad, recno, u"tema");
    if (topic.isEmpty())
        topic = QStringLiteral("Приказ об изменении оклада");
    run.title = journalText(topic, titleColumn ? data::textWidth(*titleColumn) : 254);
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

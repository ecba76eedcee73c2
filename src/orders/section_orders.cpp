#include "orders/section_orders.h"

#include "data/schema.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "documents/amount_in_words.h"
#include "documents/count_words.h"
#include "documents/document_row.h"
#include "documents/value_forms.h"
#include "shell/context.h"
#include "shell/date_words.h"
#include "shell/globals.h"

#include <QLocale>

#include <cmath>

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
                                   OrderPrint (*build)(const data::WorkTable&, int, const OrderEmployee&,
                                                       const hr_documents::EmployerFacts&),
                                   ReportRoute registered, ReportRoute printOnly)
{
    return [&ctx, &rows, recno, parent, build, registered, printOnly](const OrderAnswer& answer) {
        const OrderPrint print = build(rows, recno, orderEmployee(ctx), currentEmployer(ctx));
        printOrder(ctx, parent, print, answer.registerOrder ? registered : printOnly);
        rows.go(recno);
    };
}

QString dayPhrase(const QDate& d)
{
    const shell::DateWords words = shell::mes(d);
    return QStringLiteral("\"%1\" %2 %3 года").arg(QString::number(d.day()), words.nmes, QString::number(d.year()));
}

}  // namespace

QString tripPeriodPhrase(const QDate& from, const QDate& to)
{
    QStringList parts;
    if (from.isValid())
        parts << QStringLiteral("с ") + dayPhrase(from);
    if (to.isValid())
        parts << QStringLiteral("по ") + dayPhrase(to);
    return parts.join(u' ');
}

QString penaltyOrderTitle(const QString& penalty) { return QStringLiteral("Приказ ") + penalty.trimmed(); }

OrderPrint awardOrderPrint(const data::WorkTable& poosh, int recno, const OrderEmployee& employee,
                           const hr_documents::EmployerFacts& employer)
{
    const documents::DocumentRow row(poosh, recno);
    const double amount = poosh.valueAt(recno, u"summ").toDouble();
    // An award without a sum leaves the sum's places empty, not "Ноль рублей 00 копеек".
    const bool withSum = std::llround(amount * 100) != 0;
    const documents::RoublesKopecks digits = withSum ? documents::roublesKopecks(amount) : documents::RoublesKopecks{};
    const QString words = withSum ? documents::amountInWords(amount) : QString();
    // The motive may run over lines in the grid; the order writes it as one.
    const QString motive = row.text(u"svpoosh").simplified();
    OrderPrint p;
    p.templateName = QStringLiteral("t11");
    p.baseName = QStringLiteral("prikaz_t11");
    p.fields = {{1, employer.name},      {2, employer.okpo},         {3, row.text(u"ndoc")},
                {4, row.date(u"datpoo")}, {5, employee.fullName},     {6, employee.personnelNumber},
                {7, employee.department}, {8, employee.position},     {9, motive},
                {10, row.text(u"vidpoosh")}, {11, words},             {12, digits.roubles},
                {13, digits.kopecks},      {14, row.text(u"osnov")},  {15, employer.headPosition},
                {16, employer.headName}};
    ui::Report r = orderReport(QStringLiteral("t11"), QStringLiteral("ПРИКАЗ (распоряжение) о поощрении работника"),
                               employer, row.text(u"ndoc"), row.date(u"datpoo"));
    auto line = [&](const char* caption, const QString& value) { r.rows.push_back({QString::fromUtf8(caption), value}); };
    line("Поощрить", employee.fullName);
    line("Табельный номер", employee.personnelNumber);
    line("Структурное подразделение", employee.department);
    line("Должность", employee.position);
    line("За", motive);
    line("Вид поощрения", row.text(u"vidpoosh"));
    line("На сумму", withSum ? QStringLiteral("%1 (%2 руб. %3 коп.)").arg(words, digits.roubles, digits.kopecks)
                             : QString());
    line("Основание", row.text(u"osnov"));
    signatures(r, employer);
    p.report = r;
    return p;
}

OrderPrint penaltyOrderPrint(const data::WorkTable& vsiska, int recno, const OrderEmployee& employee,
                             const hr_documents::EmployerFacts& employer)
{
    const documents::DocumentRow row(vsiska, recno);
    const QString event = row.date(u"dat");
    const QString reason = documents::joinedNonEmpty(
        {row.text(u"prich"), event.isEmpty() ? QString() : QStringLiteral("дата события ") + event}, u", ");
    const QString act = row.text(u"nomakt");
    const QString actDate = row.date(u"datakt");
    QString actText;
    if (!act.isEmpty() || !actDate.isEmpty())
        actText = documents::joinedNonEmpty(
            {QStringLiteral("акт"), act.isEmpty() ? QString() : QStringLiteral("№ ") + act,
             actDate.isEmpty() ? QString() : QStringLiteral("от ") + actDate},
            u" ");
    OrderPrint p;
    p.templateName = QStringLiteral("vzysk");
    p.baseName = QStringLiteral("prikaz_vzysk");
    p.fields = {{1, employer.name},        {2, row.text(u"ndoc")},        {3, row.date(u"datvsi")},
                {4, row.text(u"svvsi")},    {5, employee.fullName},        {6, employee.personnelNumber},
                {7, employee.department},   {8, employee.position},        {9, row.text(u"vidvsi")},
                {10, reason},               {11, documents::joinedNonEmpty({row.text(u"osnov"), actText}, u"; ")},
                {12, employer.headPosition}, {13, employer.headName}};
    return p;
}

OrderPrint tripOrderPrint(const data::WorkTable& koma, int recno, const OrderEmployee& employee,
                          const hr_documents::EmployerFacts& employer)
{
    const documents::DocumentRow row(koma, recno);
    const QString destination = documents::joinedNonEmpty({row.text(u"kuda"), row.text(u"orgas")}, u", ");
    const qint64 days = std::llround(koma.valueAt(recno, u"koldn").toDouble());
    // The form's caption under the count names the unit, "(календарных дней)".
    const QString dayCount = days > 0 ? QString::number(days) : QString();
    const QString period =
        tripPeriodPhrase(koma.valueAt(recno, u"sdat").toDate(), koma.valueAt(recno, u"podat").toDate());
    OrderPrint p;
    p.templateName = QStringLiteral("t9");
    p.baseName = QStringLiteral("prikaz_t9");
    p.fields = {{1, employer.name},     {2, employer.okpo},          {3, row.text(u"prikaz")},
                {4, row.date(u"dapri")}, {5, employee.fullName},      {6, employee.personnelNumber},
                {7, employee.department}, {8, employee.position},     {9, destination},
                {10, dayCount},           {11, period},               {12, row.text(u"sel")},
                {13, row.text(u"za")},    {14, row.text(u"osn")},     {15, employer.headPosition},
                {16, employer.headName}};
    ui::Report r = orderReport(QStringLiteral("t9"),
                               QStringLiteral("ПРИКАЗ (распоряжение) о направлении работника в командировку"), employer,
                               row.text(u"prikaz"), row.date(u"dapri"));
    auto line = [&](const char* caption, const QString& value) { r.rows.push_back({QString::fromUtf8(caption), value}); };
    line("Направить в командировку", employee.fullName);
    line("Табельный номер", employee.personnelNumber);
    line("Структурное подразделение", employee.department);
    line("Должность", employee.position);
    line("Место назначения", destination);
    line("Сроком на", days > 0 ? documents::countText(days, u"календарный день", u"календарных дня",
                                                      u"календарных дней")
                               : QString());
    line("Срок командировки", period);
    line("С целью", row.text(u"sel"));
    line("За счет средств", row.text(u"za"));
    line("Основание", row.text(u"osn"));
    signatures(r, employer);
    p.report = r;
    return p;
}

OrderPrint secondJobOrderPrint(const data::WorkTable& spsovmest, int recno, const OrderEmployee& employee,
                               const hr_documents::EmployerFacts& employer)
{
    const documents::DocumentRow row(spsovmest, recno);
    const double rate = spsovmest.valueAt(recno, u"stav").toDouble();
    OrderPrint p;
    p.baseName = QStringLiteral("prikaz_sovmest");
    ui::Report r = orderReport(QStringLiteral("prikaz_sovmest"),
                               QStringLiteral("ПРИКАЗ (распоряжение) о работе по совместительству"), employer,
                               row.text(u"npri"), row.date(u"dapri"));
    auto line = [&](const char* caption, const QString& value) {
        if (!value.trimmed().isEmpty())
            r.rows.push_back({QString::fromUtf8(caption), value});
    };
    line("Работник", employee.fullName);
    line("Табельный номер", employee.personnelNumber);
    line("Основное место работы", documents::joinedNonEmpty({employee.department, employee.position}, u", "));
    line("Совместительство", row.text(u"vid"));
    line("Структурное подразделение", row.text(u"spod"));
    line("Должность", row.text(u"dol"));
    line("Ставка", rate > 0 ? QLocale().toString(rate, 'g', 4) : QString());
    line("Срок работы", tripPeriodPhrase(spsovmest.valueAt(recno, u"per1").toDate(),
                                         spsovmest.valueAt(recno, u"per2").toDate()));
    signatures(r, employer);
    p.report = r;
    return p;
}

OrderRun awardOrderRun(shell::Context& ctx, data::WorkTable& poosh, int recno, QWidget* parent)
{
    OrderRun run;
    run.title = awardTitle;
    run.person = ctx.g.norga1.trimmed();
    run.source = sourceRow(u"poosh", poosh, recno, "ndoc", "datpoo");
    // A registered award order goes straight to the preview; one printed only asks first.
    run.print = printing(ctx, poosh, recno, parent, awardOrderPrint, ReportRoute::Preview, ReportRoute::AskTarget);
    return run;
}

OrderRun penaltyOrderRun(shell::Context& ctx, data::WorkTable& vsiska, int recno, QWidget* parent)
{
    OrderRun run;
    run.title = penaltyOrderTitle(vsiska.valueAt(recno, u"svvsi").toString());
    run.person = ctx.g.norga1.trimmed();
    run.source = sourceRow(u"vsiska", vsiska, recno, "ndoc", "datvsi");
    run.print = printing(ctx, vsiska, recno, parent, penaltyOrderPrint, ReportRoute::AskTarget, ReportRoute::AskTarget);
    return run;
}

OrderRun tripOrderRun(shell::Context& ctx, data::WorkTable& koma, int recno, QWidget* parent)
{
    OrderRun run;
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
    OrderRun run;
    run.title = secondJobTitle;
    run.person = ctx.g.norga1.trimmed();
    run.source = sourceRow(u"spsovmest", spsovmest, recno, "npri", "dapri");
    run.print = printing(ctx, spsovmest, recno, parent, secondJobOrderPrint, ReportRoute::Preview, ReportRoute::AskTarget);
    return run;
}

}  // namespace orders

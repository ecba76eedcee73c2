#include "shell/employee_list_report.h"

#include "data/connection/connection.h"
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/work/index_orders.h"
#include "data/work/values.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/employee_record.h"
#include "staff/row_kind.h"
#include "ui/prompter.h"

namespace shell {

namespace {

QString trimmed(const data::WorkTable& t, int recno, QStringView field)
{
    return t.valueAt(recno, field).toString().trimmed();
}

QString date(const data::WorkTable& t, int recno, QStringView field)
{
    return data::dateText(t.valueAt(recno, field).toDate());
}

}  // namespace

ui::Report joursot(const data::WorkTable& rows, const QString& organisation, const QDate& asOf)
{
    ui::Report r;
    r.objectName = QStringLiteral("joursot");
    r.title = QStringLiteral("Список сотрудников");
    if (!organisation.trimmed().isEmpty())
        r.headerLines << organisation.trimmed();
    r.headerLines << QStringLiteral("по состоянию на ") + data::dateText(asOf);
    r.landscape = true;
    // Dates and the service texts get the room they need on one line; names and
    // departments wrap at their blanks.
    r.columns = {{QStringLiteral("№"), 3, true},
                 {QStringLiteral("Таб. №"), 5, false},
                 {QStringLiteral("Фамилия, имя, отчество"), 15, false},
                 {QStringLiteral("Структурное подразделение (Отдел)"), 14, false},
                 {QStringLiteral("Должность"), 11, false},
                 {QStringLiteral("Дата приема на работу"), 9, false},
                 {QStringLiteral("Срок договора"), 9, false},
                 {QStringLiteral("Стаж работы общий"), 10, false},
                 {QStringLiteral("Стаж работы непрерывный"), 12, false},
                 {QStringLiteral("Стаж работы на предприятии"), 12, false}};
    int number = 0;
    for (const int recno : rows.view()) {
        r.rows.push_back({QString::number(++number), trimmed(rows, recno, u"tn"), staff::fullName(rows, recno),
                          trimmed(rows, recno, u"spod"), trimmed(rows, recno, u"doltru"),
                          date(rows, recno, u"dattru"), date(rows, recno, u"sdtru"), trimmed(rows, recno, u"staob"),
                          trimmed(rows, recno, u"stanep"), trimmed(rows, recno, u"stamsm")});
    }
    r.footerLines << QStringLiteral("Всего: ") + QString::number(number);
    return r;
}

data::Result<ui::Report> employeeListReport(Context& ctx)
{
    data::Result<ui::Report> out;
    ctx.cleanUp();
    out.status = data::zapros(ctx.db, ctx.ws, u"vade");
    if (!out.ok())
        return out;
    data::WorkTable& vade = ctx.ws.table(u"vade");
    // Without a current organisation the list is empty: no row is "of" an empty name here.
    const bool organisation = !ctx.g.upravl.trimmed().isEmpty();
    const staff::RowClassifier rows(vade, ctx.g.upravl);
    vade.setFilter([organisation, rows](const data::WorkTable& t, int recno) {
        return organisation && rows.working(t, recno);
    });
    vade.setOrder(data::vade_order::kSurname);
    vade.first();
    out.value = joursot(vade, ctx.g.basaooo1, QDate::currentDate());
    return out;
}

void printEmployeeList(Context& ctx)
{
    const data::Result<ui::Report> report = employeeListReport(ctx);
    if (!report.ok()) {
        ctx.errors.report(report.status);
        return;
    }
    ui::showReport(ctx.prompter, ctx.mainWindow, report.value);
}

}  // namespace shell

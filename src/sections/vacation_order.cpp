#include "sections/vacation_order.h"

#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/rows/row_saving.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "documents/value_forms.h"
#include "hr_documents/employee_document_facts.h"
#include "hr_documents/order_documents.h"
#include "hr_documents/vacation_order_fields.h"
#include "orders/order_date_dialog.h"
#include "orders/order_journal_lookup.h"
#include "orders/order_print.h"
#include "orders/order_run.h"
#include "sections/section_form.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/vacation_days.h"
#include "staff/vacation_row.h"
#include "ui/prompter.h"

#include <memory>
#include <optional>

namespace sections {

namespace {

const data::TableDef& vacations() { return data::declaredTable(u"otpusk1"); }

// The employee's own row of `vade` (not a history snapshot): the card's record when it is
// that employee, as it is while the vacations form is open; 0 when the table lacks it.
int employeeRecord(shell::Context& ctx, qint64 employee)
{
    const data::WorkTable* vade = ctx.ws.find(u"vade");
    if (!vade)
        return 0;
    auto isEmployee = [&](int recno) {
        return !vade->isDeleted(recno) && vade->valueAt(recno, u"nfam").toLongLong() == employee &&
               !vade->valueAt(recno, u"his").toBool();
    };
    if (ctx.g.nomrec >= 1 && ctx.g.nomrec <= vade->recordCount() && isEmployee(ctx.g.nomrec))
        return ctx.g.nomrec;
    for (int recno = 1; recno <= vade->recordCount(); ++recno)
        if (isEmployee(recno))
            return recno;
    return 0;
}

// A vacation whose number the journal already holds is registered again only when the
// user confirms it. False when it is not to be registered (a failed lookup is told).
bool confirmSecondOrder(SectionForm& form, int recno, const orders::OrderRequest& request)
{
    shell::Context& ctx = form.context();
    const data::Result<std::optional<orders::JournalledOrder>> journalled = orders::findJournalledOrder(
        ctx, orders::Journal::Orders, request.title, form.rows().valueAt(recno, u"plus").toString(), request.person);
    if (!journalled.ok()) {
        ctx.errors.report(journalled.status);
        return false;
    }
    if (!journalled.value)
        return true;
    const QString text = QStringLiteral("Этот отпуск уже оформлен приказом № %1 от %2. Оформить еще один приказ?")
                             .arg(journalled.value->number, documents::documentDate(journalled.value->date));
    return ctx.prompter.yesNo(QStringLiteral("Регистрация приказа"), text, false);
}

// The days the order prints that the holiday calendar lays out otherwise, one line each
// ("Окончание отпуска: в строке …, по календарю …"); none when they agree. The part
// boundaries are printed only for a vacation of two parts.
QStringList printedLayoutDifferences(const data::WorkTable& rows, int recno, const data::FieldValues& laidOut)
{
    const bool twoParts =
        rows.valueAt(recno, u"koldn").toLongLong() != 0 && rows.valueAt(recno, u"dopot").toLongLong() != 0;
    const struct {
        const char16_t* field;
        const char* caption;
        bool printed;
    } days[] = {{u"pmm1", "Окончание основного отпуска", twoParts},
                {u"pmm2", "Начало дополнительного отпуска", twoParts},
                {u"okonch", "Окончание отпуска", true}};
    QStringList out;
    for (const auto& d : days) {
        const auto calendar = laidOut.find(QString::fromUtf16(d.field));
        if (!d.printed || calendar == laidOut.end())
            continue;
        out << QStringLiteral("%1: в строке %2, по календарю %3")
                   .arg(QString::fromUtf8(d.caption), documents::documentDate(rows.valueAt(recno, d.field).toDate()),
                        documents::documentDate(calendar->second.toDate()));
    }
    return out;
}

// The order prints the vacation as its row holds it: a start, an end or a part set by hand
// stays. A day the row never stored (a row entered before the part boundaries were kept)
// is no choice: the order prints the calendar's day and the row is left as it is. When the
// calendar lays a stored day out otherwise (a holiday added since the row was entered, an
// end typed by hand), the user is told and decides whether the row is laid out again
// before it prints. Gives the days printed in place of the row's; nothing when the
// recalculation failed (told).
std::optional<data::FieldValues> settleVacationLayout(SectionForm& form, int recno)
{
    shell::Context& ctx = form.context();
    data::WorkTable& rows = form.rows();
    if (!rows.valueAt(recno, u"nach").toDate().isValid())
        return data::FieldValues{};
    // The vacations form reads the calendar when it opens; without it nothing can be compared.
    if (!ctx.ws.isOpen(u"rasp"))
        if (const data::Status loaded = data::zapros(ctx.db, ctx.ws, u"rasp"); !loaded.ok()) {
            ctx.errors.report(loaded);
            return data::FieldValues{};
        }
    const data::WorkTable* rasp = ctx.ws.find(u"rasp");
    if (!rasp)
        return data::FieldValues{};
    const staff::HolidayCalendar calendar = staff::holidayCalendar(*rasp);
    data::FieldValues neverStored, differing;
    for (const auto& [field, value] : staff::vacationRowLayoutDifferences(calendar, rows, recno)) {
        const QVariant stored = rows.valueAt(recno, field);
        if (value.typeId() == QMetaType::QDate && !stored.toDate().isValid())
            neverStored[field] = value;
        else
            differing[field] = value;
    }
    const QStringList differences = printedLayoutDifferences(rows, recno, differing);
    if (differences.isEmpty())
        return neverStored;
    const QString question =
        QStringLiteral("Даты отпуска в строке не совпадают с рассчитанными по производственному календарю:\n")
        + differences.join(QLatin1Char('\n'))
        + QStringLiteral("\n\nПересчитать строку по календарю? Если нет, приказ будет напечатан так, как заполнена "
                         "строка.");
    if (!ctx.prompter.yesNo(QStringLiteral("Отпуск (Т-6)"), question, false))
        return neverStored;
    // Laid out from the row as the server holds it, the days never stored with the rest.
    const data::Status laidOut = data::changeStoredRow(
        ctx.db, vacations(), rows, recno, [&](const data::WorkTable& stored, int at) -> data::Result<data::FieldValues> {
            return staff::vacationRowLayoutDifferences(calendar, stored, at);
        });
    if (!laidOut.ok()) {
        ctx.errors.report(laidOut);
        return std::nullopt;
    }
    form.showRow(recno);
    return data::FieldValues{};
}

// Row `recno` alone in a table of its own (its record 1), with `printed` in place of its
// values: what the order prints, the working row left as the server holds it.
std::unique_ptr<data::WorkTable> printedRow(const data::WorkTable& rows, int recno, const data::FieldValues& printed)
{
    std::vector<data::FieldDef> fields;
    std::vector<QVariant> values;
    for (int i = 0; i < rows.fieldCount(); ++i) {
        fields.push_back(rows.field(i));
        values.push_back(rows.valueAt(recno, i));
    }
    auto out = std::make_unique<data::WorkTable>(rows.name(), std::move(fields));
    const int at = out->appendRow(values);
    for (const auto& [field, value] : printed)
        out->setValueAt(at, field, value);
    return out;
}

// Prints the order of row `recno`. A row without an order date is asked one, proposed as
// `proposal` (the dialog's date, else today), and keeps it.
void printOrder(SectionForm& form, int recno, const QDate& proposal)
{
    shell::Context& ctx = form.context();
    data::WorkTable& rows = form.rows();
    QDate date = rows.valueAt(recno, u"dapri").toDate();
    if (!date.isValid()) {
        const std::optional<QDate> chosen =
            orders::askOrderDate(ctx.prompter, &form, proposal.isValid() ? proposal : QDate::currentDate());
        if (!chosen)
            return;
        if (const data::Status s = data::saveField(ctx.db, vacations(), rows, recno, QStringLiteral("dapri"), *chosen);
            !s) {
            ctx.errors.report(s);
            return;
        }
        date = *chosen;
        form.showRow(recno);
    }
    ctx.g.dapr = date;

    const std::optional<data::FieldValues> calendarDays = settleVacationLayout(form, recno);
    if (!calendarDays)
        return;

    const std::unique_ptr<data::WorkTable> printed = printedRow(rows, recno, *calendarDays);
    const hr_documents::VacationOrderFacts facts = hr_documents::vacationOrderFacts(
        *printed, 1, ctx.ws.find(u"vade"), employeeRecord(ctx, rows.valueAt(recno, u"nn").toLongLong()), ctx.g.norga1,
        orders::currentEmployer(ctx));
    orders::printOrder(ctx, &form, hr_documents::vacationOrder(facts), orders::ReportRoute::AskTarget);
    form.showRow(recno);
}

}  // namespace

void printVacationOrder(SectionForm& form)
{
    shell::Context& ctx = form.context();
    form.finishEdit();
    const int recno = form.currentRecno();
    if (recno <= 0)
        return;
    data::WorkTable& rows = form.rows();
    if (rows.valueAt(recno, u"nn").toLongLong() == 0)
        return;

    orders::OrderRun run(orders::printSourceOf(hr_documents::vacationOrder));
    run.title = hr_documents::vacationOrderTitle();
    run.person = ctx.g.norga1.trimmed();
    run.source = {&vacations(), &rows, recno, QStringLiteral("plus"), QStringLiteral("dapri")};
    run.beforeRegistration = [&form, recno](const orders::OrderRequest& request) {
        return confirmSecondOrder(form, recno, request);
    };
    run.print = [&form, recno](const orders::OrderAnswer& answer) {
        if (answer.registerOrder)
            form.showRow(recno);
        printOrder(form, recno, answer.date);
    };
    orders::runOrder(ctx, run);
}

}  // namespace sections

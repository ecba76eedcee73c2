/*
 * Produces the full report on the card's employee: photo, summary and the tables of the
 * personal-file sections. produce() first refreshes the section rows from the server, then gathers
 * the parts into one report and lets the document engine fill the template from it. Failures
 * travel up as a status and end the report, whereas a missing photo is only a text that
 * printFullReport() shows after success. The view of the employee table is saved before this work
 * and restored however it ends.
 */
#include "card/full_report_print.h"

#include "card/card_document_output.h"
#include "card/card_session.h"
#include "card/employee_photo.h"
#include "card/section_buttons.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "hr_documents/full_report_document.h"
#include "hr_documents/full_report_sections.h"
#include "sections/employee_rows.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/employee_record.h"
#include "ui/prompter.h"

#include <QFile>

namespace card {

namespace {

// Puts back what the report moves in `vade`: the register's view and the record.
class EmployeeViewGuard {
public:
    // Takes the filter, order and record as they are now, so the guard must be created before
    // anything moves them.
    explicit EmployeeViewGuard(data::WorkTable& vade)
        : vade_(vade), filter_(vade.filter()), order_(vade.order()), recno_(vade.recno())
    {
    }
    ~EmployeeViewGuard()
    {
        // The record is set last, so that neither the filter nor the order has the final say on
        // where the table stands.
        vade_.setFilter(filter_);
        vade_.setOrder(order_);
        vade_.go(recno_);
    }
    // A copy would restore the view a second time, at the end of its own life.
    EmployeeViewGuard(const EmployeeViewGuard&) = delete;
    EmployeeViewGuard& operator=(const EmployeeViewGuard&) = delete;

private:
    data::WorkTable& vade_;
    data::WorkTable::Filter filter_;
    QString order_;
    int recno_;
};

// The employee's photo, none when the row names none. A named photo that cannot be had
// here (the path of another workstation's link, bytes missing on the server, a file that
// is no picture) leaves the photo out and says why in `missing`: the rest of the report
// does not depend on it.
std::optional<hr_documents::ReportPhoto> employeePhoto(shell::Context& ctx, int recno, QString& missing)
{
    const QString value = ctx.ws.table(u"vade").valueAt(recno, u"dopsv").toString().trimmed();
    if (value.isEmpty())
        return std::nullopt;
    // What is already at hand is used first and the server is asked only when there is no path.
    // The fetch is judged by its effect: the same lookup is repeated, and a path still empty means
    // no photo.
    QString path = photoDisplayPath(ctx, value);
    if (path.isEmpty()) {
        fetchEmployeePhoto(ctx, recno);
        path = photoDisplayPath(ctx, value);
    }
    if (path.isEmpty()) {
        missing = QStringLiteral("нет файла фотографии «%1»").arg(value);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        missing = QStringLiteral("файл фотографии «%1» не открыт: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    hr_documents::ReportPhoto photo = documents::pictureOf(file.readAll());
    // The file is judged by its content, not its name: bytes that cannot be read as a picture
    // count as no photo.
    if (!photo.readable()) {
        missing = QStringLiteral("файл фотографии «%1» не является изображением").arg(path);
        return std::nullopt;
    }
    return photo;
}

// The employee's rows of every section as the server holds them now.
data::Status refreshSections(shell::Context& ctx, qint64 employee)
{
    // The first section that fails to load stops the loop and its status ends the report, so stale
    // rows are not printed next to fresh ones.
    for (const hr_documents::ReportSection& section : hr_documents::fullReportSections()) {
        const std::optional<hr_documents::ListMember> member = hr_documents::reportMember(section);
        const data::TableDef* table = member ? data::findTable(member->sectionTable) : nullptr;
        if (!table)
            continue;  // the report names the section it cannot print
        if (data::Status loaded = sections::refreshEmployeeRows(ctx.db, ctx.ws, *table, employee); !loaded)
            return loaded;
    }
    return {};
}

data::Status produce(CardSession& session, QString& photoMissing)
{
    shell::Context& ctx = session.ctx;
    data::WorkTable& vade = session.employee();
    const int recno = session.record();
    // From here on each return, early or not, puts the register's view back through the guard's
    // destructor. The record number was taken beforehand and is used explicitly below.
    EmployeeViewGuard guard(vade);
    const qint64 employee = vade.valueAt(recno, u"nfam").toLongLong();
    if (data::Status refreshed = refreshSections(ctx, employee); !refreshed)
        return refreshed;

    // Derived from the same setting that produceDocument() gets below, so summary and tables are
    // prepared for the format the document is made in.
    const documents::engine::Format format = documents::engine::formatForSetting(ctx.g.oof);
    hr_documents::FullReport report;
    report.photo = employeePhoto(ctx, recno, photoMissing);
    report.shortName = staff::shortName(vade, recno);
    report.summary = hr_documents::summaryLines(vade, recno, hr_documents::SummaryKind::FullReport, format);
    hr_documents::ListContext context{ctx.g.progdir, ctx.ws, recno, ctx.g.upravl, ctx.g.bal1, ctx.g.norga1};
    data::Result<std::vector<hr_documents::ReportTable>> tables = hr_documents::fullReportTables(context, format);
    // The tables may be taken out of the result only after its status has been checked.
    if (!tables.status)
        return tables.status;
    report.sections = std::move(tables.value);
    // The callback fills the document from the local `report`, which it holds by reference and
    // which lives until this function returns.
    return documents::produceDocument(ctx.g.progdir, ctx.g.oof, QStringLiteral("spisok"),
                                      hr_documents::fullReportName(employee),
                                      [&](documents::engine::Document& document) {
                                          return hr_documents::fillFullReport(document, report);
                                      });
}

}  // namespace

// A failure shows only the error; the note on the photo is kept for a report that was produced.
// There is no early return, so the session is told that the form has closed in both cases.
void printFullReport(CardSession& session)
{
    nameEmployeeForForm(session);
    QString photoMissing;
    if (const data::Status produced = produce(session, photoMissing); !produced)
        session.ctx.prompter.error(produced.message());
    else if (!photoMissing.isEmpty())
        session.ctx.prompter.message(QStringLiteral("Отчет сформирован без фотографии: ") + photoMissing, 4);
    session.employee();
    session.formClosed();
}

}  // namespace card

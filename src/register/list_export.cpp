/*
 * Turns the register's view into lists on paper or in a spreadsheet. For employees,
 * prepareListRows rebuilds the view, marks its rows in `vade` and copies them into the working
 * table `sotrud1`; printEmployeeList then passes that table either to the report printer or to the
 * workbook writer. Vacancies take a shorter path: printVacancies numbers the view as it stands,
 * without rebuilding it, and jourv lays the rows out straight from `vade`.
 */
#include "register/list_export.h"

#include "data/core/row_block.h"
#include "data/work/index_orders.h"
#include "data/work/values.h"
#include "data/work/workspace.h"
#include "documents/engine/document_file.h"
#include "register/list_workbook.h"
#include "register/register_view.h"
#include "shell/context.h"
#include "shell/employee_list_report.h"
#include "shell/globals.h"
#include "shell/report_printer.h"
#include "staff/vacancy_rules.h"
#include "ui/prompter.h"

#include <QDir>

namespace reg {

namespace {

// The field names matter beyond this table: prepareListRows looks each one up in `vade` to find
// where to copy from, so a field added here needs a namesake there.
std::unique_ptr<data::WorkTable> makeSotrud1()
{
    using K = data::FieldKind;
    return std::make_unique<data::WorkTable>(
        QStringLiteral("sotrud1"),
        std::vector<data::FieldDef>{{QStringLiteral("pornom"), K::Integer}, {QStringLiteral("vibex"), K::Logical},
                                    {QStringLiteral("tn"), K::Text},        {QStringLiteral("family"), K::Text},
                                    {QStringLiteral("name"), K::Text},      {QStringLiteral("name1"), K::Text},
                                    {QStringLiteral("spod"), K::Text},      {QStringLiteral("doltru"), K::Text},
                                    {QStringLiteral("dattru"), K::Date},    {QStringLiteral("sdtru"), K::Date},
                                    {QStringLiteral("staob"), K::Text},     {QStringLiteral("stanep"), K::Text},
                                    {QStringLiteral("stamsm"), K::Text}});
}

// As the grids show an amount: "85 000,00".
QString money(double value)
{
    return data::shownNumber(value, 2);
}

}  // namespace

int prepareListRows(shell::Context& ctx, qint64 nomer)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    const RegisterView view = applyView(ctx, nomer);
    // Set before the view's rows are taken below, because their sequence decides both the order of
    // the list and the numbers in `pornom`.
    vade.setOrder(view == RegisterView::History ? data::vade_order::kPersonnelNumber : data::vade_order::kSurname);
    vade.first();

    const int vibex = vade.fieldIndex(u"vibex");
    // The view's rows, taken before the marks change the table.
    const std::vector<int> rows = vade.view();
    // Clears the marks in the whole table, not just in the view, so that none from an earlier list
    // survives in a row outside this one. Deleted records are passed over.
    for (int recno = 1; recno <= vade.recordCount(); ++recno)
        if (!vade.isDeleted(recno))
            vade.setValueAt(recno, vibex, false);
    auto sotrud1 = makeSotrud1();
    std::vector<data::FieldKind> kinds;
    std::vector<int> from;     // the field of `vade` each field of sotrud1 is copied from
    std::vector<bool> asText;  // a text field copied from a text field
    for (const data::FieldDef& f : sotrud1->fields()) {
        kinds.push_back(f.kind);
        from.push_back(vade.fieldIndex(f.name));
        // Both sides must be text for the direct copy; a field of another kind in either table
        // goes through valueAt and addValue instead.
        asText.push_back(f.kind == data::FieldKind::Text && vade.field(from.back()).kind == data::FieldKind::Text);
    }
    // The rows go in as one block, column by column: each text is copied from the table's
    // own characters, not made a text of its own and a value first (a list of every
    // employee is hundreds of thousands of them).
    data::RowBlock block(kinds);
    QString spare;
    int number = 0;
    for (int recno : rows) {
        vade.setValueAt(recno, vibex, true);
        block.addInteger(++number);  // pornom
        block.addLogical(true);      // vibex
        // Starts at 2 because `pornom` and `vibex`, the first two fields of `sotrud1`, were added
        // by hand above. The block takes values in field order, so moving those two in makeSotrud1
        // means changing this part as well.
        for (size_t i = 2; i < from.size(); ++i) {
            if (asText[i])
                block.addText(vade.textAt(recno, from[i], spare));
            else
                block.addValue(vade.valueAt(recno, from[i]));
        }
        block.endRow();
    }
    sotrud1->appendRows(std::move(block));
    sotrud1->first();
    // Ownership passes to the workspace here and the local pointer becomes null, so appending the
    // rows and going to the first one have to come before.
    ctx.ws.put(std::move(sotrud1));
    // The last number given is also the count of rows; for an empty view it is 0 and `sotrud1`
    // exists without rows.
    return number;
}

ui::Report jourv(const data::WorkTable& vade, const QString& organisation, const QDate& asOf)
{
    ui::Report r;
    r.objectName = QStringLiteral("jourv");
    r.title = QStringLiteral("Список вакансий");
    // A blank organisation adds no line, which leaves the date as the first header line.
    if (!organisation.trimmed().isEmpty())
        r.headerLines << organisation.trimmed();
    r.headerLines << QStringLiteral("по состоянию на ") + data::dateText(asOf);
    r.landscape = true;
    r.columns = {{QStringLiteral("№пп"), 5, true},
                 {QStringLiteral("Отдел"), 27},
                 {QStringLiteral("Должность"), 27},
                 {QStringLiteral("Оклад"), 10, true},
                 {QStringLiteral("Надбавки, %"), 11, true},
                 {QStringLiteral("Оклад с надбавкой"), 12, true},
                 {QStringLiteral("КТУ"), 8, true}};
    // Numbered here in the view's order, so the list is the same whoever prints it.
    int number = 0;
    for (int recno : vade.view()) {
        // Six fields are added up into the one percentage column: 10, 5 and 20 in three of them
        // and 0 in the others make 35.
        double percents = 0;
        for (QStringView f : {QStringView(u"nadpro"), QStringView(u"nadpro1"), QStringView(u"nadpro2"),
                              QStringView(u"upr"), QStringView(u"npnd"), QStringView(u"chepriz")})
            percents += vade.valueAt(recno, f).toDouble();
        r.rows.push_back({QString::number(++number),
                          vade.valueAt(recno, u"spod").toString().trimmed(),
                          vade.valueAt(recno, u"doltru").toString().trimmed(),
                          money(vade.valueAt(recno, u"okl").toDouble()), money(percents),
                          money(vade.valueAt(recno, u"itogo").toDouble()),
                          money(vade.valueAt(recno, u"ktu").toDouble())});
    }
    r.footerLines << QStringLiteral("Всего: ") + staff::vacancyCountText(static_cast<int>(r.rows.size()));
    return r;
}

void printEmployeeList(shell::Context& ctx, qint64 nomer, bool preview, bool toSpreadsheet, const FileOpener& open)
{
    const int obkol = prepareListRows(ctx, nomer);
    // Fetched only after prepareListRows, which is what puts the new `sotrud1` into the workspace.
    const data::WorkTable& sotrud1 = ctx.ws.table(u"sotrud1");
    if (!toSpreadsheet) {
        shell::printReport(ctx.prompter, ctx.mainWindow, shell::joursot(sotrud1, ctx.g.basaooo1, QDate::currentDate()),
                           preview);
        return;
    }
    const bool suite = ctx.g.officeSuite();
    // Only the office-suite layout stops here. In the Excel layout an empty list still yields a
    // workbook, with its headings and a total of 0.
    if (suite && obkol == 0)
        return;
    if (!suite)
        ctx.prompter.message(QStringLiteral("ПОДОЖДИТЕ! Идет формирование данных для таблицы EXCEL"), 1);
    const QDir folder(QDir(ctx.g.progdir).filePath(QStringLiteral("shabl")));
    const QString file = folder.filePath(QStringLiteral("Список сотрудников.xlsx"));
    // listSheetRows returns a reader that refers to `sotrud1` and fetches a row each time the
    // writer asks, so the table must stay in place and unchanged until this call returns. `obkol`
    // is passed separately because it is printed as the total, not counted from the rows. An empty
    // result means the file was written.
    const QString failure = writeListWorkbook(file, listSheetRows(sotrud1), obkol,
                                              suite ? ListSheetLayout::OfficeSuite : ListSheetLayout::Excel,
                                              ctx.g.progdir);
    if (!failure.isEmpty()) {
        ctx.prompter.error(QStringLiteral("Не удалось сформировать таблицу: ") + failure);
        return;
    }
    // The file is already on disk by now, so failing to open it is reported with its path, letting
    // the user find it by hand.
    const bool shown = open ? open(file) : documents::engine::showFile(file, ctx.g.oof);
    if (!shown)
        ctx.prompter.error(QStringLiteral("Таблица сохранена в файл ") + QDir::toNativeSeparators(file)
                           + QStringLiteral(", но открыть её не удалось: нет программы для таблиц."));
}

int printVacancies(shell::Context& ctx, bool preview, QWidget* parent)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    int number = 0;
    // jourv counts the same view again for its own first column, so the number kept in `pornom`
    // and the printed one agree.
    for (int recno : vade.view())
        vade.setValueAt(recno, u"pornom", ++number);
    shell::printReport(ctx.prompter, parent ? parent : ctx.mainWindow,
                       jourv(vade, ctx.g.basaooo1.trimmed(), QDate::currentDate()), preview);
    return number;
}

}  // namespace reg

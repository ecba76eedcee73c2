/*
 * Turns rows of the working table into a formatted .xlsx sheet in two steps that a caller runs in
 * turn. birthdayExportRows copies the month's employees into plain texts, and
 * writeBirthdayWorkbook lays those texts out without going back to the table. planFor settles the
 * header row, captions and column widths of the chosen layout, measuring the texts for the office
 * suite and taking fixed widths for Excel. Errors of the cell and column calls are gathered on the
 * way and handed over when the workbook is finished.
 */
#include "reminders/birthday_export.h"
#include "shell/partial_workbook.h"

#include "data/core/private_files.h"
#include "data/work/values.h"
#include "reminders/birthday_rule.h"
#include "staff/employee_record.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <iterator>

#include <xlsxwriter.h>

namespace reminders {

std::vector<BirthdayExportRow> birthdayExportRows(const data::WorkTable& vade, int month, const QString& upravl)
{
    std::vector<BirthdayExportRow> rows;
    // Record numbers start at 1 and the count itself is a valid number, hence the inclusive bound.
    // Deleted records are met on this walk too, so they are skipped by hand.
    for (int recno = 1; recno <= vade.recordCount(); ++recno) {
        if (vade.isDeleted(recno) || !isInBirthdayMonth(vade, recno, month, upravl))
            continue;
        rows.push_back({vade.valueAt(recno, u"tn").toString().trimmed(), staff::fullName(vade, recno),
                        vade.valueAt(recno, u"spod").toString().trimmed(),
                        vade.valueAt(recno, u"doltru").toString().trimmed(),
                        data::dateText(vade.valueAt(recno, u"drosh").toDate())});
    }
    return rows;
}

namespace {

// How wide a character of the workbook's font is, in pixels at 11 points, as a screen
// shows it: a digit is the sheet's unit of width.
double characterPixels(QChar c)
{
    if (c.isDigit())
        return 7;
    if (c.isSpace() || c.isPunct())
        return 3.5;
    if (c.isUpper())
        return 8.5;
    // Lowercase letters end up here, and so do signs such as №, which Qt counts neither as
    // punctuation nor as a capital.
    return 6.5;
}

}  // namespace

std::vector<double> birthdayColumnWidths(const QStringList& headers, const std::vector<BirthdayExportRow>& rows,
                                         double pointSize)
{
    // Scales the 11-point pixels to the point size, then divides by the 7 pixels of a digit. A
    // birth date has eight digits and two dots, 63 pixels, so at 9 points it needs 63 * 9 / 11 / 7
    // + 1, about 8.4 units.
    auto widthOf = [pointSize](const QString& text) {
        double pixels = 0;
        for (QChar c : text)
            pixels += characterPixels(c);
        // The text at its size, and a digit's room for the cell's margins.
        return pixels * pointSize / 11 / 7 + 1;
    };
    std::vector<double> widths;
    for (const QString& header : headers)
        widths.push_back(widthOf(header));
    for (const BirthdayExportRow& row : rows) {
        const QString values[] = {row.tn, row.name, row.department, row.position, row.birth};
        for (size_t c = 0; c < widths.size() && c < std::size(values); ++c)
            widths[c] = std::max(widths[c], widthOf(values[c]));
    }
    return widths;
}

namespace {

// headerRow counts from 0 as the library does, so 2 is the sheet's row 3. Both headers and widths
// must hold five entries, because the writing loop indexes them up to 4.
struct SheetPlan {
    lxw_row_t headerRow;
    QStringList headers;
    std::vector<double> widths;
};

SheetPlan planFor(BirthdaySheetLayout layout, const std::vector<BirthdayExportRow>& rows)
{
    if (layout == BirthdaySheetLayout::OfficeSuite) {
        SheetPlan plan{2,
                       {QStringLiteral("Таб.№"), QStringLiteral("Фамилия/Имя/Отчество"),
                        QStringLiteral("Структурное подразделение(Отдел)"), QStringLiteral("Должность"),
                        QStringLiteral("Дата рождения")},
                       {}};
        // The 9 has to match the suite's font size in writeBirthdayWorkbook, or the widths are
        // measured for text of another size.
        plan.widths = birthdayColumnWidths(plan.headers, rows, 9);
        return plan;
    }
    return {4,
            {QStringLiteral("Таб №"), QStringLiteral("Фамилия/Имя/Отчество"), QStringLiteral("Отдел"),
             QStringLiteral("Должность"), QStringLiteral("Дата рождения")},
            {8, 30, 25, 25, 15}};
}

// The workbook owns the format and frees it, so nothing here releases it. Wrapping breaks a text
// wider than its column into lines inside the cell.
lxw_format* cellFormat(lxw_workbook* book, double size, bool bold)
{
    lxw_format* f = workbook_add_format(book);
    format_set_font_size(f, size);
    if (bold)
        format_set_bold(f);
    format_set_align(f, LXW_ALIGN_CENTER);
    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(f);
    format_set_border(f, LXW_BORDER_THIN);
    return f;
}

}  // namespace

QString writeBirthdayWorkbook(const QString& file, const std::vector<BirthdayExportRow>& rows,
                              BirthdaySheetLayout layout, const QString& root)
{
    shell::PartialWorkbook workbook(file, root);
    lxw_workbook* book = workbook.book();
    if (!book)
        return workbook.why();
    const QByteArray title = QStringLiteral("Список сотрудников").toUtf8();
    lxw_worksheet* sheet = workbook.addSheet(QStringLiteral("Список сотрудников"));
    const SheetPlan plan = planFor(layout, rows);
    const bool suite = layout == BirthdaySheetLayout::OfficeSuite;
    lxw_format* header = cellFormat(book, suite ? 9 : 12, !suite);
    lxw_format* cell = cellFormat(book, suite ? 9 : 12, false);
    lxw_format* heading = workbook_add_format(book);
    format_set_bold(heading);
    format_set_font_size(heading, suite ? 11 : 14);

    // A Russian office prints on A4; without a word the office suite lays it on US Letter.
    constexpr uint8_t a4 = 9;
    worksheet_set_paper(sheet, a4);

    lxw_error error = LXW_NO_ERROR;
    // Holds on to the first error while the later calls still run, so the reason passed on is the
    // earliest one.
    auto keep = [&error](lxw_error e) {
        if (error == LXW_NO_ERROR)
            error = e;
    };
    if (suite) {
        format_set_align(heading, LXW_ALIGN_CENTER);
        format_set_align(heading, LXW_ALIGN_VERTICAL_CENTER);
        keep(worksheet_merge_range(sheet, 0, 0, 0, 5, title.constData(), heading));
        // Column F holds nothing but the end of the title: at the optimal width of an empty
        // column, the room of its margins.
        keep(worksheet_set_column(sheet, 5, 5, 1, nullptr));
        // A portrait page holds the row of each employee whatever the typeface makes of
        // the widths: the sheet prints one page wide.
        worksheet_fit_to_pages(sheet, 1, 0);
    } else {
        worksheet_set_landscape(sheet);
        worksheet_gridlines(sheet, LXW_SHOW_ALL_GRIDLINES);
        keep(worksheet_write_string(sheet, 1, 1, title.constData(), heading));
    }
    for (lxw_col_t c = 0; c < 5; ++c) {
        keep(worksheet_set_column(sheet, c, c, plan.widths[c], nullptr));
        keep(worksheet_write_string(sheet, plan.headerRow, c, plan.headers[c].toUtf8().constData(), header));
    }
    // Data starts right under the header: index 3 (row 4) for the suite, index 5 (row 6) for
    // Excel.
    lxw_row_t r = plan.headerRow + 1;
    for (const BirthdayExportRow& row : rows) {
        // The order must match the captions in planFor and the same array in birthdayColumnWidths.
        const QString values[5] = {row.tn, row.name, row.department, row.position, row.birth};
        for (lxw_col_t c = 0; c < 5; ++c)
            keep(worksheet_write_string(sheet, r, c, values[c].toUtf8().constData(), cell));
        ++r;
    }
    return workbook.finish(error);
}

}  // namespace reminders

#include "register/list_workbook.h"
#include "shell/partial_workbook.h"

#include "data/private_files.h"
#include "data/values.h"
#include "staff/employee_record.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <xlsxwriter.h>

namespace reg {

namespace {

const std::array<QString, 10>& headers()
{
    static const std::array<QString, 10> h{
        QStringLiteral("№пп"),
        QStringLiteral("Таб.№"),
        QStringLiteral("Фамилия/Имя/Отчество"),
        QStringLiteral("Структурное подразделение(Отдел)"),
        QStringLiteral("Должность"),
        QStringLiteral("Дата приема на работу"),
        QStringLiteral("Срок договора"),
        QStringLiteral("Стаж работы общий"),
        QStringLiteral("Стаж работы непрерывный"),
        QStringLiteral("Стаж работы на предприятии"),
    };
    return h;
}

lxw_format* format(lxw_workbook* book, double size, bool bold, bool framed, bool centred)
{
    lxw_format* f = workbook_add_format(book);
    format_set_font_size(f, size);
    if (bold)
        format_set_bold(f);
    if (centred) {
        format_set_align(f, LXW_ALIGN_CENTER);
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        format_set_text_wrap(f);
    }
    if (framed)
        format_set_border(f, LXW_BORDER_THIN);
    return f;
}

// Column widths in characters: the office suite's are given in hundredths of a millimetre.
double suiteWidth(int hundredthsOfMm)
{
    return hundredthsOfMm / 190.0;
}

}  // namespace

ListSheetRows listSheetRows(const data::WorkTable& sotrud1)
{
    const int pornom = sotrud1.fieldIndex(u"pornom"), vibex = sotrud1.fieldIndex(u"vibex"),
              tn = sotrud1.fieldIndex(u"tn"), spod = sotrud1.fieldIndex(u"spod"), doltru = sotrud1.fieldIndex(u"doltru"),
              dattru = sotrud1.fieldIndex(u"dattru"), sdtru = sotrud1.fieldIndex(u"sdtru"),
              staob = sotrud1.fieldIndex(u"staob"), stanep = sotrud1.fieldIndex(u"stanep"),
              stamsm = sotrud1.fieldIndex(u"stamsm");
    return [&sotrud1, recno = 0, pornom, vibex, tn, spod, doltru, dattru, sdtru, staob, stanep,
            stamsm](ListSheetRow& row) mutable {
        while (++recno <= sotrud1.recordCount()) {
            if (sotrud1.isDeleted(recno) || !sotrud1.valueAt(recno, vibex).toBool())
                continue;
            const auto text = [&](int field) { return sotrud1.valueAt(recno, field).toString(); };
            row = {QString::number(sotrud1.valueAt(recno, pornom).toLongLong()), text(tn).trimmed(),
                   staff::fullName(sotrud1, recno), text(spod).trimmed(), text(doltru).trimmed(),
                   data::dateText(sotrud1.valueAt(recno, dattru).toDate()),
                   data::dateText(sotrud1.valueAt(recno, sdtru).toDate()), text(staob), text(stanep), text(stamsm)};
            return true;
        }
        return false;
    };
}

QString writeListWorkbook(const QString& file, const ListSheetRows& rows, int total, ListSheetLayout layout,
                          const QString& root)
{
    // Row by row: every cell goes into the sheet's file as it is written, in row order.
    shell::PartialWorkbook workbook(file, root, shell::PartialWorkbook::Rows::Streamed);
    lxw_workbook* book = workbook.book();
    if (!book)
        return workbook.why();
    const QByteArray title = QStringLiteral("Список сотрудников").toUtf8();
    lxw_worksheet* sheet = workbook.addSheet(QStringLiteral("Список сотрудников"));
    const bool suite = layout == ListSheetLayout::OfficeSuite;
    const double size = suite ? 9 : 12;
    lxw_format* header = format(book, size, !suite, true, true);
    lxw_format* cell = format(book, size, false, true, true);
    lxw_format* below = format(book, size, false, false, true);
    lxw_format* sum = format(book, suite ? 11 : 12, true, false, !suite);

    lxw_error error = LXW_NO_ERROR;
    auto keep = [&error](lxw_error e) {
        if (error == LXW_NO_ERROR)
            error = e;
    };
    auto put = [&](lxw_row_t r, lxw_col_t c, const QString& value, lxw_format* f) {
        keep(worksheet_write_string(sheet, r, c, value.toUtf8().constData(), f));
    };

    worksheet_set_landscape(sheet);
    worksheet_set_paper(sheet, 9);  // A4
    const lxw_row_t headerRow = suite ? 2 : 4;
    if (suite) {
        worksheet_fit_to_pages(sheet, 1, 0);
        lxw_format* heading = format(book, 11, true, false, true);
        keep(worksheet_merge_range(sheet, 0, 0, 0, 9, title.constData(), heading));
        const int widths[10] = {1000, 2000, 6000, 4500, 4500, 3000, 3000, 3000, 3000, 3000};
        for (lxw_col_t c = 0; c < 10; ++c)
            keep(worksheet_set_column(sheet, c, c, suiteWidth(widths[c]), nullptr));
    } else {
        worksheet_set_print_scale(sheet, 75);
        worksheet_gridlines(sheet, LXW_SHOW_ALL_GRIDLINES);
        lxw_format* heading = format(book, 14, true, false, false);
        put(1, 1, QStringLiteral("Список сотрудников"), heading);
        const double widths[10] = {7, 8, 25, 24, 24, 15, 15, 15, 15, 15};
        for (lxw_col_t c = 0; c < 10; ++c)
            keep(worksheet_set_column(sheet, c, c, widths[c], nullptr));
    }
    for (lxw_col_t c = 0; c < 10; ++c)
        put(headerRow, c, headers()[c], header);

    lxw_row_t r = headerRow + 1;
    for (ListSheetRow row; rows(row);) {
        for (lxw_col_t c = 0; c < 10; ++c) {
            // The office suite gets the service texts trimmed; Excel gets a blank before
            // every value up to the end of contract, as its users are used to seeing it.
            QString value = row[c];
            if (suite && c >= 7)
                value = value.trimmed();
            else if (!suite && c < 7)
                value = QLatin1Char(' ') + value.trimmed();
            put(r, c, value, cell);
        }
        ++r;
    }
    if (suite)  // the formatted block reaches one row beyond the last data row
        for (lxw_col_t c = 0; c < 10; ++c)
            keep(worksheet_write_blank(sheet, r, c, below));
    put(r + 1, 2, QStringLiteral(" Всего:   ") + QString::number(total), sum);

    return workbook.finish(error);
}

}  // namespace reg

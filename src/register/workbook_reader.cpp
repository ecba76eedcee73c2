#include "register/workbook_reader.h"

#include "register/workbook_cells.h"
#include "register/workbook_columns.h"

#include <freexl.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <optional>

namespace reg {

namespace {

// Closes the FreeXL handle on every way out (the library wants it closed after a failed
// open too).
class Workbook {
public:
    explicit Workbook(const QString& path) { opened_ = freexl_open(QFile::encodeName(path).constData(), &handle_); }
    ~Workbook()
    {
        if (handle_)
            freexl_close(handle_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    int opened() const { return opened_; }
    const void* handle() const { return handle_; }

private:
    const void* handle_ = nullptr;
    int opened_ = FREEXL_OK;
};

QString notWorkbook(const QString& path)
{
    return QStringLiteral("Файл «%1» не является книгой Excel в формате .xls (Excel 5.0/95 или 97-2003) либо "
                          "поврежден. Сохраните список сотрудников в этом формате и повторите загрузку.")
        .arg(QDir::toNativeSeparators(path));
}

QString numberText(double value)
{
    // Whole numbers (personnel numbers, INN, phone numbers typed as numbers) keep all their
    // digits and no exponent.
    if (std::abs(value) < 1e15 && value == std::floor(value))
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

// The text of one cell. Dates become 'dd.mm.yyyy' (with the time where the cell has one and
// the column is no date column); a number in a date column is an Excel serial day.
QString cellText(const FreeXL_CellValue& cell, CellKind kind, bool system1904)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
    case FREEXL_CELL_DOUBLE: {
        const double v = cell.type == FREEXL_CELL_INT ? cell.value.int_value : cell.value.double_value;
        if (kind == CellKind::Date)
            if (const std::optional<QDate> day = excelSerialDay(v, system1904))
                return day->toString(QStringLiteral("dd.MM.yyyy"));
        return numberText(v);
    }
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(cell.value.text_value).trimmed();
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME: {
        const QString iso = QString::fromUtf8(cell.value.text_value).trimmed();
        const QDateTime moment = QDateTime::fromString(iso, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (moment.isValid() && kind != CellKind::Date)
            return moment.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        const QDate day = QDate::fromString(iso.left(10), QStringLiteral("yyyy-MM-dd"));
        return day.isValid() ? day.toString(QStringLiteral("dd.MM.yyyy")) : iso;
    }
    case FREEXL_CELL_TIME: return QString::fromUtf8(cell.value.text_value).trimmed();
    default: return {};
    }
}

}  // namespace

SheetRead readWorkbook(const QString& path)
{
    SheetRead out;
    if (!QFileInfo(path).isFile()) {
        out.error = QStringLiteral("Файл «%1» не найден.").arg(QDir::toNativeSeparators(path));
        return out;
    }
    Workbook book(path);
    if (book.opened() != FREEXL_OK) {
        out.error = notWorkbook(path);
        return out;
    }
    unsigned int info = 0;
    if (freexl_get_info(book.handle(), FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        out.error = QStringLiteral("Книга «%1» защищена паролем. Снимите защиту и повторите загрузку.")
                        .arg(QDir::toNativeSeparators(path));
        return out;
    }
    unsigned int sheets = 0;
    if (freexl_get_info(book.handle(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0
        || freexl_select_active_worksheet(book.handle(), 0) != FREEXL_OK) {
        out.error = notWorkbook(path);
        return out;
    }
    unsigned int dateMode = FREEXL_BIFF_DATEMODE_1900;
    freexl_get_info(book.handle(), FREEXL_BIFF_DATEMODE, &dateMode);
    const bool system1904 = dateMode == FREEXL_BIFF_DATEMODE_1904;

    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(book.handle(), &rows, &columns) != FREEXL_OK) {
        out.error = notWorkbook(path);
        return out;
    }
    if (rows == 0) {
        out.error = QStringLiteral("Первый лист книги «%1» пуст: на нем нет даже строки заголовков.")
                        .arg(QDir::toNativeSeparators(path));
        return out;
    }
    if (columns < kWorkbookColumnCount) {
        out.error = QStringLiteral("На первом листе книги «%1» заполнены только столбцы A-%2, а нужны все столбцы "
                                   "от A до DJ (первая строка - их заголовки).")
                        .arg(QDir::toNativeSeparators(path), columnLetter(columns > 0 ? columns - 1 : 0));
        return out;
    }
    const auto layout = workbookColumns();
    out.table.rows.reserve(static_cast<qsizetype>(rows));
    for (unsigned int r = 0; r < rows; ++r) {
        QStringList row;
        row.reserve(kWorkbookColumnCount);
        for (int c = 0; c < kWorkbookColumnCount; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(book.handle(), r, static_cast<unsigned short>(c), &cell) != FREEXL_OK) {
                out.error = QStringLiteral("Ячейку %1%2 книги «%3» не удалось прочитать: файл поврежден.")
                                .arg(columnLetter(c))
                                .arg(r + 1)
                                .arg(QDir::toNativeSeparators(path));
                out.table.rows.clear();
                return out;
            }
            row << cellText(cell, layout[static_cast<size_t>(c)].kind, system1904);
        }
        out.table.rows << row;
    }
    return out;
}

}  // namespace reg

#include "register/xls_reader/freexl_sheet.h"

#include "register/workbook_cells.h"
#include "register/workbook_columns.h"
#include "register/xls_reader/sheet_records.h"

#include <freexl.h>

#include <QDateTime>
#include <QFile>

#include <cmath>
#include <optional>

namespace reg {

namespace {

// Closes the FreeXL handle on every way out (the library wants it closed after a failed
// open too).
class Workbook {
public:
    explicit Workbook(const char* path) { opened_ = freexl_open(path, &handle_); }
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

ReaderAnswer failure(ReaderAnswer::Kind kind)
{
    ReaderAnswer out;
    out.kind = kind;
    return out;
}

}  // namespace

ReaderAnswer readWithFreeXL(const char* path)
{
    using Kind = ReaderAnswer::Kind;
    Workbook book(path);
    if (book.opened() != FREEXL_OK)
        return failure(Kind::NotWorkbook);
    unsigned int info = 0;
    if (freexl_get_info(book.handle(), FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        return failure(Kind::Protected);
    unsigned int sheets = 0;
    if (freexl_get_info(book.handle(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0
        || freexl_select_active_worksheet(book.handle(), 0) != FREEXL_OK)
        return failure(Kind::NotWorkbook);
    unsigned int dateMode = FREEXL_BIFF_DATEMODE_1900;
    freexl_get_info(book.handle(), FREEXL_BIFF_DATEMODE, &dateMode);
    const bool system1904 = dateMode == FREEXL_BIFF_DATEMODE_1904;

    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(book.handle(), &rows, &columns) != FREEXL_OK || rows > kMaxSheetRows)
        return failure(Kind::NotWorkbook);
    if (rows == 0)
        return failure(Kind::EmptySheet);
    if (columns < kWorkbookColumnCount) {
        ReaderAnswer out = failure(Kind::Narrow);
        out.columns = columns;
        return out;
    }
    // The library gives what it could not reach as empty cells: the records themselves say
    // which rows and cells the sheet holds.
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return failure(Kind::NotWorkbook);
    const std::optional<SheetRecords> records = walkSheetRecords(file.readAll(), kWorkbookColumnCount);
    // Damaged: records the library's rows leave out, or rows it gives that no record is about.
    if (!records || records->valuedRows > rows || records->rowsHeld < rows)
        return failure(Kind::Damaged);
    const auto layout = workbookColumns();
    ReaderAnswer out;
    out.rows.reserve(static_cast<qsizetype>(rows));
    for (unsigned int r = 0; r < rows; ++r) {
        QStringList row;
        row.reserve(kWorkbookColumnCount);
        for (int c = 0; c < kWorkbookColumnCount; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(book.handle(), r, static_cast<unsigned short>(c), &cell) != FREEXL_OK) {
                ReaderAnswer bad = failure(Kind::UnreadableCell);
                bad.row = r;
                bad.column = static_cast<quint32>(c);
                return bad;
            }
            if (cell.type == FREEXL_CELL_NULL && records->hasValue(r, c)) {
                ReaderAnswer bad = failure(Kind::UnreadableCell);
                bad.row = r;
                bad.column = static_cast<quint32>(c);
                return bad;
            }
            row << cellText(cell, layout[static_cast<size_t>(c)].kind, system1904);
        }
        out.rows << row;
    }
    return out;
}

}  // namespace reg

#include "register/xls_reader/freexl_sheet.h"

#include "data/core/date_text.h"
#include "data/core/parts.h"
#include "register/workbook_cells.h"
#include "register/workbook_columns.h"
#include "register/xls_reader/sheet_records.h"

#include <freexl.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QFile>

#include <cmath>
#include <cstring>
#include <future>
#include <optional>
#include <utility>
#include <vector>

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

// FreeXL writes a date cell as 'yyyy-mm-dd' and a date and time as 'yyyy-mm-dd hh:mm:ss'.
struct Moment {
    QDate day;
    QTime time;  // none for a date alone
};

std::optional<Moment> readMoment(const char* text)
{
    const auto number = [&](int at, int digits, int* value) {
        *value = 0;
        for (int i = at; i < at + digits; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            *value = *value * 10 + (text[i] - '0');
        }
        return true;
    };
    const size_t length = std::strlen(text);
    int y = 0, m = 0, d = 0;
    if ((length != 10 && length != 19) || text[4] != '-' || text[7] != '-' || !number(0, 4, &y) || !number(5, 2, &m)
        || !number(8, 2, &d))
        return std::nullopt;
    Moment out{QDate(y, m, d), QTime()};
    if (!out.day.isValid())
        return std::nullopt;
    if (length == 19) {
        int hh = 0, mm = 0, ss = 0;
        if (text[10] != ' ' || text[13] != ':' || text[16] != ':' || !number(11, 2, &hh) || !number(14, 2, &mm)
            || !number(17, 2, &ss) || !QTime::isValid(hh, mm, ss))
            return std::nullopt;
        out.time = QTime(hh, mm, ss);
    }
    return out;
}

// Writes the text of one cell. Dates become 'dd.mm.yyyy' (with the time where the cell has
// one and the column is no date column); a number in a date column is an Excel serial day.
void addCell(SheetAnswerWriter& out, const FreeXL_CellValue& cell, CellKind kind, bool system1904)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
    case FREEXL_CELL_DOUBLE: {
        const double v = cell.type == FREEXL_CELL_INT ? cell.value.int_value : cell.value.double_value;
        if (kind == CellKind::Date)
            if (const std::optional<QDate> day = excelSerialDay(v, system1904)) {
                out.addCell(data::dayMonthYearText(*day));
                return;
            }
        out.addCell(numberText(v));
        return;
    }
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_TIME: out.addTrimmedUtf8(cell.value.text_value); return;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME: {
        if (const std::optional<Moment> moment = readMoment(cell.value.text_value)) {
            QString text = data::dayMonthYearText(moment->day);
            if (moment->time.isValid() && kind != CellKind::Date)
                text += moment->time.toString(QStringLiteral(" HH:mm:ss"));
            out.addCell(text);
            return;
        }
        // Whatever else the library wrote: read with Qt's parsers, as it is where they fail.
        const QString iso = QString::fromUtf8(cell.value.text_value).trimmed();
        const QDateTime moment = QDateTime::fromString(iso, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (moment.isValid() && kind != CellKind::Date) {
            out.addCell(moment.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
            return;
        }
        const QDate day = QDate::fromString(iso.left(10), QStringLiteral("yyyy-MM-dd"));
        out.addCell(day.isValid() ? data::dayMonthYearText(day) : iso);
        return;
    }
    default: out.addCell(QString()); return;
    }
}

QByteArray failure(ReaderAnswer::Kind kind)
{
    ReaderAnswer out;
    out.kind = kind;
    return encodeReaderAnswer(out);
}

QByteArray unreadable(unsigned int row, int column)
{
    ReaderAnswer out;
    out.kind = ReaderAnswer::Kind::UnreadableCell;
    out.row = row;
    out.column = static_cast<quint32>(column);
    return encodeReaderAnswer(out);
}

// Rows of the sheet written on one thread: a part of fewer is not worth a thread.
constexpr size_t kRowsPerPart = 250;
constexpr size_t kMostParts = 8;

// The sheet's records as the file holds them, walked apart from the library.
struct WalkedFile {
    bool read = false;  // the file could be read
    qsizetype size = 0;
    std::optional<SheetRecords> records;
};

WalkedFile walkFile(const char* path)
{
    WalkedFile out;
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    const QByteArray bytes = file.readAll();
    out.read = true;
    out.size = bytes.size();
    out.records = walkSheetRecords(bytes, kWorkbookColumnCount);
    return out;
}

}  // namespace

QByteArray readWithFreeXL(const char* path)
{
    using Kind = ReaderAnswer::Kind;
    // The records are walked on a thread of their own while the library reads the file (its
    // opening reads the whole sheet); what they say is looked at where it was before. Where
    // the system gives no thread, they are walked when they are asked for.
    std::future<WalkedFile> walking =
        std::async(std::launch::async | std::launch::deferred, [path] { return walkFile(path); });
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
        ReaderAnswer narrow;
        narrow.kind = Kind::Narrow;
        narrow.columns = columns;
        return encodeReaderAnswer(narrow);
    }
    // The library gives what it could not reach as empty cells: the records themselves say
    // which rows and cells the sheet holds.
    const WalkedFile walked = walking.get();
    if (!walked.read)
        return failure(Kind::NotWorkbook);
    const std::optional<SheetRecords>& records = walked.records;
    // Damaged: records the library's rows leave out, or rows it gives that no record is about.
    if (!records || records->valuedRows > rows || records->rowsHeld < rows)
        return failure(Kind::Damaged);
    const auto layout = workbookColumns();
    // The rows are written in parts at once (the library only looks its cells up), each part
    // up to its first cell that cannot be read; the first such cell in sheet order is the one
    // told, as row by row.
    struct Part {
        SheetAnswerWriter out = SheetAnswerWriter::someRows(0);
        std::optional<std::pair<unsigned int, int>> unreadable;
    };
    // The texts take about what the file does.
    const qsizetype expectedBytes = walked.size + static_cast<qsizetype>(rows) * kWorkbookColumnCount * 4;
    const size_t parts = data::partCount(rows, kRowsPerPart, kMostParts);
    std::vector<Part> done(parts);
    data::runInParts(parts, [&](size_t k) {
        const auto bound = [&](size_t part) { return static_cast<unsigned int>(size_t{rows} * part / parts); };
        Part& part = done[k];
        part.out = SheetAnswerWriter::someRows(expectedBytes / static_cast<qsizetype>(parts));
        for (unsigned int r = bound(k), end = bound(k + 1); r < end; ++r) {
            for (int c = 0; c < kWorkbookColumnCount; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(book.handle(), r, static_cast<unsigned short>(c), &cell) != FREEXL_OK
                    || (cell.type == FREEXL_CELL_NULL && records->hasValue(r, c))) {
                    part.unreadable = {r, c};
                    return;
                }
                addCell(part.out, cell, layout[static_cast<size_t>(c)].kind, system1904);
            }
        }
    });
    qsizetype size = 0;
    for (const Part& part : done) {
        if (part.unreadable)
            return unreadable(part.unreadable->first, part.unreadable->second);
        size += part.out.size();
    }
    SheetAnswerWriter out(rows, size);
    for (Part& part : done)
        out.append(std::exchange(part.out, SheetAnswerWriter::someRows(0)));
    return out.take();
}

}  // namespace reg

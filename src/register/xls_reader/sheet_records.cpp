#include "register/xls_reader/sheet_records.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace reg {

namespace {

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kMaxRegularSector = 0xFFFFFFFA;

std::uint16_t u16(const QByteArray& b, qsizetype at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
std::uint32_t u32(const QByteArray& b, qsizetype at)
{
    return static_cast<std::uint32_t>(u16(b, at)) | static_cast<std::uint32_t>(u16(b, at + 2)) << 16;
}

// The compound-file container: its sectors, allocation table and directory.
class Container {
public:
    explicit Container(const QByteArray& bytes) : bytes_(bytes) {}

    bool open()
    {
        static const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
        if (bytes_.size() < 512 || std::memcmp(bytes_.constData(), signature, 8) != 0)
            return false;
        const int shift = u16(bytes_, 0x1E);
        if (shift != 9 && shift != 12)
            return false;
        sectorSize_ = 1 << shift;
        const int miniShift = u16(bytes_, 0x20);
        if (miniShift != 6)
            return false;
        miniCutoff_ = u32(bytes_, 0x38);
        // The allocation table's sectors: 109 in the header, the rest in a chain of DIFAT sectors.
        std::vector<std::uint32_t> fatSectors;
        const std::uint32_t fatCount = u32(bytes_, 0x2C);
        if (fatCount > sectorCount())
            return false;
        for (int i = 0; i < 109 && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(u32(bytes_, 0x4C + i * 4));
        std::uint32_t difat = u32(bytes_, 0x44);
        for (std::uint32_t steps = 0; fatSectors.size() < fatCount; ++steps) {
            if (difat > kMaxRegularSector || !inFile(difat) || steps > sectorCount())
                return false;
            const qsizetype at = offset(difat);
            for (int i = 0; i < sectorSize_ / 4 - 1 && fatSectors.size() < fatCount; ++i)
                fatSectors.push_back(u32(bytes_, at + i * 4));
            difat = u32(bytes_, at + sectorSize_ - 4);
        }
        for (const std::uint32_t s : fatSectors) {
            if (!inFile(s))
                return false;
            for (int i = 0; i < sectorSize_ / 4; ++i)
                fat_.push_back(u32(bytes_, offset(s) + i * 4));
        }
        return true;
    }

    // The bytes of the chain from `first`, `size` of them: nothing when the chain loops,
    // leaves the file or ends early.
    std::optional<QByteArray> stream(std::uint32_t first, std::uint32_t size) const
    {
        QByteArray out;
        std::uint32_t s = first;
        while (static_cast<std::uint32_t>(out.size()) < size) {
            if (s > kMaxRegularSector || !inFile(s) || s >= fat_.size() || out.size() > bytes_.size())
                return std::nullopt;
            out.append(bytes_.constData() + offset(s), sectorSize_);
            s = fat_[s];
        }
        out.truncate(size);
        return out;
    }

    // The stream named `name` (Workbook or Book) of the directory.
    std::optional<QByteArray> namedStream(const QStringList& names) const
    {
        const std::optional<QByteArray> directory = stream(u32(bytes_, 0x30), kMaxDirectory);
        // A directory shorter than the most the program reads is read as far as it goes.
        const QByteArray dir = directory ? *directory : chainAsFarAsItGoes(u32(bytes_, 0x30));
        if (dir.size() < 128)
            return std::nullopt;
        const std::uint32_t rootStart = u32(dir, 116);
        const std::uint32_t rootSize = u32(dir, 120);
        for (qsizetype at = 0; at + 128 <= dir.size(); at += 128) {
            const int nameBytes = u16(dir, at + 64);
            if (dir[at + 66] != 2 || nameBytes < 2 || nameBytes > 64)
                continue;
            const QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(dir.constData() + at),
                                                    nameBytes / 2 - 1);
            if (!names.contains(name, Qt::CaseInsensitive))
                continue;
            const std::uint32_t start = u32(dir, at + 116), size = u32(dir, at + 120);
            if (size >= miniCutoff_)
                return stream(start, size);
            return miniStream(rootStart, rootSize, start, size);
        }
        return std::nullopt;
    }

private:
    static constexpr std::uint32_t kMaxDirectory = 1u << 20;

    std::uint32_t sectorCount() const { return static_cast<std::uint32_t>(bytes_.size() / sectorSize_); }
    bool inFile(std::uint32_t s) const { return offset(s) + sectorSize_ <= bytes_.size(); }
    qsizetype offset(std::uint32_t s) const { return (static_cast<qsizetype>(s) + 1) * sectorSize_; }

    QByteArray chainAsFarAsItGoes(std::uint32_t first) const
    {
        QByteArray out;
        for (std::uint32_t s = first, steps = 0; s <= kMaxRegularSector && inFile(s) && s < fat_.size()
                                                  && steps <= sectorCount();
             s = fat_[s], ++steps)
            out.append(bytes_.constData() + offset(s), sectorSize_);
        return out;
    }

    std::optional<QByteArray> miniStream(std::uint32_t rootStart, std::uint32_t rootSize, std::uint32_t first,
                                         std::uint32_t size) const
    {
        const std::optional<QByteArray> mini = stream(rootStart, rootSize);
        const std::uint32_t miniFatStart = u32(bytes_, 0x3C), miniFatSectors = u32(bytes_, 0x40);
        if (!mini || miniFatSectors > sectorCount())
            return std::nullopt;
        const std::optional<QByteArray> miniFat = stream(miniFatStart, miniFatSectors * static_cast<std::uint32_t>(sectorSize_));
        if (!miniFat)
            return std::nullopt;
        QByteArray out;
        std::uint32_t s = first;
        while (static_cast<std::uint32_t>(out.size()) < size) {
            const qsizetype at = static_cast<qsizetype>(s) * 64;
            if (s > kMaxRegularSector || at + 64 > mini->size() || static_cast<qsizetype>(s) * 4 + 4 > miniFat->size()
                || out.size() > mini->size())
                return std::nullopt;
            out.append(mini->constData() + at, 64);
            s = u32(*miniFat, static_cast<qsizetype>(s) * 4);
        }
        out.truncate(size);
        return out;
    }

    const QByteArray& bytes_;
    int sectorSize_ = 512;
    std::uint32_t miniCutoff_ = 4096;
    std::vector<std::uint32_t> fat_;
};

enum Record : std::uint16_t {
    kEof = 0x000A,
    kBoundSheet = 0x0085,
    kBof = 0x0809,
    kDimensions = 0x0200,
    kRow = 0x0208,
    kBlank = 0x0201,
    kMulBlank = 0x00BE,
    kMulRk = 0x00BD,
    kIndex = 0x020B,
    kDbCell = 0x00D7,
    kContinue = 0x003C,
};

// A cell record whose value the library always gives: a number or a text. A formula's
// cached result and an error or logical cell may come back empty, so they count as held
// only.
bool isValueCell(std::uint16_t type)
{
    switch (type) {
    case 0x0203:  // NUMBER
    case 0x027E:  // RK
    case 0x00FD:  // LABELSST
    case 0x0204:  // LABEL
    case 0x00D6:  // RSTRING
        return true;
    default: return false;
    }
}

// The body length of a cell or ROW record that has one length only; 0 for another record.
std::uint16_t fixedLength(std::uint16_t type)
{
    switch (type) {
    case kRow: return 16;
    case kBlank: return 6;
    case 0x0203: return 14;  // NUMBER
    case 0x027E: return 10;  // RK
    case 0x00FD: return 10;  // LABELSST
    case 0x0205: return 8;   // BOOLERR
    default: return 0;
    }
}

// The records of the cell table: the rows, their cells, a formula's companions and the
// blocks' ends. The table is one run of them; they never stand among the sheet's other
// records (a CONTINUE, which goes on with the record before it, is either).
bool inCellTable(std::uint16_t type)
{
    switch (type) {
    case kRow:
    case kDbCell:
    case kBlank:
    case kMulBlank:
    case kMulRk:
    case 0x0006:  // FORMULA
    case 0x0207:  // STRING, a formula's text result
    case 0x0221:  // ARRAY
    case 0x04BC:  // SHRFMLA
    case 0x0236:  // TABLE
    case 0x01C2:  // ENTEXU2
        return true;
    default: return isValueCell(type) || type == 0x0205;
    }
}

constexpr std::uint16_t kMaxRecordLength = 8224;
constexpr std::uint32_t kMaxRows = 65536;  // a row number is 16 bits

}  // namespace

std::optional<SheetRecords> walkSheetRecords(const QByteArray& bytes, int columns)
{
    Container container(bytes);
    if (!container.open())
        return std::nullopt;
    const std::optional<QByteArray> found =
        container.namedStream({QStringLiteral("Workbook"), QStringLiteral("Book")});
    if (!found)
        return std::nullopt;
    const QByteArray& s = *found;

    // The globals: up to their EOF, the first sheet's offset on the way.
    std::optional<std::uint32_t> sheetAt;
    qsizetype at = 0;
    for (bool first = true;; first = false) {
        if (at + 4 > s.size())
            return std::nullopt;
        const std::uint16_t type = u16(s, at), length = u16(s, at + 2);
        if (type == 0 || length > kMaxRecordLength || at + 4 + length > s.size() || (first && type != kBof))
            return std::nullopt;
        if (type == kBoundSheet && !sheetAt && length >= 4)
            sheetAt = u32(s, at + 4);
        at += 4 + length;
        if (type == kEof)
            break;
    }
    if (!sheetAt || *sheetAt + 4 > static_cast<std::uint64_t>(s.size()) || u16(s, *sheetAt) != kBof)
        return std::nullopt;

    SheetRecords out;
    out.columns = columns;
    bool dimensions = false;
    const bool biff8 = u16(s, *sheetAt + 2) >= 6 && u16(s, *sheetAt + 4) == 0x0600;
    // The sheet's index lists where each block of rows ends (its DBCELL record): a sector
    // overwritten with another part of the file moves or hides them.
    std::vector<std::uint32_t> indexed, blockEnds;
    // The ROW records say which rows hold cells (a row's first and one past its last
    // column): a sector overwritten inside the cell records takes the cells of whole rows
    // away while their ROW records stay.
    std::vector<bool> rowRecord(kMaxRows, false), saysCells(kMaxRows, false), hasCells(kMaxRows, false);
    // The columns a ROW record gives its row (the first, one past the last), and the first
    // and last column a cell record of the row is at: a cell record copied over another or
    // given another position puts a cell where the row has none, or where a cell already is.
    // The writers of workbooks put a row's cells in rising column order, so a cell at or
    // before the column of the one before it in its row is one copied or moved there too
    // (two records about one cell among them).
    std::vector<std::uint16_t> rowFirst(kMaxRows, 0), rowEnd(kMaxRows, 0);
    std::vector<std::uint32_t> firstCell(kMaxRows, 0xFFFFFFFF);
    std::vector<std::int32_t> lastCell(kMaxRows, -1);
    bool misplaced = false;
    const auto cellAt = [&](std::uint32_t row, std::uint32_t column) {
        if (column > 0xFFFF || static_cast<std::int32_t>(column) <= lastCell[row])
            misplaced = true;
        firstCell[row] = std::min(firstCell[row], column);
        lastCell[row] = static_cast<std::int32_t>(column);
    };
    enum class Table { NotYet, Open, Ended } cellTable = Table::NotYet;
    const auto held = [&](std::uint32_t row, std::uint32_t column) {
        out.rowsHeld = std::max(out.rowsHeld, row + 1);
        hasCells[row] = true;
        cellAt(row, column);
    };
    const auto value = [&](std::uint32_t row, std::uint32_t column) {
        held(row, column);
        out.valuedRows = std::max(out.valuedRows, row + 1);
        if (row < out.declaredRows && column < static_cast<std::uint32_t>(columns))
            out.valued[static_cast<size_t>(row) * columns + column] = true;
    };
    for (at = *sheetAt;;) {
        if (at + 4 > s.size())
            return std::nullopt;  // the sheet stops before its EOF record
        const std::uint16_t type = u16(s, at), length = u16(s, at + 2);
        if (type == 0 || length > kMaxRecordLength || at + 4 + length > s.size())
            return std::nullopt;
        const qsizetype body = at + 4;
        at = body + length;
        if (type == kEof)
            break;
        // A length changed by a byte, or a record read from the middle of another, swallows
        // the records after it up to where the walk falls in step again.
        if (const std::uint16_t fixed = fixedLength(type); fixed != 0 && length != fixed)
            return std::nullopt;
        if (type != kContinue) {
            if (!inCellTable(type)) {
                if (cellTable == Table::Open)
                    cellTable = Table::Ended;
            } else if (cellTable == Table::Ended) {
                return std::nullopt;
            } else {
                cellTable = Table::Open;
            }
        }
        if (type == kDbCell) {
            blockEnds.push_back(static_cast<std::uint32_t>(body - 4));
            continue;
        }
        if (type == kIndex) {
            const qsizetype listed = biff8 ? 16 : 12;
            if (length < listed || (length - listed) % 4 != 0 || !indexed.empty())
                return std::nullopt;
            for (qsizetype i = body + listed; i < at; i += 4)
                indexed.push_back(u32(s, i));
            continue;
        }
        if (type == kDimensions && !dimensions) {
            // BIFF8 counts rows in 32 bits, BIFF5 in 16.
            if (length >= 14)
                out.declaredRows = u32(s, body + 4);
            else if (length >= 10)
                out.declaredRows = u16(s, body + 2);
            else
                return std::nullopt;
            if (out.declaredRows > 65536)
                return std::nullopt;
            dimensions = true;
            out.valued.assign(static_cast<size_t>(out.declaredRows) * columns, false);
            continue;
        }
        if (length < 4)
            continue;
        const std::uint16_t row = u16(s, body), column = u16(s, body + 2);
        if (type == kRow) {
            // A row has one ROW record: a second one is a copy of another part of the file.
            if (rowRecord[row])
                return std::nullopt;
            rowRecord[row] = true;
            out.rowsHeld = std::max(out.rowsHeld, static_cast<std::uint32_t>(row) + 1);
            rowFirst[row] = column;
            rowEnd[row] = u16(s, body + 4);
            saysCells[row] = rowEnd[row] > column;
            continue;
        }
        if (type == kBlank || type == 0x0006 || type == 0x0205) {
            held(row, column);
        } else if (type == kMulBlank) {
            // Row, first column, two bytes per cell, last column.
            if (length < 6 || (length - 6) % 2 != 0)
                return std::nullopt;
            const std::uint32_t count = static_cast<std::uint32_t>((length - 6) / 2);
            for (std::uint32_t i = 0; i < count; ++i)
                held(row, column + i);
        } else if (type == kMulRk) {
            // Row, first column, six bytes per cell, last column.
            if (length < 6 || (length - 6) % 6 != 0)
                return std::nullopt;
            const std::uint32_t count = static_cast<std::uint32_t>((length - 6) / 6);
            for (std::uint32_t i = 0; i < count; ++i)
                value(row, column + i);
        } else if (isValueCell(type)) {
            value(row, column);
        }
    }
    if (!dimensions)
        return std::nullopt;
    if (misplaced)
        return std::nullopt;
    for (std::uint32_t row = 0; row < kMaxRows; ++row) {
        if (saysCells[row] && !hasCells[row])
            return std::nullopt;
        if (rowRecord[row] && hasCells[row] && (firstCell[row] < rowFirst[row] || lastCell[row] >= rowEnd[row]))
            return std::nullopt;
    }
    if (!indexed.empty() && indexed != blockEnds)
        return std::nullopt;
    return out;
}

}  // namespace reg

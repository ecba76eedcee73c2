#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace reg {

// What the record stream of a workbook's first worksheet holds, walked record by record
// apart from the parsing library: that library reads what it can and gives the rest of a
// damaged file as empty cells, so a file cut short or with a sector overwritten would
// import short of its rows without a word.
struct SheetRecords {
    std::uint32_t declaredRows = 0;  // the DIMENSION record's row count
    std::uint32_t rowsHeld = 0;      // one past the last row any record (a cell, a blank, a row) is about
    // For each row below `declaredRows` and each of the first `columns` columns, whether a
    // record gives the cell a value (a blank formatted cell has none).
    int columns = 0;
    std::vector<bool> valued;
    bool hasValue(std::uint32_t row, int column) const
    {
        return row < declaredRows && column < columns && valued[static_cast<size_t>(row) * columns + column];
    }
    std::uint32_t valuedRows = 0;  // one past the last row a cell with a value is in, declared or not
};

// The first worksheet's records of the .xls file `bytes` (its compound-file container and
// the Workbook or Book stream in it), the first `columns` columns recorded; nothing when the
// container's chains are broken, the stream is shorter than it says, a record runs past its
// end, is longer than a record can be or has no type, or the sheet stops before its EOF
// record; nothing either when a cell or ROW record is not as long as its kind is, a row has
// two ROW records, a ROW record says its row holds cells that no record gives, a row's cell
// records do not follow one another in rising column order (two about one cell among
// them), a cell lies outside the columns its row's ROW record gives the row, or cell
// records stand apart from the others after the sheet's other records: a damaged file,
// which would otherwise give whole rows empty or lose and move cells.
std::optional<SheetRecords> walkSheetRecords(const QByteArray& bytes, int columns);

}  // namespace reg

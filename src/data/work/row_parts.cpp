/*
 * Divides the reading of several tables among connections and puts the results together again.
 * keyPieces() cuts the tables' key ranges into pieces, connectionsFor() derives a connection count
 * from their estimated sizes, and pieceCondition() gives the bounds that select one piece. Once
 * the pieces hold their rows and are marked read, joinPieces() moves the rows into the tables. A
 * piece knows its table by index, so the table list must keep its order from cutting to joining.
 */
#include "data/work/row_parts.h"

#include "data/core/parts.h"
#include "data/work/values.h"

#include <QStringList>

#include <algorithm>

namespace data {

namespace {

// Row ids further apart than this are beyond what record numbers reach, and sparse enough
// that even ranges of them would not hold even shares: such a table is read whole.
constexpr qint64 kMostSpan = 1'000'000'000;

}  // namespace

RowBlock emptyRows(const TableDef& table)
{
    std::vector<FieldKind> kinds;
    kinds.reserve(table.columns.size());
    for (const ColumnDef& c : table.columns)
        kinds.push_back(fieldKind(c.kind));
    return RowBlock(kinds);
}

RowBlock emptyRows(const TableDef& table, const KeyPiece& piece)
{
    constexpr qint64 kMostRowsReserved = 65'536;
    RowBlock rows = emptyRows(table);
    // A table read whole has low 0 and high -1, so nothing is reserved for it.
    if (piece.high >= piece.low)
        rows.reserve(static_cast<size_t>(std::min(piece.high - piece.low + 1, kMostRowsReserved)));
    return rows;
}

std::vector<KeyPiece> keyPieces(const std::vector<TableRead>& tables, const std::vector<KeyRange>& ranges,
                                size_t connections)
{
    constexpr double kSmallestCut = 50'000;  // values; a smaller piece is not worth a statement
    constexpr qint64 kMostCuts = 8;
    // A table without a range, or with one too sparse to cut, is read whole.
    std::vector<KeyRange> cut(tables.size());
    // `ranges` is indexed like `tables` and must be at least as long.
    for (size_t k = 0; k < tables.size(); ++k)
        if (const KeyRange& r = ranges[k]; r && r->first <= r->second && r->second - r->first < kMostSpan)
            cut[k] = r;
    std::vector<double> values(tables.size());
    double total = 0;
    for (size_t k = 0; k < tables.size(); ++k) {
        // A table read whole is guessed mid-sized.
        const double rows = cut[k] ? static_cast<double>(cut[k]->second - cut[k]->first + 1) : 1000;
        values[k] = rows * static_cast<double>(tables[k].table->columns.size());
        total += values[k];
    }
    const double share = std::max(kSmallestCut, total / static_cast<double>(connections * 4));
    std::vector<KeyPiece> pieces;
    for (size_t k = 0; k < tables.size(); ++k) {
        // A lone table with keys 1 to 12000 and 10 columns has 120,000 values; on 4 connections
        // the share is 50,000, so 2.4 is cut to 2 and count is 3.
        const qint64 count = cut[k] ? std::clamp<qint64>(static_cast<qint64>(values[k] / share) + 1, 1, kMostCuts) : 1;
        const qint64 low = cut[k] ? cut[k]->first : 0;
        const qint64 span = cut[k] ? cut[k]->second - low + 1 : 0;
        for (qint64 n = 0; n < count; ++n) {
            KeyPiece p;
            p.table = k;
            // Multiplying before dividing spreads the remainder and leaves no gap or overlap: keys
            // 1 to 10 in three pieces give 1-3, 4-6 and 7-10.
            p.low = low + span * n / count;
            p.high = low + span * (n + 1) / count - 1;
            p.first = n == 0;
            p.last = n + 1 == count;
            p.values = values[k] / static_cast<double>(count);
            pieces.push_back(std::move(p));
        }
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const KeyPiece& a, const KeyPiece& b) { return a.values > b.values; });
    return pieces;
}

size_t connectionsFor(const std::vector<KeyPiece>& pieces)
{
    constexpr double kValuesPerConnection = 250'000;
    double values = 0;
    for (const KeyPiece& p : pieces)
        values += p.values;
    // At least one connection, even when there are no pieces.
    return std::max<size_t>(1, std::min(pieces.size(), partCount(static_cast<size_t>(values),
                                                                 static_cast<size_t>(kValuesPerConnection),
                                                                 kMostTableConnections)));
}

QString pieceCondition(const KeyPiece& piece, const QString& key)
{
    QStringList bounds;
    // The outer bounds are left off, so rows with keys outside the measured range are still read.
    if (!piece.first)
        bounds << QStringLiteral("%1 >= %2").arg(key).arg(piece.low);
    if (!piece.last)
        bounds << QStringLiteral("%1 <= %2").arg(key).arg(piece.high);
    return bounds.join(QStringLiteral(" AND "));
}

bool joinPieces(std::vector<KeyPiece>& pieces, std::vector<TableRead>& tables)
{
    if (!std::all_of(pieces.begin(), pieces.end(), [](const KeyPiece& p) { return p.read; }))
        return false;
    // Undoes the largest-first order, so that appending keeps each table's rows in key order.
    std::stable_sort(pieces.begin(), pieces.end(), [](const KeyPiece& a, const KeyPiece& b) {
        return a.table != b.table ? a.table < b.table : a.low < b.low;
    });
    for (KeyPiece& p : pieces) {
        // Gives the table a block with its own columns before the first append.
        if (tables[p.table].rows.rowCount() == 0)
            tables[p.table].rows = emptyRows(*tables[p.table].table);
        tables[p.table].rows.append(std::move(p.rows));
        p.rows = RowBlock();
    }
    for (TableRead& t : tables)
        t.read = true;
    return true;
}

}  // namespace data

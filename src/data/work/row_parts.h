#pragma once

#include "data/core/row_block.h"
#include "data/tables/schema.h"

#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace data {

// How many connections at most read tables at once.
constexpr size_t kMostTableConnections = 8;

// An empty block of the table's columns in their working-table forms.
RowBlock emptyRows(const TableDef& table);

// One of the whole tables read at once (one or several), and what was read.
struct TableRead {
    const TableDef* table = nullptr;
    RowBlock rows;
    bool read = false;
};

// A range of the whole-number key (on SQLite the row id) of one of the tables read at
// once, and what was read; a table's first and last ranges are open-ended.
struct KeyPiece {
    size_t table = 0;
    qint64 low = 0;
    qint64 high = 0;
    bool first = true;
    bool last = true;
    double values = 0;  // rows the range spans times the table's columns
    RowBlock rows;
    bool read = false;
};

using KeyRange = std::optional<std::pair<qint64, qint64>>;

// The pieces `tables` are read in on `connections` connections, largest first: a large
// table is cut into ranges of its key (`ranges`, one per table: its lowest and highest key,
// none for a table that is read whole, as one whose keys lie too far apart is) so that no
// one piece keeps the others' connections waiting at the end.
std::vector<KeyPiece> keyPieces(const std::vector<TableRead>& tables, const std::vector<KeyRange>& ranges,
                                size_t connections);

// An empty block for the rows of `piece`, with room for as many as its range spans, up to a
// limit (the keys of a range may lie far apart): its arrays then seldom grow while it is read,
// each growth a copy of what was read and room left over.
RowBlock emptyRows(const TableDef& table, const KeyPiece& piece);

// How many connections read `pieces`: one a quarter of a million values (a connection and a
// thread cost more than they save on fewer), at most one a piece and kMostTableConnections.
size_t connectionsFor(const std::vector<KeyPiece>& pieces);

// What selects the rows of `piece` by `key`, quoted; empty for a table read whole.
QString pieceCondition(const KeyPiece& piece, const QString& key);

// Moves the rows of the pieces into their tables, each table's in the order of its key, and
// marks the tables read; false, with nothing moved, when a piece was not read.
bool joinPieces(std::vector<KeyPiece>& pieces, std::vector<TableRead>& tables);

}  // namespace data

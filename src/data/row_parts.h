#pragma once

#include "data/schema.h"
#include "data/work_table.h"

#include <QVariant>

#include <optional>
#include <vector>

namespace data {

using Rows = std::vector<std::vector<QVariant>>;

// One range of the ids of a table that is read apart from the others, and what was read.
struct RowPart {
    qint64 low = 0;
    qint64 high = 0;
    Rows rows;
    bool read = false;
};

// How many parts at most one large table is read in, each on a connection of its own.
constexpr size_t kMostParts = 8;

// How many connections at most read several tables at once.
constexpr size_t kMostTableConnections = 8;

// One of several whole tables read at once, and what was read. `previous` is the working
// table a reload replaces, when it has the same fields (texts equal to its own may be shared).
struct TableRead {
    const TableDef* table = nullptr;
    const WorkTable* previous = nullptr;
    Rows rows;
    bool read = false;
};

// The order to read `tables` in: the largest (rows times columns, by `rows`' estimate of
// each) first, so the last one to finish is a small one.
std::vector<size_t> largestFirst(const std::vector<TableRead>& tables, const std::vector<qint64>& rows);

// The ids `first` … `last` of a table of `columns` columns cut into even ranges, as many as
// its values are worth (a part is worth a connection and a thread of its own from a
// quarter of a million values), at most eight. Empty when that makes fewer than two, or when
// the ids lie further apart than record numbers reach.
std::vector<RowPart> rowParts(qint64 first, qint64 last, size_t columns);

// The rows of the parts in their order; empty when a part was not read whole.
std::optional<Rows> joinedRows(std::vector<RowPart>& parts);

}  // namespace data

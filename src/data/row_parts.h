#pragma once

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

// The ids `first` … `last` of a table of `columns` columns cut into even ranges, as many as
// its values are worth (a part is worth a connection and a thread of its own from a
// quarter of a million values), at most four. Empty when that makes fewer than two, or when
// the ids lie further apart than record numbers reach.
std::vector<RowPart> rowParts(qint64 first, qint64 last, size_t columns);

// The rows of the parts in their order; empty when a part was not read whole.
std::optional<Rows> joinedRows(std::vector<RowPart>& parts);

}  // namespace data

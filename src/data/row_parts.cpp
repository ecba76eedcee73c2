/*
 * Splits the reading of tables among connections and puts the results together: rowParts cuts one
 * table by id range, largestFirst orders whole tables, and joinedRows merges the parts once a
 * reader has filled them and set `read`.
 */
#include "data/row_parts.h"

#include "data/parts.h"

#include <algorithm>
#include <iterator>

namespace data {

namespace {

constexpr size_t kValuesPerPart = 250'000;
constexpr qint64 kMostSpan = 1'000'000'000;

}  // namespace

std::vector<RowPart> rowParts(qint64 first, qint64 last, size_t columns)
{
    // The limit on the span also keeps the products below far from overflowing.
    if (first < 0 || last < first || last - first >= kMostSpan)
        return {};
    const auto span = static_cast<size_t>(last - first) + 1;
    const size_t parts = partCount(span * columns, kValuesPerPart, kMostParts);
    if (parts < 2)
        return {};
    std::vector<RowPart> out(parts);
    for (size_t k = 0; k < parts; ++k) {
        // Ids 1 … 10 in three parts give 1 … 3, 4 … 6 and 7 … 10: each range ends just below the
        // next one's start, so no id is skipped or read twice.
        out[k].low = first + static_cast<qint64>(span * k / parts);
        out[k].high = first + static_cast<qint64>(span * (k + 1) / parts) - 1;
        out[k].rows.reserve(span / parts + 1);
    }
    return out;
}

std::vector<size_t> largestFirst(const std::vector<TableRead>& tables, const std::vector<qint64>& rows)
{
    std::vector<size_t> order(tables.size());
    std::vector<double> size(tables.size());
    for (size_t k = 0; k < tables.size(); ++k) {
        order[k] = k;
        // A missing or zero estimate counts as one row, so such tables still sort by their width.
        const qint64 count = k < rows.size() ? rows[k] : 0;
        size[k] = static_cast<double>(std::max<qint64>(count, 1)) * static_cast<double>(tables[k].table->columns.size());
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return size[a] > size[b]; });
    return order;
}

std::optional<Rows> joinedRows(std::vector<RowPart>& parts)
{
    size_t count = 0;
    for (const RowPart& part : parts) {
        // Checked for every part before any row is moved out.
        if (!part.read)
            return std::nullopt;
        count += part.rows.size();
    }
    Rows rows;
    rows.reserve(count);
    for (RowPart& part : parts)
        std::move(part.rows.begin(), part.rows.end(), std::back_inserter(rows));
    return rows;
}

}  // namespace data

#include "documents/engine/grid_table.h"

#include <algorithm>
#include <cmath>

namespace documents::engine {

namespace {

// Edges closer than this are one: widths given as shares or as points with fractions.
constexpr double tolerance = 1e-6;

}  // namespace

std::optional<PlacedTable> placeGrid(const GridTable& table)
{
    if (table.rows.empty())
        return std::nullopt;
    // Each row's edges as fractions of its own width when the widths are shares, in points
    // otherwise; the covered places of rows under a tall cell are kept free.
    std::vector<std::vector<double>> starts(table.rows.size());
    std::vector<double> scales;
    std::vector<double> edges{0.0};
    for (const GridRow& row : table.rows) {
        double sum = 0;
        for (const GridCell& cell : row.cells) {
            if (!(cell.width > 0) || cell.rowSpan < 1)
                return std::nullopt;
            sum += cell.width;
        }
        if (row.cells.empty())
            return std::nullopt;
        scales.push_back(table.units == GridTable::Units::Shares ? 1.0 / sum : 1.0);
    }
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const GridRow& row = table.rows[r];
        const double scale = scales[r];
        double at = 0;
        for (const GridCell& cell : row.cells) {
            starts[r].push_back(at * scale);
            at += cell.width;
            edges.push_back(at * scale);
        }
    }
    std::sort(edges.begin(), edges.end());
    std::vector<double> grid;
    for (double e : edges)
        if (grid.empty() || e - grid.back() > tolerance)
            grid.push_back(e);
    auto columnAt = [&](double edge) {
        return static_cast<int>(std::lower_bound(grid.begin(), grid.end(), edge - tolerance) - grid.begin());
    };

    PlacedTable placed;
    placed.units = table.units;
    for (size_t i = 1; i < grid.size(); ++i)
        placed.columns.push_back(grid[i] - grid[i - 1]);
    placed.rows.resize(table.rows.size());
    for (size_t r = 0; r < table.rows.size(); ++r) {
        placed.heading.push_back(table.rows[r].heading);
        const double scale = scales[r];
        for (size_t c = 0; c < table.rows[r].cells.size(); ++c) {
            const GridCell& cell = table.rows[r].cells[c];
            const int first = columnAt(starts[r][c]);
            const int last = columnAt(starts[r][c] + cell.width * scale);
            placed.rows[r].push_back({&cell, first, std::max(1, last - first), cell.rowSpan});
        }
    }
    // A tall cell covers the places below it; the rows there hold a cell at that place that
    // gives way to it.
    for (size_t r = 0; r < placed.rows.size(); ++r)
        for (const PlacedCell& tall : std::vector<PlacedCell>(placed.rows[r])) {
            if (!tall.cell || tall.rowSpan < 2)
                continue;
            if (r + static_cast<size_t>(tall.rowSpan) > placed.rows.size())
                return std::nullopt;
            for (int k = 1; k < tall.rowSpan; ++k)
                for (PlacedCell& below : placed.rows[r + static_cast<size_t>(k)])
                    if (below.firstColumn == tall.firstColumn)
                        below = {nullptr, tall.firstColumn, tall.columnSpan, 1};
        }
    return placed;
}

}  // namespace documents::engine

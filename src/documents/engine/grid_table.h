#pragma once

// A table of the document's own making, cell by cell: every cell with its text, width,
// look and lines, rows of any number of cells and widths, cells that reach down over the
// rows below. What the personal cards and reports draw; both backends write it.

#include "documents/engine/document.h"

#include <QString>

#include <optional>
#include <vector>

namespace documents::engine {

enum class Weight { Normal, Thin, Bold };
enum class VerticalAlign { Top, Centre, Bottom };

// Which edges of a cell are drawn as a thin black line.
struct Lines {
    bool top = false, left = false, bottom = false, right = false;
    static Lines all() { return {true, true, true, true}; }
    static Lines none() { return {}; }
    static Lines under() { return {false, false, true, false}; }
    friend bool operator==(const Lines&, const Lines&) = default;
};

struct GridCell {
    QString text;   // leading blanks, tabs and line breaks are kept
    double width = 0;  // in the table's units; a row's widths add up to its width
    double pointSize = 0;  // 0: the template's size
    std::optional<Align> align;
    std::optional<VerticalAlign> vertical;
    Weight weight = Weight::Normal;
    QString font;    // empty: the template's typeface
    QString colour;  // "#000000"; empty: the template's colour
    Lines lines;
    int rowSpan = 1;  // reaches down over the cells of the next rowSpan − 1 rows at its place
};

struct GridRow {
    std::vector<GridCell> cells;
    bool heading = false;  // repeated at the top of every page the table runs onto; only leading rows
};

struct GridTable {
    // Points: widths as they are; Shares: proportions of the width between the margins.
    enum class Units { Points, Shares };
    Units units = Units::Points;
    std::vector<GridRow> rows;
};

// The table on one grid of columns: the boundaries of every row's cells taken together,
// each cell spanning the grid columns between its edges. Cells covered by a cell above
// are marked, so that each backend can write its own form of a merge.
struct PlacedCell {
    const GridCell* cell = nullptr;  // nullptr: covered by the cell above
    int firstColumn = 0;  // 0-based grid column
    int columnSpan = 1;
    int rowSpan = 1;
};
struct PlacedTable {
    GridTable::Units units = GridTable::Units::Points;
    std::vector<double> columns;  // widths of the grid columns
    std::vector<std::vector<PlacedCell>> rows;
    std::vector<bool> heading;
};
// Nothing when a row has no cells or a width that is not positive, or when a cell reaches
// down past the last row.
std::optional<PlacedTable> placeGrid(const GridTable& table);

}  // namespace documents::engine

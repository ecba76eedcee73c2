/*
 * Edits existing Word tables and builds new ones, as nodes or directly as text. setCellText() is
 * the base of the editing side: it swaps a cell's content but keeps its look, and appendRow() uses
 * it to blank a copied row. New tables of one look go through fillTableFrame() and
 * appendCellStart(), which serve both fillTable() and printedLook(), whose cached pieces
 * tableText() joins with the cell values. A change to the layout in fillTable() therefore has to
 * be matched in tableText(). appendGrid() builds tables with spans and separate cell looks on its
 * own.
 */
#include "documents/engine/ooxml_backend.h"

#include <cmath>

namespace documents::engine {

namespace {

// A node that exists is returned wherever it stands; a new one goes first, since the schema wants
// w:tblPr and w:tcPr ahead of a table's or cell's content.
pugi::xml_node ensureFirstChild(pugi::xml_node parent, const char* name)
{
    pugi::xml_node node = parent.child(name);
    return node ? node : parent.prepend_child(name);
}

// Sets `name` w:val=value in properties, replacing an earlier one.
void setProperty(pugi::xml_node properties, const char* name, const std::string& value)
{
    properties.remove_child(name);
    pugi::xml_node p = properties.append_child(name);
    // An empty value leaves the element without w:val, which for a switch such as w:b means on.
    if (!value.empty())
        p.append_attribute("w:val") = value.c_str();
}

}  // namespace

// Replaces everything in the cell except w:tcPr with a single paragraph. The new text takes the
// look of the old first paragraph, and `format` then overrides only what it sets.
void OoxmlBackend::setCellText(pugi::xml_node cell, const QString& text, const TextFormat& format)
{
    const pugi::xml_node firstParagraph = cell.child("w:p");
    // The old paragraphs are removed below, which would leave handles into them dangling, so their
    // properties are copied into a document that lives until the end of the method.
    pugi::xml_document keep;
    pugi::xml_node paragraphProperties = keep.append_copy(firstParagraph.child("w:pPr"));
    pugi::xml_node runProperties;
    for (pugi::xml_node run : firstParagraph.children("w:r"))
        if (run.child("w:rPr")) {
            runProperties = keep.append_copy(run.child("w:rPr"));
            break;
        }
    // With no formatted run to copy from, the look of the paragraph mark is used.
    if (!runProperties && paragraphProperties.child("w:rPr"))
        runProperties = keep.append_copy(paragraphProperties.child("w:rPr"));
    for (pugi::xml_node child = cell.first_child(); child;) {
        // Taken before the removal, after which `child` can no longer be asked for its sibling.
        const pugi::xml_node next = child.next_sibling();
        if (std::string_view(child.name()) != "w:tcPr")
            cell.remove_child(child);
        child = next;
    }
    pugi::xml_node p = cell.append_child("w:p");
    pugi::xml_node pPr = paragraphProperties ? p.append_copy(paragraphProperties) : pugi::xml_node();
    if (format.align) {
        if (!pPr)
            pPr = p.append_child("w:pPr");
        setProperty(pPr, "w:jc",
                    *format.align == Align::Centre ? "center" : (*format.align == Align::Right ? "right" : "left"));
    }
    if (format.bold || format.pointSize > 0) {
        if (!runProperties)
            runProperties = keep.append_child("w:rPr");
        // Bold is only ever switched on here; a format that is not bold leaves an inherited w:b in
        // place.
        if (format.bold)
            setProperty(runProperties, "w:b", "");
        if (format.pointSize > 0) {
            // Word stores font sizes in half points: 10.5 becomes 21. w:szCs carries the same size
            // for complex scripts.
            const std::string halfPoints = std::to_string(std::lround(format.pointSize * 2));
            setProperty(runProperties, "w:sz", halfPoints);
            setProperty(runProperties, "w:szCs", halfPoints);
        }
    }
    // For empty text the paragraph still stays, because a w:tc without one is invalid to Word.
    if (!text.isEmpty())
        appendRuns(p, {}, text, runProperties);
}

QString OoxmlBackend::cellText(pugi::xml_node cell) const
{
    QString out;
    readRuns(cell, out);
    return out;
}

// The table must already have a row, as back() is called without a check. The new row is a copy of
// the last one, so it keeps that row's widths, borders and row properties, while its cells are
// emptied.
pugi::xml_node OoxmlBackend::appendRow(pugi::xml_node table)
{
    const pugi::xml_node last = rows(table).back();
    pugi::xml_node copy = table.insert_copy_after(last, last);
    for (pugi::xml_node cell : cells(copy))
        setCellText(cell, QString(), {});
    return copy;
}

// `first` and `last` count cells from 1, both included, and are not checked against the row here.
// The first cell grows over the others and takes in their paragraphs that have text; empty ones
// are dropped so they add no blank lines.
bool OoxmlBackend::mergeCells(pugi::xml_node row, int first, int last)
{
    const auto all = cells(row);
    pugi::xml_node start = all[static_cast<size_t>(first - 1)];
    int spanned = 0;
    long long width = 0;
    for (int c = first; c <= last; ++c) {
        pugi::xml_node tcPr = all[static_cast<size_t>(c - 1)].child("w:tcPr");
        // Cells may already be merged, so their spans are added up rather than the cells counted:
        // a plain cell and one spanning 2 give 3. A missing or zero span counts as 1.
        spanned += qMax(1, tcPr.child("w:gridSpan").attribute("w:val").as_int(1));
        width += tcPr.child("w:tcW").attribute("w:w").as_llong(0);
    }
    pugi::xml_node tcPr = ensureFirstChild(start, "w:tcPr");
    setProperty(tcPr, "w:gridSpan", std::to_string(spanned));
    // When no cell states a width the sum is 0, and the first cell's own entry is left as it was.
    if (pugi::xml_node w = tcPr.child("w:tcW"); w && width > 0)
        w.attribute("w:w").set_value(width);
    for (int c = first + 1; c <= last; ++c) {
        pugi::xml_node gone = all[static_cast<size_t>(c - 1)];
        // Paragraphs are copied before their cell is removed, since removal destroys them. `all`
        // was collected up front, so removing cells does not shift its indexes.
        for (pugi::xml_node p : childrenNamed(gone, "w:p"))
            if (!cellText(p).isEmpty())
                start.append_copy(p);
        row.remove_child(gone);
    }
    return true;
}

// `column` counts from 1. A column beyond the grid returns false with nothing changed; a row with
// fewer cells is skipped.
bool OoxmlBackend::setColumnWidth(pugi::xml_node table, int column, double centimetres)
{
    const auto grid = childrenNamed(table.child("w:tblGrid"), "w:gridCol");
    if (column > static_cast<int>(grid.size()))
        return false;
    // Centimetres to twips: 3 cm gives 1701. The grid and the cells both get the value, so that
    // they agree.
    const long long twips = std::llround(centimetres * 1440 / 2.54);
    pugi::xml_node col = grid[static_cast<size_t>(column - 1)];
    col.remove_attribute("w:w");
    col.append_attribute("w:w") = twips;
    for (pugi::xml_node row : rows(table)) {
        const auto rowCells = cells(row);
        if (column > static_cast<int>(rowCells.size()))
            continue;
        pugi::xml_node tcPr = ensureFirstChild(rowCells[static_cast<size_t>(column - 1)], "w:tcPr");
        tcPr.remove_child("w:tcW");
        // The width goes to the front because the schema places w:tcW before w:gridSpan, borders
        // and the like.
        pugi::xml_node w = tcPr.prepend_child("w:tcW");
        w.append_attribute("w:w") = twips;
        w.append_attribute("w:type") = "dxa";
    }
    return true;
}

// Replaces the table's own lines and leaves borders set on single cells, which take precedence in
// Word. Line sizes are in eighths of a point, so 4 is half a point.
void OoxmlBackend::setBorders(pugi::xml_node table)
{
    pugi::xml_node tblPr = ensureFirstChild(table, "w:tblPr");
    tblPr.remove_child("w:tblBorders");
    pugi::xml_node borders = tblPr.append_child("w:tblBorders");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        pugi::xml_node b = borders.append_child(side);
        b.append_attribute("w:val") = "single";
        b.append_attribute("w:sz") = 4;
        b.append_attribute("w:space") = 0;
        b.append_attribute("w:color") = "000000";
    }
}

// Widths come in points, 20 twips each. When the table spans the text width, their sum must not be
// zero, as it divides the scale: with a total of 500 points the scale is 9354 / 10000, and a
// column of 100 points becomes 1871 twips. The rounded widths are kept in `looks` for the cells to
// repeat.
OoxmlBackend::TableLooks OoxmlBackend::fillTableFrame(pugi::xml_node t, const TableBlock& table)
{
    TableLooks looks;
    double total = 0;
    for (double width : table.widths)
        total += width;
    // Spanning the text width: shares of it, in fiftieths of a per cent; the grid is
    // then the same shares of a nominal A4 text width, which Word rescales.
    const double scale = table.spanTextWidth ? 9354.0 / (total * 20) : 1.0;
    pugi::xml_node tblPr = t.append_child("w:tblPr");
    pugi::xml_node tblW = tblPr.append_child("w:tblW");
    tblW.append_attribute("w:w") = table.spanTextWidth ? 5000LL : std::llround(total * 20);
    tblW.append_attribute("w:type") = table.spanTextWidth ? "pct" : "dxa";
    // Fixed layout makes Word keep the given widths instead of fitting columns to their content.
    tblPr.append_child("w:tblLayout").append_attribute("w:type") = "fixed";
    // One look of lines for the whole table is said once, not in every cell.
    looks.uniformLines = table.headerRows == 0 || table.header.borders == table.body.borders;
    if (looks.uniformLines)
        appendLines(tblPr.append_child("w:tblBorders"), table.body.borders,
                    {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"});
    pugi::xml_node margins = tblPr.append_child("w:tblCellMar");
    for (const char* side : {"w:left", "w:right"}) {
        pugi::xml_node m = margins.append_child(side);
        m.append_attribute("w:w") = 57;
        m.append_attribute("w:type") = "dxa";
    }
    pugi::xml_node grid = t.append_child("w:tblGrid");
    for (double width : table.widths) {
        looks.twips.push_back(std::llround(width * 20 * scale));
        grid.append_child("w:gridCol").append_attribute("w:w") = looks.twips.back();
    }
    looks.headerRun = runProperties(table.header.text, table.header.font);
    looks.bodyRun = runProperties(table.body.text, table.body.font);
    return looks;
}

// `column` indexes looks.twips without a check, so a row must not have more cells than the table
// has widths. Borders are written here only when header and body differ; otherwise the table
// properties already hold them.
void OoxmlBackend::appendCellStart(pugi::xml_node row, const TableLooks& looks, size_t column, const CellLook& look)
{
    pugi::xml_node cell = row.append_child("w:tc");
    pugi::xml_node tcPr = cell.append_child("w:tcPr");
    pugi::xml_node w = tcPr.append_child("w:tcW");
    w.append_attribute("w:w") = looks.twips[column];
    w.append_attribute("w:type") = "dxa";
    if (!looks.uniformLines)
        appendLines(tcPr.append_child("w:tcBorders"), look.borders, {"w:top", "w:left", "w:bottom", "w:right"});
}

void OoxmlBackend::fillTable(pugi::xml_node t, const TableBlock& table)
{
    const TableLooks looks = fillTableFrame(t, table);
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const bool header = static_cast<int>(r) < table.headerRows;
        const CellLook& look = header ? table.header : table.body;
        pugi::xml_node row = t.append_child("w:tr");
        if (header)
            row.append_child("w:trPr").append_child("w:tblHeader");
        for (size_t c = 0; c < table.rows[r].size(); ++c) {
            appendCellStart(row, looks, c, look);
            // last_child() is the cell that appendCellStart() has just added.
            appendParagraphText(row.last_child(), table.rows[r][c], look.text, header ? looks.headerRun : looks.bodyRun);
        }
    }
}

// Looks up the table's look in the cache first. On a miss it builds the frame and one sample row
// for each look in a scratch document, prints them, and keeps only the text, so the scratch nodes
// can go when the method returns.
const OoxmlBackend::PrintedLook& OoxmlBackend::printedLook(const TableBlock& table)
{
    if (const PrintedLook* known = printedLooks_.find(table))
        return *known;
    PrintedLook made;
    pugi::xml_document scratch;
    pugi::xml_node t = scratch.append_child("w:tbl");
    const TableLooks looks = fillTableFrame(t, table);
    // Printed while the table holds just its properties and grid, as the rows come from
    // tableText().
    made.open = printedOpen(t);
    // Made by the same calls as fillTable()'s.
    auto rowLook = [&](const CellLook& look, pugi::xml_node run) {
        PrintedRow row;
        pugi::xml_node tr = scratch.append_child("w:tr");
        // Cells differ by column because each start contains that column's width; the paragraph
        // and run starts are the same across the row and are printed once.
        for (size_t c = 0; c < looks.twips.size(); ++c) {
            appendCellStart(tr, looks, c, look);
            row.cellStarts.push_back(printedOpen(tr.last_child()));
        }
        pugi::xml_node p = scratch.append_child("w:p");
        appendParagraphProperties(p, look.text);
        row.paragraphStart = printedOpen(p);
        row.runStart = "<w:r>";
        // A look without run properties has a null node here, and its runs start with a bare w:r.
        if (run)
            appendPrinted(row.runStart, run);
        return row;
    };
    made.header = rowLook(table.header, looks.headerRun);
    made.body = rowLook(table.body, looks.bodyRun);
    return printedLooks_.keep(table, std::move(made));
}

// Writes the table as text from the printed starts, without making nodes for its cells. As in
// fillTable(), a row may have no more cells than there are widths, since cellStarts is indexed by
// column.
std::string OoxmlBackend::tableText(const TableBlock& table)
{
    const PrintedLook& printed = printedLook(table);
    std::string text = printed.open;
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const bool inHeader = static_cast<int>(r) < table.headerRows;
        const PrintedRow& look = inHeader ? printed.header : printed.body;
        text += inHeader ? "<w:tr><w:trPr><w:tblHeader/></w:trPr>" : "<w:tr>";
        for (size_t c = 0; c < table.rows[r].size(); ++c) {
            const QString& value = table.rows[r][c];
            text += look.cellStarts[c];
            text += look.paragraphStart;
            // An empty value gets no run, but its paragraph is still opened above and closed
            // below, as a cell needs one.
            if (!value.isEmpty()) {
                text += look.runStart;
                appendRunText(text, value);
                text += "</w:r>";
            }
            text += "</w:p></w:tc>";
        }
        text += "</w:tr>";
    }
    return text + "</w:tbl>";
}

void OoxmlBackend::appendGrid(pugi::xml_node root, const PlacedTable& table)
{
    pugi::xml_node body = root.child("w:body");
    if (!body)
        return;
    // Word joins a table to one that stands right before it.
    const pugi::xml_node last = body.last_child();
    // Finds the element the new table will follow: the last one placed after the anchor if there
    // is one, otherwise the last block before the closing section properties.
    const pugi::xml_node previous =
        after_ ? after_ : std::string_view(last.name()) == "w:sectPr" ? last.previous_sibling() : last;
    // An empty paragraph of 1 point keeps the two tables apart while taking hardly any height.
    if (std::string_view(previous.name()) == "w:tbl") {
        TextFormat smallest;
        smallest.pointSize = 1;
        appendTextParagraph(root, QString(), smallest);
    }
    pugi::xml_node t = appendToBody(root, "w:tbl");
    const bool shares = table.units == GridTable::Units::Shares;
    // The columns must not add up to zero when they are shares, because the total divides the
    // nominal width.
    double total = 0;
    for (double width : table.columns)
        total += width;
    // Shares: of a nominal A4 text width in twips, which Word rescales with the table.
    const double twipsPerUnit = shares ? 9354.0 / total : 20.0;
    pugi::xml_node tblPr = t.append_child("w:tblPr");
    pugi::xml_node tblW = tblPr.append_child("w:tblW");
    tblW.append_attribute("w:w") = shares ? 5000LL : std::llround(total * 20);
    tblW.append_attribute("w:type") = shares ? "pct" : "dxa";
    tblPr.append_child("w:tblLayout").append_attribute("w:type") = "fixed";
    // Lines are switched off for the table as a whole, so the ones that show come from the cells'
    // own borders below.
    appendLines(tblPr.append_child("w:tblBorders"), false,
                {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"});
    pugi::xml_node margins = tblPr.append_child("w:tblCellMar");
    for (const char* side : {"w:left", "w:right"}) {
        pugi::xml_node m = margins.append_child(side);
        m.append_attribute("w:w") = 57;
        m.append_attribute("w:type") = "dxa";
    }
    pugi::xml_node grid = t.append_child("w:tblGrid");
    std::vector<long long> twips;
    // Shares of 1, 2 and 1 are worth 2338.5 twips a unit and give 2339, 4677 and 2339; widths that
    // are not shares are points and are multiplied by 20.
    for (double width : table.columns) {
        twips.push_back(std::llround(width * twipsPerUnit));
        grid.append_child("w:gridCol").append_attribute("w:w") = twips.back();
    }
    // The cells above each place, for the cells a tall cell covers to copy its look.
    std::map<int, const GridCell*> tallAbove;
    for (size_t r = 0; r < table.rows.size(); ++r) {
        pugi::xml_node row = t.append_child("w:tr");
        // A heading row is marked to repeat on later pages when it is the first row or the row
        // above is a heading too; one right below an ordinary row is not marked.
        if (table.heading[r] && (r == 0 || table.heading[r - 1]))
            row.append_child("w:trPr").append_child("w:tblHeader");
        for (const PlacedCell& placed : table.rows[r]) {
            long long width = 0;
            // A cell's width is the sum of the grid columns it covers, so the span has to stay
            // within the grid.
            for (int k = 0; k < placed.columnSpan; ++k)
                width += twips[static_cast<size_t>(placed.firstColumn + k)];
            // A place without a cell of its own is covered by a tall cell from above and borrows
            // that cell's look. The lookup is by first column and gives null when nothing tall was
            // seen there, hence the check on `look` below.
            const GridCell* look = placed.cell ? placed.cell : tallAbove[placed.firstColumn];
            pugi::xml_node cell = row.append_child("w:tc");
            pugi::xml_node tcPr = cell.append_child("w:tcPr");
            pugi::xml_node w = tcPr.append_child("w:tcW");
            w.append_attribute("w:w") = width;
            w.append_attribute("w:type") = "dxa";
            if (placed.columnSpan > 1)
                tcPr.append_child("w:gridSpan").append_attribute("w:val") = placed.columnSpan;
            // Word has no row count for a tall cell. The top part says "restart" and each part
            // below carries a bare w:vMerge: a cell three rows high gives one restart and two
            // continuations.
            if (placed.cell && placed.rowSpan > 1) {
                tcPr.append_child("w:vMerge").append_attribute("w:val") = "restart";
                tallAbove[placed.firstColumn] = placed.cell;
            } else if (!placed.cell) {
                tcPr.append_child("w:vMerge");
            }
            if (look) {
                pugi::xml_node lines = tcPr.append_child("w:tcBorders");
                const Lines& l = look->lines;
                appendLines(lines, l.top, {"w:top"});
                appendLines(lines, l.left, {"w:left"});
                appendLines(lines, l.bottom, {"w:bottom"});
                appendLines(lines, l.right, {"w:right"});
                if (look->vertical)
                    tcPr.append_child("w:vAlign").append_attribute("w:val") =
                        *look->vertical == VerticalAlign::Centre   ? "center"
                        : *look->vertical == VerticalAlign::Bottom ? "bottom"
                                                                   : "top";
            }
            // Covered places keep the default format and get an empty paragraph, which the cell
            // needs even though its text belongs to the part above.
            TextFormat format;
            if (placed.cell) {
                format.bold = placed.cell->weight == Weight::Bold;
                format.pointSize = placed.cell->pointSize;
                format.align = placed.cell->align;
            }
            pugi::xml_node p = cell.append_child("w:p");
            appendParagraphProperties(p, format);
            if (placed.cell && !placed.cell->text.isEmpty())
                appendRuns(p, {}, placed.cell->text, gridRunProperties(*placed.cell));
        }
    }
}

// Writes one element per side, in the order given, into either table or cell borders. A hidden
// line is written as "nil" rather than left out, so it says outright that there is no line instead
// of leaving the side to inherited borders.
void OoxmlBackend::appendLines(pugi::xml_node lines, bool shown, std::initializer_list<const char*> sides)
{
    for (const char* side : sides) {
        pugi::xml_node b = lines.append_child(side);
        b.append_attribute("w:val") = shown ? "single" : "nil";
        if (shown) {
            b.append_attribute("w:sz") = 4;
            b.append_attribute("w:space") = 0;
            b.append_attribute("w:color") = "000000";
        }
    }
}

}  // namespace documents::engine

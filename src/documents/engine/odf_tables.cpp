/*
 * Reads and edits tables already in the text, and generates new ones. The edits find their targets
 * through rows() and cells() and change the nodes in place, adding new styles where a look
 * changes. A generated table is either built as nodes, by fillTable() after placeTable() or by
 * appendGrid(), or printed as a string by tableText(). fillTable() and tableText() share
 * fillTableFrame() and must yield the same markup for the same block. The three generating methods
 * draw table names from one counter, so their numbers do not repeat.
 */
#include "documents/engine/odf_backend.h"

#include <algorithm>

namespace documents::engine {

namespace {

std::string tableName(int number)
{
    return "EngTable" + std::to_string(number);
}

// The start of a table's printed opening, up to its name.
std::string tableNameOpening(int number)
{
    return "<table:table table:name=\"" + tableName(number) + "\"";
}

}  // namespace

// Rows come in document order, whether they stand directly in the table or in one of the two row
// groups. The search goes no deeper, so rows of a table nested in a cell are not counted as rows
// of this one.
std::vector<pugi::xml_node> OdfBackend::rows(pugi::xml_node table) const
{
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node child : table.children()) {
        const std::string_view name = child.name();
        if (name == "table:table-row")
            found.push_back(child);
        else if (name == "table:table-header-rows" || name == "table:table-rows")
            for (pugi::xml_node row : child.children("table:table-row"))
                found.push_back(row);
    }
    return found;
}

// Covered cells have another element name and are left out, so a position in this list is not a
// column number once a row has merged cells.
std::vector<pugi::xml_node> OdfBackend::cells(pugi::xml_node row) const
{
    return childrenNamed(row, "table:table-cell");
}

void OdfBackend::setCellText(pugi::xml_node cell, const QString& text, const TextFormat& format)
{
    // The style of the first paragraph is read before the content goes, because it is the look the
    // new text takes on.
    QString style = qs(cell.child("text:p").attribute("text:style-name").value());
    for (pugi::xml_node p = cell.first_child(); p;) {
        // The next sibling is fetched first, since a removed node no longer leads to it.
        const pugi::xml_node next = p.next_sibling();
        cell.remove_child(p);
        p = next;
    }
    // An empty format keeps the old style name as it is; any setting makes a new style, so other
    // cells with the old one do not change.
    if (format.bold || format.pointSize > 0 || format.align)
        style = formattedStyle(style, format);
    pugi::xml_node p = cell.append_child("text:p");
    if (!style.isEmpty())
        p.append_attribute("text:style-name") = utf8(style).c_str();
    appendOdfText(p, text);
    cell.remove_attribute("office:value-type");
    cell.append_attribute("office:value-type") = "string";
}

QString OdfBackend::cellText(pugi::xml_node cell) const
{
    QString out;
    readOdfText(cell, out);
    return out;
}

// Needs a table with at least one row, as the last one is taken without a test. The copy goes
// beside it under the same parent, so it stays in the same row group, and it keeps the cell styles
// and each cell's first paragraph style while the text is emptied.
pugi::xml_node OdfBackend::appendRow(pugi::xml_node table)
{
    const auto all = rows(table);
    const pugi::xml_node last = all.back();
    pugi::xml_node copy = last.parent().insert_copy_after(last, last);
    for (pugi::xml_node cell : cells(copy))
        setCellText(cell, QString(), {});
    return copy;
}

// The positions count from 1 over the cells that cells() returns, and the caller must keep 1 <=
// first <= last <= their number, as nothing is checked here.
bool OdfBackend::mergeCells(pugi::xml_node row, int first, int last)
{
    const auto all = cells(row);
    pugi::xml_node start = all[static_cast<size_t>(first - 1)];
    int spanned = 0;
    // Cells merged earlier count with their full span: joining one that spans 2 columns with a
    // plain one gives 3. The sum has to be taken before the start cell's own span is removed
    // below.
    for (int c = first; c <= last; ++c)
        spanned += qMax(1, all[static_cast<size_t>(c - 1)].attribute("table:number-columns-spanned").as_int(1));
    start.remove_attribute("table:number-columns-spanned");
    start.append_attribute("table:number-columns-spanned") = spanned;
    for (int c = first + 1; c <= last; ++c) {
        pugi::xml_node covered = all[static_cast<size_t>(c - 1)];
        const int own = qMax(1, covered.attribute("table:number-columns-spanned").as_int(1));
        // The start takes over the text of the cells it swallows, as a word processor does.
        for (pugi::xml_node p : childrenNamed(covered, "text:p"))
            if (!cellText(p).isEmpty())
                start.append_copy(p);
        for (int k = 1; k < own; ++k)
            row.insert_child_after("table:covered-table-cell", covered);
        while (covered.first_child())
            covered.remove_child(covered.first_child());
        // The swallowed cell is renamed instead of removed, because ODF still expects an element
        // at each grid position that a span covers.
        covered.set_name("table:covered-table-cell");
        covered.remove_attribute("table:number-columns-spanned");
    }
    return true;
}

// The column counts from 1. One declaration can stand for several columns, so index holds how many
// columns the declarations before the current one cover. The result is false if the declarations
// end before the column is reached.
bool OdfBackend::setColumnWidth(pugi::xml_node table, int column, double centimetres)
{
    int index = 0;
    for (pugi::xml_node col : childrenNamed(table, "table:table-column")) {
        const int repeated = qMax(1, col.attribute("table:number-columns-repeated").as_int(1));
        if (column > index + repeated) {
            index += repeated;
            continue;
        }
        if (repeated > 1) {
            // Split the repeated declaration so that only this column changes.
            const int before = column - index - 1;
            const int after = repeated - before - 1;
            // The count goes before the copies are made, so that each copy gets a single count of
            // its own and the middle declaration is left standing for one column.
            col.remove_attribute("table:number-columns-repeated");
            if (before > 0)
                table.insert_copy_before(col, col).append_attribute("table:number-columns-repeated") = before;
            if (after > 0)
                table.insert_copy_after(col, col).append_attribute("table:number-columns-repeated") = after;
        }
        // The column is given a new style; changing the old one would also change the width of
        // other columns that use it.
        const std::string name = newStyleName("EngCol");
        appendFragment(automaticStyles(),
                       "<style:style style:name=\"" + name +
                           "\" style:family=\"table-column\"><style:table-column-properties style:column-width=\"" +
                           std::to_string(centimetres) + "cm\"/></style:style>");
        col.remove_attribute("table:style-name");
        col.append_attribute("table:style-name") = name.c_str();
        return true;
    }
    return false;
}

void OdfBackend::setBorders(pugi::xml_node table)
{
    for (pugi::xml_node row : rows(table))
        for (pugi::xml_node cell : row.children()) {
            // Covered cells are passed over, since the cell that spans them carries the border.
            if (std::string_view(cell.name()) != "table:table-cell")
                continue;
            // The new style takes the place of the cell's earlier one as a whole; nothing is
            // carried over from it.
            const std::string name = newStyleName("EngCell");
            appendFragment(automaticStyles(),
                           "<style:style style:name=\"" + name +
                               "\" style:family=\"table-cell\"><style:table-cell-properties fo:padding=\"0.05cm\" "
                               "fo:border=\"0.5pt solid #000000\"/></style:style>");
            cell.remove_attribute("table:style-name");
            cell.append_attribute("table:style-name") = name.c_str();
        }
}

// Gives a null node when the document has no office:text; otherwise the new table is still empty,
// to be filled by fillTable().
pugi::xml_node OdfBackend::placeTable(pugi::xml_node root)
{
    pugi::xml_node text = root.child("office:body").child("office:text");
    return text ? addToText(text, "table:table") : pugi::xml_node();
}

// Must run before any row is added, because ODF puts the columns ahead of the rows. The styles go
// into the backend's document even when the table node belongs to another one, which tableText()
// relies on. The looks are returned in the member order of TableLooks.
OdfBackend::TableLooks OdfBackend::fillTableFrame(pugi::xml_node t, const TableBlock& table)
{
    t.append_attribute("table:name") = tableName(++tables_).c_str();
    double total = 0;
    for (double width : table.widths)
        total += width;
    t.append_attribute("table:style-name") = tableStyle(total, table.spanTextWidth, table.body.text.keepWithNext).c_str();
    for (double width : table.widths)
        t.append_child("table:table-column").append_attribute("table:style-name") =
            columnStyle(width, table.spanTextWidth).c_str();
    return {cellStyle(table.header.borders), paragraphStyle(table.header.text, table.header.font),
            cellStyle(table.body.borders), paragraphStyle(table.body.text, table.body.font)};
}

void OdfBackend::fillTable(pugi::xml_node t, const TableBlock& table)
{
    const TableLooks looks = fillTableFrame(t, table);
    pugi::xml_node headerRows;
    // The group is created even if the block has no rows at all; tableText() writes an empty group
    // for the same case.
    if (table.headerRows > 0)
        headerRows = t.append_child("table:table-header-rows");
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const bool header = static_cast<int>(r) < table.headerRows;
        pugi::xml_node row = (header ? headerRows : t).append_child("table:table-row");
        for (const QString& value : table.rows[r]) {
            pugi::xml_node cell = row.append_child("table:table-cell");
            cell.append_attribute("table:style-name") = (header ? looks.headerCell : looks.bodyCell).c_str();
            cell.append_attribute("office:value-type") = "string";
            pugi::xml_node p = cell.append_child("text:p");
            p.append_attribute("text:style-name") = (header ? looks.headerText : looks.bodyText).c_str();
            appendOdfText(p, value);
        }
    }
}

namespace {

// A row of fillTable() as text: the cells with their styles and appendOdfText()'s markup.
void appendOdfRow(std::string& out, const std::vector<QString>& values, const std::string& cellStart,
                  const std::string& paragraphStart)
{
    out += "<table:table-row>";
    for (const QString& value : values) {
        out += cellStart;
        const QString text = xmlSafe(value);
        // Tested after xmlSafe(), so the decision rests on the text that would really be written.
        // An empty cell still gets its paragraph, closed in itself.
        if (text.isEmpty()) {
            out += paragraphStart;
            out += "/></table:table-cell>";
            continue;
        }
        out += paragraphStart;
        out += '>';
        // Ordinary characters are not copied one by one: flush() writes the stretch from here up
        // to a special character, after which this moves past the markup that replaced it.
        qsizetype pending = 0;  // where the text not yet written starts
        auto flush = [&](qsizetype end) {
            appendEscaped(out, QStringView(text).sliced(pending, end - pending));
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == u'\n') {
                flush(i);
                out += "<text:line-break/>";
                pending = i + 1;
            } else if (c == u'\t') {
                flush(i);
                out += "<text:tab/>";
                pending = i + 1;
            } else if (c == u' ' && (i == 0 || text.at(i - 1) == u' ' || text.at(i - 1) == u'\n')) {
                flush(i);
                qsizetype run = 1;
                while (i + run < text.size() && text.at(i + run) == u' ')
                    ++run;
                if (run > 1)
                    out += "<text:s text:c=\"" + std::to_string(run) + "\"/>";
                else
                    out += "<text:s/>";
                // Steps to the last blank of the run; the loop's own increment then goes on to the
                // character after it.
                i += run - 1;
                pending = i + 1;
            }
        }
        flush(text.size());
        out += "</text:p></table:table-cell>";
    }
    out += "</table:table-row>";
}

std::string attribute(const char* name, const std::string& value)
{
    std::string text = std::string(" ") + name + "=\"";
    appendEscaped(text, QString::fromStdString(value), true);
    return text + '"';
}

}  // namespace

// Prints what fillTable() would build, without making nodes for the rows. The first table of a
// look has its frame built and printed once; later ones reuse that text with a new name in front.
// A change to the markup in fillTable() has to be made here and in appendOdfRow() as well.
std::string OdfBackend::tableText(const TableBlock& table)
{
    const PrintedLook* printed = printedLooks_.find(table);
    std::string text;
    PrintedLook made;
    if (printed) {
        // The look's styles exist already; only the table's own name is new.
        text = tableNameOpening(++tables_) + printed->afterName;
    } else {
        // The table is built in a throwaway document just to be printed, while its styles land in
        // the real one, where the names in the text have to lead.
        pugi::xml_document scratch;
        pugi::xml_node t = scratch.append_child("table:table");
        const TableLooks looks = fillTableFrame(t, table);
        text = printedOpen(t);
        made.headerCell =
            "<table:table-cell" + attribute("table:style-name", looks.headerCell) + " office:value-type=\"string\">";
        made.bodyCell =
            "<table:table-cell" + attribute("table:style-name", looks.bodyCell) + " office:value-type=\"string\">";
        // The tag is left open on purpose: appendOdfRow() ends it with "/>" for an empty cell and
        // with ">" before text.
        made.headerText = "<text:p" + attribute("text:style-name", looks.headerText);
        made.bodyText = "<text:p" + attribute("text:style-name", looks.bodyText);
        // fillTableFrame() has already advanced the counter, so this is the name just given.
        // Cutting the text after it leaves the part that is the same for each table of the look.
        // The min() keeps substr() from throwing should the text be shorter.
        const std::string opening = tableNameOpening(tables_);
        made.afterName = text.substr(std::min(opening.size(), text.size()));
        if (text.starts_with(opening))
            printed = &printedLooks_.keep(table, std::move(made));
        else
            printed = &made;  // never so; printed afresh for each table then
    }
    const std::string& headerCell = printed->headerCell;
    const std::string& bodyCell = printed->bodyCell;
    const std::string& headerText = printed->headerText;
    const std::string& bodyText = printed->bodyText;
    // Brought into the range of the rows there are: a negative count gives 0, and 3 header rows
    // asked of a table with 2 give 2, so the indexing below stays within bounds.
    const size_t headerRows = std::min(table.rows.size(), static_cast<size_t>(std::max(table.headerRows, 0)));
    if (table.headerRows > 0 && headerRows == 0)
        text += "<table:table-header-rows/>";
    if (headerRows > 0) {
        text += "<table:table-header-rows>";
        for (size_t r = 0; r < headerRows; ++r)
            appendOdfRow(text, table.rows[r], headerCell, headerText);
        text += "</table:table-header-rows>";
    }
    for (size_t r = headerRows; r < table.rows.size(); ++r)
        appendOdfRow(text, table.rows[r], bodyCell, bodyText);
    return text + "</table:table>";
}

// Turns a grid whose cells are already placed into a table. A document without office:text is left
// unchanged.
void OdfBackend::appendGrid(pugi::xml_node root, const PlacedTable& table)
{
    pugi::xml_node text = root.child("office:body").child("office:text");
    if (!text)
        return;
    const bool shares = table.units == GridTable::Units::Shares;
    double total = 0;
    for (double width : table.columns)
        total += width;
    pugi::xml_node t = addToText(text, "table:table");
    t.append_attribute("table:name") = tableName(++tables_).c_str();
    // Shares fill the width between the margins; the nominal width only carries them.
    t.append_attribute("table:style-name") = tableStyle(shares ? 481.9 : total, shares).c_str();
    // With shares, columns of 1, 1 and 2 total 4 and become 2500, 2500 and 5000; otherwise the
    // widths pass through as points.
    for (double width : table.columns)
        t.append_child("table:table-column").append_attribute("table:style-name") =
            // Relative widths are read as 16-bit numbers: shares of 10,000 in all.
            columnStyle(shares ? width * 10000 / total : width, shares).c_str();
    pugi::xml_node headerRows;
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const bool heading = table.heading[r] && (r == 0 || table.heading[r - 1]);
        if (heading && !headerRows)
            headerRows = t.append_child("table:table-header-rows");
        pugi::xml_node row = (heading ? headerRows : t).append_child("table:table-row");
        int column = 0;
        for (const PlacedCell& placed : table.rows[r]) {
            // Grid columns count from 0. Positions before the cell's first column are filled with
            // covered cells, so a row whose first cell starts at column 2 gets two of them and the
            // cell lands where it belongs.
            for (; column < placed.firstColumn; ++column)
                row.append_child("table:covered-table-cell");
            // An entry without a cell stands for positions that hold no content of their own; it
            // still takes up its columns.
            if (!placed.cell) {
                for (int k = 0; k < placed.columnSpan; ++k)
                    row.append_child("table:covered-table-cell");
                column += placed.columnSpan;
                continue;
            }
            const GridCell& c = *placed.cell;
            pugi::xml_node cell = row.append_child("table:table-cell");
            cell.append_attribute("table:style-name") = gridCellStyle(c).c_str();
            if (placed.columnSpan > 1)
                cell.append_attribute("table:number-columns-spanned") = placed.columnSpan;
            if (placed.rowSpan > 1)
                cell.append_attribute("table:number-rows-spanned") = placed.rowSpan;
            cell.append_attribute("office:value-type") = "string";
            TextFormat format;
            format.bold = c.weight == Weight::Bold;
            format.pointSize = c.pointSize;
            format.align = c.align;
            pugi::xml_node p = cell.append_child("text:p");
            // TextFormat has no thin weight, so it is passed beside the format, as are the font
            // and colour. Cells that look alike end up with the same shared style.
            p.append_attribute("text:style-name") =
                paragraphStyle(format, c.font, c.weight == Weight::Thin, c.colour).c_str();
            appendOdfText(p, c.text);
            // A cell spanning 3 columns is followed by 2 covered ones, and column moves on by 3,
            // so the next cell's position is measured from the right place.
            for (int k = 1; k < placed.columnSpan; ++k)
                row.append_child("table:covered-table-cell");
            column += placed.columnSpan;
        }
    }
}

}  // namespace documents::engine

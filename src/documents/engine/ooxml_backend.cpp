#include "documents/engine/backend.h"
#include "documents/engine/xml_part.h"

#include <QColor>

#include <cmath>
#include <map>

namespace documents::engine {

namespace {

const char* const fieldName = "ТекстовоеПоле";

// Runs of `text` in the look of `runProperties`: a newline is a line break, a tab a tab.
void appendRuns(pugi::xml_node parent, pugi::xml_node before, const QString& text, pugi::xml_node runProperties)
{
    pugi::xml_node run = before ? parent.insert_child_before("w:r", before) : parent.append_child("w:r");
    if (runProperties)
        run.append_copy(runProperties);
    QString pending;
    auto flush = [&] {
        if (pending.isEmpty())
            return;
        pugi::xml_node t = run.append_child("w:t");
        t.append_attribute("xml:space") = "preserve";
        t.append_child(pugi::node_pcdata).set_value(utf8(pending).c_str());
        pending.clear();
    };
    for (const QChar c : xmlSafe(text)) {
        if (c == u'\n') {
            flush();
            run.append_child("w:br");
        } else if (c == u'\t') {
            flush();
            run.append_child("w:tab");
        } else {
            pending.append(c);
        }
    }
    flush();
}

void readRuns(pugi::xml_node node, QString& out)
{
    for (pugi::xml_node child : node.children()) {
        const std::string_view name = child.name();
        if (name == "w:t")
            out += qs(child.child_value());
        else if (name == "w:br")
            out += u'\n';
        else if (name == "w:tab")
            out += u'\t';
        else if (name == "w:p") {
            if (!out.isEmpty())
                out += u'\n';
            readRuns(child, out);
        } else if (name != "w:instrText")
            readRuns(child, out);
    }
}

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
    if (!value.empty())
        p.append_attribute("w:val") = value.c_str();
}

class OoxmlBackend final : public Backend {
public:
    explicit OoxmlBackend(pugi::xml_document& document) : document_(document) {}

    QString mainPart() const override { return QStringLiteral("word/document.xml"); }

    // The field is found by its start mark; its result is the runs between the separator
    // and the end mark.
    pugi::xml_node findField(pugi::xml_node root, int number) const override
    {
        const std::string name = fieldName + std::to_string(number);
        for (pugi::xml_node mark : descendants(root, "w:fldChar"))
            if (std::string_view(mark.attribute("w:fldCharType").value()) == "begin" &&
                mark.child("w:ffData").child("w:name").attribute("w:val").value() == name)
                return mark.parent();
        return {};
    }
    std::vector<std::pair<int, pugi::xml_node>> allFields(pugi::xml_node root) const override
    {
        std::vector<std::pair<int, pugi::xml_node>> found;
        const std::string_view prefix = fieldName;
        for (pugi::xml_node mark : descendants(root, "w:fldChar")) {
            if (std::string_view(mark.attribute("w:fldCharType").value()) != "begin")
                continue;
            const std::string_view name = mark.child("w:ffData").child("w:name").attribute("w:val").value();
            if (name.substr(0, prefix.size()) != prefix)
                continue;
            bool ok = false;
            const int number = QString::fromUtf8(name.substr(prefix.size()).data(),
                                                 static_cast<qsizetype>(name.size() - prefix.size()))
                                   .toInt(&ok);
            if (ok && number > 0)
                found.emplace_back(number, mark.parent());
        }
        return found;
    }
    void setFieldText(pugi::xml_node beginRun, const QString& text) override
    {
        pugi::xml_node separator;
        pugi::xml_node end;
        for (pugi::xml_node run = beginRun.next_sibling(); run; run = run.next_sibling()) {
            const std::string_view type = run.child("w:fldChar").attribute("w:fldCharType").value();
            if (type == "separate" && !separator)
                separator = run;
            if (type == "end") {
                end = run;
                break;
            }
        }
        if (!end)
            return;
        pugi::xml_node parent = beginRun.parent();
        if (!separator) {
            separator = parent.insert_child_before("w:r", end);
            separator.append_child("w:fldChar").append_attribute("w:fldCharType") = "separate";
        }
        for (pugi::xml_node run = separator.next_sibling(); run && run != end;) {
            const pugi::xml_node next = run.next_sibling();
            parent.remove_child(run);
            run = next;
        }
        appendRuns(parent, end, text, beginRun.child("w:rPr"));
    }
    QString fieldText(pugi::xml_node beginRun) const override
    {
        QString out;
        bool inResult = false;
        for (pugi::xml_node run = beginRun.next_sibling(); run; run = run.next_sibling()) {
            const std::string_view type = run.child("w:fldChar").attribute("w:fldCharType").value();
            if (type == "end")
                break;
            if (type == "separate")
                inResult = true;
            else if (inResult)
                readRuns(run, out);
        }
        return out;
    }

    std::vector<pugi::xml_node> tables(pugi::xml_node root) const override { return descendants(root, "w:tbl"); }
    std::vector<pugi::xml_node> rows(pugi::xml_node table) const override { return childrenNamed(table, "w:tr"); }
    std::vector<pugi::xml_node> cells(pugi::xml_node row) const override { return childrenNamed(row, "w:tc"); }

    void setCellText(pugi::xml_node cell, const QString& text, const TextFormat& format) override
    {
        const pugi::xml_node firstParagraph = cell.child("w:p");
        pugi::xml_document keep;
        pugi::xml_node paragraphProperties = keep.append_copy(firstParagraph.child("w:pPr"));
        pugi::xml_node runProperties;
        for (pugi::xml_node run : firstParagraph.children("w:r"))
            if (run.child("w:rPr")) {
                runProperties = keep.append_copy(run.child("w:rPr"));
                break;
            }
        if (!runProperties && paragraphProperties.child("w:rPr"))
            runProperties = keep.append_copy(paragraphProperties.child("w:rPr"));
        for (pugi::xml_node child = cell.first_child(); child;) {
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
            if (format.bold)
                setProperty(runProperties, "w:b", "");
            if (format.pointSize > 0) {
                const std::string halfPoints = std::to_string(std::lround(format.pointSize * 2));
                setProperty(runProperties, "w:sz", halfPoints);
                setProperty(runProperties, "w:szCs", halfPoints);
            }
        }
        if (!text.isEmpty())
            appendRuns(p, {}, text, runProperties);
    }
    QString cellText(pugi::xml_node cell) const override
    {
        QString out;
        readRuns(cell, out);
        return out;
    }

    pugi::xml_node appendRow(pugi::xml_node table) override
    {
        const pugi::xml_node last = rows(table).back();
        pugi::xml_node copy = table.insert_copy_after(last, last);
        for (pugi::xml_node cell : cells(copy))
            setCellText(cell, QString(), {});
        return copy;
    }

    bool mergeCells(pugi::xml_node row, int first, int last) override
    {
        const auto all = cells(row);
        pugi::xml_node start = all[static_cast<size_t>(first - 1)];
        int spanned = 0;
        long long width = 0;
        for (int c = first; c <= last; ++c) {
            pugi::xml_node tcPr = all[static_cast<size_t>(c - 1)].child("w:tcPr");
            spanned += qMax(1, tcPr.child("w:gridSpan").attribute("w:val").as_int(1));
            width += tcPr.child("w:tcW").attribute("w:w").as_llong(0);
        }
        pugi::xml_node tcPr = ensureFirstChild(start, "w:tcPr");
        setProperty(tcPr, "w:gridSpan", std::to_string(spanned));
        if (pugi::xml_node w = tcPr.child("w:tcW"); w && width > 0)
            w.attribute("w:w").set_value(width);
        for (int c = first + 1; c <= last; ++c) {
            pugi::xml_node gone = all[static_cast<size_t>(c - 1)];
            for (pugi::xml_node p : childrenNamed(gone, "w:p"))
                if (!cellText(p).isEmpty())
                    start.append_copy(p);
            row.remove_child(gone);
        }
        return true;
    }

    bool setColumnWidth(pugi::xml_node table, int column, double centimetres) override
    {
        const auto grid = childrenNamed(table.child("w:tblGrid"), "w:gridCol");
        if (column > static_cast<int>(grid.size()))
            return false;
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
            pugi::xml_node w = tcPr.prepend_child("w:tcW");
            w.append_attribute("w:w") = twips;
            w.append_attribute("w:type") = "dxa";
        }
        return true;
    }

    void setBorders(pugi::xml_node table) override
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

    bool addPicture(Package& package, pugi::xml_node root, const QByteArray& image, const QString& suffix,
                    double widthCm, double heightCm, PicturePlace place) override
    {
        pugi::xml_node body = root.child("w:body");
        if (!body)
            return false;
        ++pictures_;
        const QString part = QStringLiteral("media/image%1.%2").arg(pictures_).arg(suffix);
        package.setPart(QStringLiteral("word/") + part, image);
        const std::string id = "rIdEngPicture" + std::to_string(pictures_);
        pictureParts_.push_back({id, part, suffix});
        const std::string cx = std::to_string(std::llround(widthCm * 360000));
        const std::string cy = std::to_string(std::llround(heightCm * 360000));
        const std::string number = std::to_string(1000 + pictures_);
        const bool inCell = place != PicturePlace::StartOfText;
        const std::string paragraph = inCell ? "<w:p><w:r><w:drawing>"
                                                                   : "<w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr><w:r><w:drawing>";
        const std::string xml =
            paragraph +
            "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" + cx + "\" cy=\"" + cy +
            "\"/><wp:docPr id=\"" + number + "\" name=\"Picture " + number +
            "\"/><a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
            "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
            "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
            "<pic:nvPicPr><pic:cNvPr id=\"" + number + "\" name=\"image" + number +
            "\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"" + id +
            "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
            "<a:ext cx=\"" + cx + "\" cy=\"" + cy + "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"
            "</pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
        if (!inCell)
            return static_cast<bool>(appendFragment(body, xml, body.first_child()));
        // In Word a picture after the text stands in a cell of its own, as the photo does;
        // the paragraph after it keeps the next one's table apart.
        // The photo's own cell: as wide as the picture and its cell margins.
        pugi::xml_node table = appendToBody(root, "w:tbl");
        if (!table)
            return false;
        const std::string twips = std::to_string(std::llround(widthCm / 2.54 * 1440) + 2 * 57);
        std::string lines;
        for (const char* side : {"top", "left", "bottom", "right"})
            lines += std::string("<w:") + side + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>";
        appendFragment(table, "<w:tblPr><w:tblW w:w=\"" + twips + "\" w:type=\"dxa\"/><w:tblBorders>" + lines +
                                  "</w:tblBorders><w:tblLayout w:type=\"fixed\"/></w:tblPr>");
        appendFragment(table, "<w:tblGrid><w:gridCol w:w=\"" + twips + "\"/></w:tblGrid>");
        const bool placed = static_cast<bool>(
            appendFragment(table, "<w:tr><w:tc><w:tcPr><w:tcW w:w=\"" + twips + "\" w:type=\"dxa\"/></w:tcPr>" + xml +
                                      "</w:tc></w:tr>"));
        if (placed && place == PicturePlace::EndOfText)
            appendToBody(root, "w:p");
        return placed;
    }

    void appendBody(pugi::xml_node root, pugi::xml_node otherRoot) override
    {
        pugi::xml_node body = root.child("w:body");
        const pugi::xml_node otherBody = otherRoot.child("w:body");
        if (!body || !otherBody)
            return;
        const pugi::xml_node section = body.child("w:sectPr");
        appendFragment(body, "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>", section);
        for (pugi::xml_node child : otherBody.children())
            if (std::string_view(child.name()) != "w:sectPr")
                section ? body.insert_copy_before(child, section) : body.append_copy(child);
    }

    pugi::xml_node placeTable(pugi::xml_node root) override { return appendToBody(root, "w:tbl"); }

    void fillTable(pugi::xml_node t, const TableBlock& table) override
    {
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
        tblPr.append_child("w:tblLayout").append_attribute("w:type") = "fixed";
        // One look of lines for the whole table is said once, not in every cell.
        const bool uniformLines = table.headerRows == 0 || table.header.borders == table.body.borders;
        if (uniformLines)
            appendLines(tblPr.append_child("w:tblBorders"), table.body.borders,
                        {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"});
        pugi::xml_node margins = tblPr.append_child("w:tblCellMar");
        for (const char* side : {"w:left", "w:right"}) {
            pugi::xml_node m = margins.append_child(side);
            m.append_attribute("w:w") = 57;
            m.append_attribute("w:type") = "dxa";
        }
        pugi::xml_node grid = t.append_child("w:tblGrid");
        std::vector<long long> twips;
        for (double width : table.widths) {
            twips.push_back(std::llround(width * 20 * scale));
            grid.append_child("w:gridCol").append_attribute("w:w") = twips.back();
        }
        const pugi::xml_node headerRun = runProperties(table.header.text, table.header.font);
        const pugi::xml_node bodyRun = runProperties(table.body.text, table.body.font);
        for (size_t r = 0; r < table.rows.size(); ++r) {
            const bool header = static_cast<int>(r) < table.headerRows;
            const CellLook& look = header ? table.header : table.body;
            pugi::xml_node row = t.append_child("w:tr");
            if (header)
                row.append_child("w:trPr").append_child("w:tblHeader");
            for (size_t c = 0; c < table.rows[r].size(); ++c) {
                pugi::xml_node cell = row.append_child("w:tc");
                pugi::xml_node tcPr = cell.append_child("w:tcPr");
                pugi::xml_node w = tcPr.append_child("w:tcW");
                w.append_attribute("w:w") = twips[c];
                w.append_attribute("w:type") = "dxa";
                if (!uniformLines)
                    appendLines(tcPr.append_child("w:tcBorders"), look.borders, {"w:top", "w:left", "w:bottom", "w:right"});
                appendParagraphText(cell, table.rows[r][c], look.text, header ? headerRun : bodyRun);
            }
        }
    }

    void appendParagraph(pugi::xml_node root, const TextFormat& format) override
    {
        if (pugi::xml_node p = appendToBody(root, "w:p"))
            appendParagraphProperties(p, format);
    }

    void appendTextParagraph(pugi::xml_node root, const QString& text, const TextFormat& format) override
    {
        pugi::xml_node p = appendToBody(root, "w:p");
        if (!p)
            return;
        appendParagraphProperties(p, format);
        if (!text.isEmpty())
            appendRuns(p, {}, text, runProperties(format, {}));
    }

    void appendGrid(pugi::xml_node root, const PlacedTable& table) override
    {
        pugi::xml_node body = root.child("w:body");
        if (!body)
            return;
        // Word joins a table to one that stands right before it.
        const pugi::xml_node last = body.last_child();
        const pugi::xml_node previous =
            after_ ? after_ : std::string_view(last.name()) == "w:sectPr" ? last.previous_sibling() : last;
        if (std::string_view(previous.name()) == "w:tbl") {
            TextFormat smallest;
            smallest.pointSize = 1;
            appendTextParagraph(root, QString(), smallest);
        }
        pugi::xml_node t = appendToBody(root, "w:tbl");
        const bool shares = table.units == GridTable::Units::Shares;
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
        for (double width : table.columns) {
            twips.push_back(std::llround(width * twipsPerUnit));
            grid.append_child("w:gridCol").append_attribute("w:w") = twips.back();
        }
        // The cells above each place, for the cells a tall cell covers to copy its look.
        std::map<int, const GridCell*> tallAbove;
        for (size_t r = 0; r < table.rows.size(); ++r) {
            pugi::xml_node row = t.append_child("w:tr");
            if (table.heading[r] && (r == 0 || table.heading[r - 1]))
                row.append_child("w:trPr").append_child("w:tblHeader");
            for (const PlacedCell& placed : table.rows[r]) {
                long long width = 0;
                for (int k = 0; k < placed.columnSpan; ++k)
                    width += twips[static_cast<size_t>(placed.firstColumn + k)];
                const GridCell* look = placed.cell ? placed.cell : tallAbove[placed.firstColumn];
                pugi::xml_node cell = row.append_child("w:tc");
                pugi::xml_node tcPr = cell.append_child("w:tcPr");
                pugi::xml_node w = tcPr.append_child("w:tcW");
                w.append_attribute("w:w") = width;
                w.append_attribute("w:type") = "dxa";
                if (placed.columnSpan > 1)
                    tcPr.append_child("w:gridSpan").append_attribute("w:val") = placed.columnSpan;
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

    bool setAnchor(pugi::xml_node root, const QString& bookmark) override
    {
        after_ = {};
        if (bookmark.isEmpty())
            return true;
        pugi::xml_node body = root.child("w:body");
        for (pugi::xml_node mark : descendants(body, "w:bookmarkStart"))
            if (qs(mark.attribute("w:name").value()) == bookmark) {
                pugi::xml_node node = mark;
                while (node.parent() && node.parent() != body)
                    node = node.parent();
                after_ = node;
                return static_cast<bool>(after_);
            }
        return false;
    }

    void appendPageBreak(pugi::xml_node root) override
    {
        if (pugi::xml_node p = appendToBody(root, "w:p")) {
            TextFormat smallest;
            smallest.pointSize = 1;
            appendParagraphProperties(p, smallest);
            p.append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
        }
    }

    bool setPageMargins(pugi::xml_node root, double topMm, double rightMm, double bottomMm, double leftMm) override
    {
        pugi::xml_node body = root.child("w:body");
        if (!body)
            return false;
        pugi::xml_node section = body.child("w:sectPr");
        if (!section)
            section = body.append_child("w:sectPr");
        pugi::xml_node margins = section.child("w:pgMar");
        if (!margins)
            margins = section.append_child("w:pgMar");
        auto twips = [](double mm) { return std::llround(mm * 1440 / 25.4); };
        const std::pair<const char*, double> sides[] = {
            {"w:top", topMm}, {"w:right", rightMm}, {"w:bottom", bottomMm}, {"w:left", leftMm}};
        for (const auto& [name, value] : sides) {
            margins.remove_attribute(name);
            margins.append_attribute(name) = twips(value);
        }
        for (const char* name : {"w:header", "w:footer", "w:gutter"})
            if (!margins.attribute(name))
                margins.append_attribute(name) = 0;
        return true;
    }

    void finish(Package& package) override
    {
        if (pictureParts_.empty())
            return;
        const QString relsName = QStringLiteral("word/_rels/document.xml.rels");
        pugi::xml_document rels;
        if (!parsePart(rels, package.part(relsName)))
            rels.append_child("Relationships").append_attribute("xmlns") =
                "http://schemas.openxmlformats.org/package/2006/relationships";
        pugi::xml_document types;
        if (!parsePart(types, package.part(QStringLiteral("[Content_Types].xml"))))
            return;
        for (const auto& picture : pictureParts_) {
            pugi::xml_node r = rels.document_element().append_child("Relationship");
            r.append_attribute("Id") = picture.id.c_str();
            r.append_attribute("Type") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
            r.append_attribute("Target") = utf8(picture.part).c_str();
            const std::string ext = utf8(picture.suffix);
            bool known = false;
            for (pugi::xml_node d : types.document_element().children("Default"))
                known = known || ext == d.attribute("Extension").value();
            if (!known) {
                pugi::xml_node d = types.document_element().prepend_child("Default");
                d.append_attribute("Extension") = ext.c_str();
                d.append_attribute("ContentType") = utf8(imageMediaType(picture.suffix)).c_str();
            }
        }
        package.setPart(relsName, partBytes(rels));
        package.setPart(QStringLiteral("[Content_Types].xml"), partBytes(types));
    }

private:
    // A new element at the end of the text, before the section properties that close the
    // body. They are looked up from the end: a list of thousands of tables must not walk
    // them all for each one it appends.
    pugi::xml_node appendToBody(pugi::xml_node root, const char* name)
    {
        pugi::xml_node body = root.child("w:body");
        if (!body)
            return {};
        if (after_) {
            after_ = body.insert_child_after(name, after_);
            return after_;
        }
        const pugi::xml_node last = body.last_child();
        const pugi::xml_node section = std::string_view(last.name()) == "w:sectPr" ? last : body.child("w:sectPr");
        return section ? body.insert_child_before(name, section) : body.append_child(name);
    }
    static void appendLines(pugi::xml_node lines, bool shown, std::initializer_list<const char*> sides)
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
    static void appendParagraphProperties(pugi::xml_node p, const TextFormat& format)
    {
        pugi::xml_node pPr = p.append_child("w:pPr");
        if (format.keepWithNext)
            pPr.append_child("w:keepNext");
        pugi::xml_node spacing = pPr.append_child("w:spacing");
        spacing.append_attribute("w:before") = 0;
        spacing.append_attribute("w:after") = 0;
        if (format.align)
            pPr.append_child("w:jc").append_attribute("w:val") =
                *format.align == Align::Centre ? "center" : (*format.align == Align::Right ? "right" : "left");
        // The paragraph mark's own size: what an empty paragraph between tables is high.
        if (format.pointSize > 0) {
            pugi::xml_node rPr = pPr.append_child("w:rPr");
            const long long halfPoints = std::llround(format.pointSize * 2);
            rPr.append_child("w:sz").append_attribute("w:val") = halfPoints;
            rPr.append_child("w:szCs").append_attribute("w:val") = halfPoints;
        }
    }
    static void appendParagraphText(pugi::xml_node cell, const QString& text, const TextFormat& format,
                                    pugi::xml_node runLook)
    {
        pugi::xml_node p = cell.append_child("w:p");
        appendParagraphProperties(p, format);
        if (text.isEmpty())
            return;
        if (text.contains(u'\n') || text.contains(u'\t')) {
            appendRuns(p, {}, text, runLook);
            return;
        }
        pugi::xml_node run = p.append_child("w:r");
        run.append_copy(runLook);
        pugi::xml_node t = run.append_child("w:t");
        t.append_attribute("xml:space") = "preserve";
        t.append_child(pugi::node_pcdata).set_value(utf8(xmlSafe(text)).c_str());
    }
    pugi::xml_node gridRunProperties(const GridCell& c)
    {
        TextFormat format;
        format.bold = c.weight == Weight::Bold;
        format.pointSize = c.pointSize;
        return runProperties(format, c.font, c.colour);
    }
    // The run properties of a look, made once and copied into every run of that look.
    pugi::xml_node runProperties(const TextFormat& format, const QString& font, const QString& colour = {})
    {
        const QString key =
            QStringLiteral("%1|%2|%3|%4").arg(format.bold).arg(format.pointSize).arg(font, colour);
        auto found = runLooks_.find(key);
        if (found != runLooks_.end())
            return found->second;
        pugi::xml_node rPr = looks_.append_child("w:rPr");
        if (!font.isEmpty()) {
            pugi::xml_node fonts = rPr.append_child("w:rFonts");
            const std::string name = utf8(xmlSafe(font));
            for (const char* script : {"w:ascii", "w:hAnsi", "w:cs"})
                fonts.append_attribute(script) = name.c_str();
        }
        if (format.bold)
            rPr.append_child("w:b");
        if (!colour.isEmpty() && QColor::isValidColorName(colour))
            rPr.append_child("w:color").append_attribute("w:val") = utf8(QColor(colour).name().mid(1).toUpper()).c_str();
        if (format.pointSize > 0) {
            const long long halfPoints = std::llround(format.pointSize * 2);
            rPr.append_child("w:sz").append_attribute("w:val") = halfPoints;
            rPr.append_child("w:szCs").append_attribute("w:val") = halfPoints;
        }
        runLooks_.emplace(key, rPr);
        return rPr;
    }

    struct Picture {
        std::string id;
        QString part;
        QString suffix;
    };
    pugi::xml_document& document_;
    pugi::xml_node after_;  // the anchor's paragraph, then the last element appended after it
    pugi::xml_document looks_;
    std::map<QString, pugi::xml_node> runLooks_;
    int pictures_ = 0;
    std::vector<Picture> pictureParts_;
};

}  // namespace

std::unique_ptr<Backend> makeOoxmlBackend(pugi::xml_document& document)
{
    return std::make_unique<OoxmlBackend>(document);
}

}  // namespace documents::engine

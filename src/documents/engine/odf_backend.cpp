#include "documents/engine/backend.h"
#include "documents/engine/xml_part.h"

#include <QColor>

#include <cmath>
#include <map>
#include <optional>

namespace documents::engine {

namespace {

const char* const fieldHint = "ТЕКСТОВОЕПОЛЕ";
const char* const spanMark = "shtatoria:field";
const char* const spanNamespace = "xmlns:shtatoria";

// ODF collapses blanks: a run of them is one blank plus `text:s`, a newline a line break.
void appendOdfText(pugi::xml_node paragraph, const QString& raw)
{
    QString pending;
    auto flush = [&] {
        if (!pending.isEmpty())
            paragraph.append_child(pugi::node_pcdata).set_value(utf8(pending).c_str());
        pending.clear();
    };
    const QString text = xmlSafe(raw);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n') {
            flush();
            paragraph.append_child("text:line-break");
        } else if (c == u'\t') {
            flush();
            paragraph.append_child("text:tab");
        } else if (c == u' ' && (i == 0 || text.at(i - 1) == u' ' || text.at(i - 1) == u'\n')) {
            flush();
            qsizetype run = 1;
            while (i + run < text.size() && text.at(i + run) == u' ')
                ++run;
            pugi::xml_node s = paragraph.append_child("text:s");
            if (run > 1)
                s.append_attribute("text:c") = static_cast<long long>(run);
            i += run - 1;
        } else {
            pending.append(c);
        }
    }
    flush();
}

void readOdfText(pugi::xml_node node, QString& out)
{
    for (pugi::xml_node child : node.children()) {
        const std::string_view name = child.name();
        if (child.type() == pugi::node_pcdata)
            out += qs(child.value());
        else if (name == "text:line-break")
            out += u'\n';
        else if (name == "text:tab")
            out += u'\t';
        else if (name == "text:s")
            out += QString(qMax(1, child.attribute("text:c").as_int(1)), u' ');
        else if (name == "text:p" || name == "text:h") {
            if (!out.isEmpty())
                out += u'\n';
            readOdfText(child, out);
        } else
            readOdfText(child, out);
    }
}

class OdfBackend final : public Backend {
public:
    explicit OdfBackend(pugi::xml_document& document) : document_(document) {}

    QString mainPart() const override { return QStringLiteral("content.xml"); }

    // A text with line breaks cannot stay an Input field, whose content is plain text: it
    // becomes a span that keeps the field's number in an attribute of our own, and turns
    // back into an Input field when a one-line text is set again.
    pugi::xml_node findField(pugi::xml_node root, int number) const override
    {
        const std::string hint = fieldHint + std::to_string(number);
        for (pugi::xml_node field : descendants(root, "text:text-input"))
            if (field.attribute("text:description").value() == hint)
                return field;
        for (pugi::xml_node span : descendants(root, "text:span"))
            if (span.attribute(spanMark).value() == hint)
                return span;
        return {};
    }
    std::vector<std::pair<int, pugi::xml_node>> allFields(pugi::xml_node root) const override
    {
        std::vector<std::pair<int, pugi::xml_node>> found;
        const QString prefix = QString::fromUtf8(fieldHint);
        auto numbered = [&](pugi::xml_node node, const char* attribute) {
            const QString hint = qs(node.attribute(attribute).value()).trimmed().toUpper();
            bool ok = false;
            const int number = hint.startsWith(prefix) ? hint.mid(prefix.size()).toInt(&ok) : 0;
            if (ok && number > 0)
                found.emplace_back(number, node);
        };
        for (pugi::xml_node field : descendants(root, "text:text-input"))
            numbered(field, "text:description");
        for (pugi::xml_node span : descendants(root, "text:span"))
            if (span.attribute(spanMark))
                numbered(span, spanMark);
        return found;
    }
    void setFieldText(pugi::xml_node field, const QString& text) override
    {
        const std::string hint = std::string(field.attribute("text:description").value()) + field.attribute(spanMark).value();
        while (field.first_child())
            field.remove_child(field.first_child());
        field.remove_attribute("text:description");
        field.remove_attribute(spanMark);
        if (text.contains(u'\n')) {
            pugi::xml_node root = document_.document_element();
            if (!root.attribute(spanNamespace))
                root.append_attribute(spanNamespace) = "urn:shtatoria:document-field";
            field.set_name("text:span");
            field.append_attribute(spanMark) = hint.c_str();
        } else {
            field.set_name("text:text-input");
            field.append_attribute("text:description") = hint.c_str();
        }
        appendOdfText(field, text);
    }
    QString fieldText(pugi::xml_node field) const override
    {
        QString out;
        readOdfText(field, out);
        return out;
    }

    std::vector<pugi::xml_node> tables(pugi::xml_node root) const override { return descendants(root, "table:table"); }
    std::vector<pugi::xml_node> rows(pugi::xml_node table) const override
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
    std::vector<pugi::xml_node> cells(pugi::xml_node row) const override
    {
        return childrenNamed(row, "table:table-cell");
    }

    void setCellText(pugi::xml_node cell, const QString& text, const TextFormat& format) override
    {
        QString style = qs(cell.child("text:p").attribute("text:style-name").value());
        for (pugi::xml_node p = cell.first_child(); p;) {
            const pugi::xml_node next = p.next_sibling();
            cell.remove_child(p);
            p = next;
        }
        if (format.bold || format.pointSize > 0 || format.align)
            style = formattedStyle(style, format);
        pugi::xml_node p = cell.append_child("text:p");
        if (!style.isEmpty())
            p.append_attribute("text:style-name") = utf8(style).c_str();
        appendOdfText(p, text);
        cell.remove_attribute("office:value-type");
        cell.append_attribute("office:value-type") = "string";
    }
    QString cellText(pugi::xml_node cell) const override
    {
        QString out;
        readOdfText(cell, out);
        return out;
    }

    pugi::xml_node appendRow(pugi::xml_node table) override
    {
        const auto all = rows(table);
        const pugi::xml_node last = all.back();
        pugi::xml_node copy = last.parent().insert_copy_after(last, last);
        for (pugi::xml_node cell : cells(copy))
            setCellText(cell, QString(), {});
        return copy;
    }

    bool mergeCells(pugi::xml_node row, int first, int last) override
    {
        const auto all = cells(row);
        pugi::xml_node start = all[static_cast<size_t>(first - 1)];
        int spanned = 0;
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
            covered.set_name("table:covered-table-cell");
            covered.remove_attribute("table:number-columns-spanned");
        }
        return true;
    }

    bool setColumnWidth(pugi::xml_node table, int column, double centimetres) override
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
                col.remove_attribute("table:number-columns-repeated");
                if (before > 0)
                    table.insert_copy_before(col, col).append_attribute("table:number-columns-repeated") = before;
                if (after > 0)
                    table.insert_copy_after(col, col).append_attribute("table:number-columns-repeated") = after;
            }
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

    void setBorders(pugi::xml_node table) override
    {
        for (pugi::xml_node row : rows(table))
            for (pugi::xml_node cell : row.children()) {
                if (std::string_view(cell.name()) != "table:table-cell")
                    continue;
                const std::string name = newStyleName("EngCell");
                appendFragment(automaticStyles(),
                               "<style:style style:name=\"" + name +
                                   "\" style:family=\"table-cell\"><style:table-cell-properties fo:padding=\"0.05cm\" "
                                   "fo:border=\"0.5pt solid #000000\"/></style:style>");
                cell.remove_attribute("table:style-name");
                cell.append_attribute("table:style-name") = name.c_str();
            }
    }

    bool addPicture(Package& package, pugi::xml_node root, const QByteArray& image, const QString& suffix,
                    double widthCm, double heightCm, PicturePlace place) override
    {
        const bool photo = place == PicturePlace::Photo;
        pugi::xml_node text = root.child("office:body").child("office:text");
        if (!text)
            return false;
        if (place == PicturePlace::EndOfText) {
            ++pictures_;
            const QString part = QStringLiteral("Pictures/image%1.%2").arg(pictures_).arg(suffix);
            package.setPart(part, image);
            pictureParts_.push_back({part, suffix});
            pugi::xml_node p = addToText(text, "text:p");
            return static_cast<bool>(appendFragment(
                p, "<draw:frame draw:name=\"Picture" + std::to_string(pictures_) +
                       "\" text:anchor-type=\"as-char\" svg:width=\"" + std::to_string(widthCm) +
                       "cm\" svg:height=\"" + std::to_string(heightCm) + "cm\"><draw:image xlink:href=\"" +
                       utf8(part) + "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/></draw:frame>"));
        }
        ++pictures_;
        const QString part = QStringLiteral("Pictures/image%1.%2").arg(pictures_).arg(suffix);
        package.setPart(part, image);
        pictureParts_.push_back({part, suffix});
        const std::string frameStyle = newStyleName("EngFrame");
        appendFragment(automaticStyles(),
                       "<style:style style:name=\"" + frameStyle +
                           "\" style:family=\"graphic\"><style:graphic-properties style:wrap=\"" +
                           (photo ? "parallel\" style:number-wrapped-paragraphs=\"no-limit\" fo:margin-left=\"0.3cm\" "
                                    "style:horizontal-pos=\"right\" style:horizontal-rel=\"page-content\" "
                                    "style:vertical-pos=\"top\" style:vertical-rel=\"page-content\"/></style:style>"
                                  : "none\" style:horizontal-pos=\"right\" style:horizontal-rel=\"paragraph\" "
                                    "style:vertical-pos=\"top\" style:vertical-rel=\"paragraph\"/></style:style>"));
        pugi::xml_node before;
        for (pugi::xml_node child : text.children()) {
            const std::string_view name = child.name();
            if (name.rfind("text:variable-decls", 0) == 0 || name.rfind("text:sequence-decls", 0) == 0 ||
                name == "office:forms")
                continue;
            before = child;
            break;
        }
        const std::string frame = "<draw:frame draw:style-name=\"" + frameStyle + "\" draw:name=\"Picture" +
                                  std::to_string(pictures_) + "\" text:anchor-type=\"" +
                                  (photo ? "page\" text:anchor-page-number=\"1" : "paragraph") + "\" svg:width=\"" +
                                  std::to_string(widthCm) + "cm\" svg:height=\"" + std::to_string(heightCm) +
                                  "cm\"><draw:image xlink:href=\"" + utf8(part) +
                                  "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/>"
                                  "</draw:frame>";
        // A frame anchored to the page stands in the text itself, before the first paragraph.
        const std::string xml = photo ? frame : "<text:p>" + frame + "</text:p>";
        return static_cast<bool>(appendFragment(text, xml, before));
    }

    pugi::xml_node placeTable(pugi::xml_node root) override
    {
        pugi::xml_node text = root.child("office:body").child("office:text");
        return text ? addToText(text, "table:table") : pugi::xml_node();
    }

    void fillTable(pugi::xml_node t, const TableBlock& table) override
    {
        t.append_attribute("table:name") = ("EngTable" + std::to_string(++tables_)).c_str();
        double total = 0;
        for (double width : table.widths)
            total += width;
        t.append_attribute("table:style-name") = tableStyle(total, table.spanTextWidth, table.body.text.keepWithNext).c_str();
        for (double width : table.widths)
            t.append_child("table:table-column").append_attribute("table:style-name") =
                columnStyle(width, table.spanTextWidth).c_str();
        const std::string headerCell = cellStyle(table.header.borders);
        const std::string headerText = paragraphStyle(table.header.text, table.header.font);
        const std::string bodyCell = cellStyle(table.body.borders);
        const std::string bodyText = paragraphStyle(table.body.text, table.body.font);
        pugi::xml_node headerRows;
        if (table.headerRows > 0)
            headerRows = t.append_child("table:table-header-rows");
        for (size_t r = 0; r < table.rows.size(); ++r) {
            const bool header = static_cast<int>(r) < table.headerRows;
            pugi::xml_node row = (header ? headerRows : t).append_child("table:table-row");
            for (const QString& value : table.rows[r]) {
                pugi::xml_node cell = row.append_child("table:table-cell");
                cell.append_attribute("table:style-name") = (header ? headerCell : bodyCell).c_str();
                cell.append_attribute("office:value-type") = "string";
                pugi::xml_node p = cell.append_child("text:p");
                p.append_attribute("text:style-name") = (header ? headerText : bodyText).c_str();
                appendOdfText(p, value);
            }
        }
    }

    void appendParagraph(pugi::xml_node root, const TextFormat& format) override
    {
        pugi::xml_node text = root.child("office:body").child("office:text");
        if (text)
            addToText(text, "text:p").append_attribute("text:style-name") = paragraphStyle(format, {}).c_str();
    }

    void appendTextParagraph(pugi::xml_node root, const QString& value, const TextFormat& format) override
    {
        pugi::xml_node text = root.child("office:body").child("office:text");
        if (!text)
            return;
        pugi::xml_node p = addToText(text, "text:p");
        p.append_attribute("text:style-name") = paragraphStyle(format, {}).c_str();
        appendOdfText(p, value);
    }

    void appendGrid(pugi::xml_node root, const PlacedTable& table) override
    {
        pugi::xml_node text = root.child("office:body").child("office:text");
        if (!text)
            return;
        const bool shares = table.units == GridTable::Units::Shares;
        double total = 0;
        for (double width : table.columns)
            total += width;
        pugi::xml_node t = addToText(text, "table:table");
        t.append_attribute("table:name") = ("EngTable" + std::to_string(++tables_)).c_str();
        // Shares fill the width between the margins; the nominal width only carries them.
        t.append_attribute("table:style-name") = tableStyle(shares ? 481.9 : total, shares).c_str();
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
                for (; column < placed.firstColumn; ++column)
                    row.append_child("table:covered-table-cell");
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
                p.append_attribute("text:style-name") =
                    paragraphStyle(format, c.font, c.weight == Weight::Thin, c.colour).c_str();
                appendOdfText(p, c.text);
                for (int k = 1; k < placed.columnSpan; ++k)
                    row.append_child("table:covered-table-cell");
                column += placed.columnSpan;
            }
        }
    }

    bool setAnchor(pugi::xml_node root, const QString& bookmark) override
    {
        after_ = {};
        if (bookmark.isEmpty())
            return true;
        pugi::xml_node text = root.child("office:body").child("office:text");
        for (const char* kind : {"text:bookmark", "text:bookmark-start"})
            for (pugi::xml_node mark : descendants(text, kind))
                if (qs(mark.attribute("text:name").value()) == bookmark) {
                    pugi::xml_node node = mark;
                    while (node.parent() && node.parent() != text)
                        node = node.parent();
                    after_ = node;
                    return static_cast<bool>(after_);
                }
        return false;
    }

    void appendPageBreak(pugi::xml_node root) override
    {
        pugi::xml_node text = root.child("office:body").child("office:text");
        if (!text)
            return;
        const std::string style = sharedStyle("page break", "EngBreak",
                                              "style:family=\"paragraph\" style:parent-style-name=\"Standard\">"
                                              "<style:paragraph-properties fo:break-before=\"page\"/>"
                                              "<style:text-properties fo:font-size=\"2pt\"/>");
        addToText(text, "text:p").append_attribute("text:style-name") = style.c_str();
    }

    // The page layouts live in styles.xml, which finish rewrites.
    bool setPageMargins(pugi::xml_node, double topMm, double rightMm, double bottomMm, double leftMm) override
    {
        margins_ = {topMm, rightMm, bottomMm, leftMm};
        return true;
    }

    void appendBody(pugi::xml_node root, pugi::xml_node otherRoot) override
    {
        pugi::xml_node text = root.child("office:body").child("office:text");
        const pugi::xml_node otherText = otherRoot.child("office:body").child("office:text");
        if (!text || !otherText)
            return;
        if (pageBreakStyle_.empty()) {
            pageBreakStyle_ = newStyleName("EngBreak");
            appendFragment(automaticStyles(), "<style:style style:name=\"" + pageBreakStyle_ +
                                                  "\" style:family=\"paragraph\" style:parent-style-name=\"Standard\">"
                                                  "<style:paragraph-properties fo:break-before=\"page\"/></style:style>");
        }
        // An empty paragraph starts the new page, so the appended text keeps its own look.
        text.append_child("text:p").append_attribute("text:style-name") = pageBreakStyle_.c_str();
        for (pugi::xml_node child : otherText.children())
            text.append_copy(child);
    }

    void finish(Package& package) override
    {
        if (margins_)
            writeMargins(package);
        if (pictureParts_.empty())
            return;
        pugi::xml_document m;
        if (!parsePart(m, package.part(QStringLiteral("META-INF/manifest.xml"))))
            return;
        pugi::xml_node root = m.document_element();
        for (const auto& [part, suffix] : pictureParts_) {
            pugi::xml_node entry = root.append_child("manifest:file-entry");
            entry.append_attribute("manifest:full-path") = utf8(part).c_str();
            entry.append_attribute("manifest:media-type") = utf8(imageMediaType(suffix)).c_str();
        }
        package.setPart(QStringLiteral("META-INF/manifest.xml"), partBytes(m));
    }

private:
    struct Margins {
        double top, right, bottom, left;
    };

    void writeMargins(Package& package) const
    {
        const QString part = QStringLiteral("styles.xml");
        pugi::xml_document styles;
        if (!parsePart(styles, package.part(part)))
            return;
        auto mm = [](double value) { return std::to_string(value) + "mm"; };
        for (pugi::xml_node layout : descendants(styles.document_element(), "style:page-layout-properties")) {
            const std::pair<const char*, double> sides[] = {{"fo:margin-top", margins_->top},
                                                            {"fo:margin-right", margins_->right},
                                                            {"fo:margin-bottom", margins_->bottom},
                                                            {"fo:margin-left", margins_->left}};
            for (const auto& [name, value] : sides) {
                layout.remove_attribute(name);
                layout.append_attribute(name) = mm(value).c_str();
            }
        }
        package.setPart(part, partBytes(styles));
    }

    // A style of the tables a generator builds whole, made once per look.
    std::string sharedStyle(const std::string& key, const char* prefix, const std::string& body)
    {
        auto found = sharedStyles_.find(key);
        if (found != sharedStyles_.end())
            return found->second;
        const std::string name = newStyleName(prefix);
        appendFragment(automaticStyles(), "<style:style style:name=\"" + name + "\" " + body + "</style:style>");
        sharedStyles_.emplace(key, name);
        return name;
    }
    static std::string points(double value) { return std::to_string(value) + "pt"; }
    std::string tableStyle(double totalPoints, bool span, bool keepWithNext = false)
    {
        std::string properties = span ? "style:width=\"" + points(totalPoints) + "\" table:align=\"margins\""
                                      : "style:width=\"" + points(totalPoints) + "\" table:align=\"left\"";
        if (keepWithNext)
            properties += " fo:keep-with-next=\"always\"";
        return sharedStyle("table " + properties, "EngTbl",
                           "style:family=\"table\"><style:table-properties " + properties + "/>");
    }
    std::string columnStyle(double widthPoints, bool span)
    {
        // The office suite reads a relative width as a 16-bit number and takes a larger one
        // for no width at all, leaving the columns equal: the widths go as they are given.
        const std::string properties =
            span ? "style:rel-column-width=\"" + std::to_string(std::lround(widthPoints)) + "*\""
                 : "style:column-width=\"" + points(widthPoints) + "\"";
        return sharedStyle("column " + properties, "EngCol",
                           "style:family=\"table-column\"><style:table-column-properties " + properties + "/>");
    }
    std::string cellStyle(bool borders)
    {
        const std::string border = borders ? "0.5pt solid #000000" : "none";
        return sharedStyle("cell " + border, "EngCell",
                           "style:family=\"table-cell\"><style:table-cell-properties fo:padding=\"0.05cm\" fo:border=\"" +
                               border + "\"/>");
    }
    std::string gridCellStyle(const GridCell& c)
    {
        auto side = [](bool shown) { return shown ? "0.5pt solid #000000" : "none"; };
        std::string properties = std::string("fo:padding-top=\"0.02cm\" fo:padding-bottom=\"0.02cm\" "
                                             "fo:padding-left=\"0.1cm\" fo:padding-right=\"0.1cm\" fo:border-top=\"") +
                                 side(c.lines.top) + "\" fo:border-left=\"" + side(c.lines.left) +
                                 "\" fo:border-bottom=\"" + side(c.lines.bottom) + "\" fo:border-right=\"" +
                                 side(c.lines.right) + "\"";
        if (c.vertical)
            properties += std::string(" style:vertical-align=\"") +
                          (*c.vertical == VerticalAlign::Centre   ? "middle"
                           : *c.vertical == VerticalAlign::Bottom ? "bottom"
                                                                  : "top") +
                          "\"";
        return sharedStyle("gridcell " + properties, "EngGrid",
                           "style:family=\"table-cell\"><style:table-cell-properties " + properties + "/>");
    }
    std::string paragraphStyle(const TextFormat& format, const QString& font, bool thin = false,
                               const QString& colour = {})
    {
        const char* align = !format.align                   ? nullptr
                            : *format.align == Align::Centre ? "center"
                            : *format.align == Align::Right  ? "end"
                                                             : "start";
        std::string paragraph = "fo:margin-top=\"0cm\" fo:margin-bottom=\"0cm\"";
        if (format.keepWithNext)
            paragraph += " fo:keep-with-next=\"always\"";
        if (align)
            paragraph += std::string(" fo:text-align=\"") + align + "\"";
        std::string text;
        if (format.pointSize > 0)
            text += " fo:font-size=\"" + points(format.pointSize) + "\"";
        if (format.bold)
            text += " fo:font-weight=\"bold\"";
        else if (thin)
            text += " fo:font-weight=\"300\"";
        if (!colour.isEmpty() && QColor::isValidColorName(colour))
            text += " fo:color=\"" + utf8(QColor(colour).name()) + "\"";
        if (!font.isEmpty()) {
            const std::string family = utf8(xmlSafe(font).remove(u'"').remove(u'\'').remove(u'<').remove(u'&'));
            text += " fo:font-family=\"'" + family + "'\"";
        }
        return sharedStyle("paragraph " + paragraph + text, "EngPara",
                           "style:family=\"paragraph\" style:parent-style-name=\"Standard\"><style:paragraph-properties " +
                               paragraph + "/><style:text-properties" + text + "/>");
    }

    // A new element of the text: after the anchor and what was appended there, else at the end.
    pugi::xml_node addToText(pugi::xml_node text, const char* name)
    {
        if (!after_)
            return text.append_child(name);
        after_ = text.insert_child_after(name, after_);
        return after_;
    }

    pugi::xml_node automaticStyles()
    {
        pugi::xml_node root = document_.document_element();
        pugi::xml_node styles = root.child("office:automatic-styles");
        if (!styles)
            styles = root.insert_child_before("office:automatic-styles", root.child("office:body"));
        return styles;
    }
    std::string newStyleName(const char* prefix) { return prefix + std::to_string(++styleCount_); }

    // A paragraph style with the format on top of the paragraph's own look.
    QString formattedStyle(const QString& original, const TextFormat& format)
    {
        pugi::xml_node styles = automaticStyles();
        const std::string name = newStyleName("EngP");
        pugi::xml_node style;
        for (pugi::xml_node s : styles.children("style:style"))
            if (!original.isEmpty() && s.attribute("style:name").value() == utf8(original)) {
                style = styles.append_copy(s);
                break;
            }
        if (!style) {
            style = styles.append_child("style:style");
            style.append_attribute("style:family") = "paragraph";
            if (!original.isEmpty())
                style.append_attribute("style:parent-style-name") = utf8(original).c_str();
        }
        style.remove_attribute("style:name");
        style.prepend_attribute("style:name") = name.c_str();
        if (format.align) {
            pugi::xml_node pp = style.child("style:paragraph-properties");
            if (!pp)
                pp = style.prepend_child("style:paragraph-properties");
            pp.remove_attribute("fo:text-align");
            pp.append_attribute("fo:text-align") =
                *format.align == Align::Centre ? "center" : (*format.align == Align::Right ? "end" : "start");
        }
        if (format.bold || format.pointSize > 0) {
            pugi::xml_node tp = style.child("style:text-properties");
            if (!tp)
                tp = style.append_child("style:text-properties");
            if (format.bold) {
                tp.remove_attribute("fo:font-weight");
                tp.append_attribute("fo:font-weight") = "bold";
            }
            if (format.pointSize > 0) {
                tp.remove_attribute("fo:font-size");
                tp.append_attribute("fo:font-size") = (std::to_string(format.pointSize) + "pt").c_str();
            }
        }
        return qs(name.c_str());
    }

    pugi::xml_document& document_;
    pugi::xml_node after_;  // the anchor's paragraph, then the last element appended after it
    int styleCount_ = 0;
    int tables_ = 0;
    std::map<std::string, std::string> sharedStyles_;
    std::optional<Margins> margins_;
    std::string pageBreakStyle_;
    int pictures_ = 0;
    std::vector<std::pair<QString, QString>> pictureParts_;
};

}  // namespace

std::unique_ptr<Backend> makeOdfBackend(pugi::xml_document& document)
{
    return std::make_unique<OdfBackend>(document);
}

}  // namespace documents::engine

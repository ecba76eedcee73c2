#pragma once

// What each word-processor format does for the document: the format-neutral numbering of
// tables, rows and cells lives in Document, the markup in the two backends.

#include "documents/engine/document.h"
#include "documents/engine/grid_table.h"

#include <pugixml.hpp>

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace documents::engine {

class Backend {
public:
    virtual ~Backend() = default;
    virtual QString mainPart() const = 0;

    virtual pugi::xml_node findField(pugi::xml_node root, int number) const = 0;
    // Every numbered field of the document with its number, found in one walk.
    virtual std::vector<std::pair<int, pugi::xml_node>> allFields(pugi::xml_node root) const = 0;
    virtual void setFieldText(pugi::xml_node field, const QString& text) = 0;
    virtual QString fieldText(pugi::xml_node field) const = 0;

    virtual std::vector<pugi::xml_node> tables(pugi::xml_node root) const = 0;
    virtual std::vector<pugi::xml_node> rows(pugi::xml_node table) const = 0;
    virtual std::vector<pugi::xml_node> cells(pugi::xml_node row) const = 0;
    virtual void setCellText(pugi::xml_node cell, const QString& text, const TextFormat& format) = 0;
    virtual QString cellText(pugi::xml_node cell) const = 0;
    virtual pugi::xml_node appendRow(pugi::xml_node table) = 0;
    virtual bool mergeCells(pugi::xml_node row, int first, int last) = 0;
    virtual bool setColumnWidth(pugi::xml_node table, int column, double centimetres) = 0;
    virtual void setBorders(pugi::xml_node table) = 0;
    // StartOfText: its own paragraph before the text, at the right margin. Photo: the
    // first page's photo (beside the text in the office suite, in a cell in Word).
    // EndOfText: the next of a row of pictures after the text, each on a line of its own.
    enum class PicturePlace { StartOfText, Photo, EndOfText };
    virtual bool addPicture(Package& package, pugi::xml_node root, const QByteArray& image, const QString& suffix,
                            double widthCm, double heightCm, PicturePlace place = PicturePlace::StartOfText) = 0;
    // The table element appended, or none.
    pugi::xml_node appendTable(pugi::xml_node root, const TableBlock& table)
    {
        pugi::xml_node t = placeTable(root);
        if (t)
            fillTable(t, table);
        return t;
    }
    // An empty table element where the next element of the text goes, or none.
    virtual pugi::xml_node placeTable(pugi::xml_node root) = 0;
    // Makes the empty element `t` (of any document) the table; its styles go to this one's.
    virtual void fillTable(pugi::xml_node t, const TableBlock& table) = 0;
    // The XML text of the table fillTable() makes, byte for byte, with its styles going to
    // this document's; its rows are written straight as text.
    virtual std::string tableText(const TableBlock& table) = 0;
    virtual void appendParagraph(pugi::xml_node root, const TextFormat& format) = 0;
    virtual void appendTextParagraph(pugi::xml_node root, const QString& text, const TextFormat& format) = 0;
    virtual void appendGrid(pugi::xml_node root, const PlacedTable& table) = 0;
    virtual void appendPageBreak(pugi::xml_node root) = 0;
    // Tables and paragraphs appended from now on follow the body paragraph that holds the
    // bookmark, in the order appended; an empty name appends at the end again.
    virtual bool setAnchor(pugi::xml_node root, const QString& bookmark) = 0;
    // Takes effect on the parts written by finish when the margins live outside the main part.
    virtual bool setPageMargins(pugi::xml_node root, double topMm, double rightMm, double bottomMm, double leftMm) = 0;
    // The page's width less its left and right margins, in points.
    virtual std::optional<double> textWidth(const Package& package, pugi::xml_node root) const = 0;
    // Appends the text of another document of the same template after a page break.
    virtual void appendBody(pugi::xml_node root, pugi::xml_node otherRoot) = 0;
    // Brings the package's other parts in step before it is written.
    virtual void finish(Package&) {}
};

std::unique_ptr<Backend> makeOdfBackend(pugi::xml_document& document);
std::unique_ptr<Backend> makeOoxmlBackend(pugi::xml_document& document);

// `text` without the characters XML cannot carry (control characters a value pasted from
// elsewhere may hold): written as they are, they would make the document unreadable.
QString xmlSafe(const QString& text);
// XML text of a node and its descendants, as UTF-8 to QString.
QString qs(const char* text);
std::string utf8(const QString& text);
// Appends `text`, already xmlSafe(), as UTF-8 with the characters XML gives meaning to
// escaped, as the XML library writes a text (`attribute`: an attribute's value).
void appendEscaped(std::string& out, QStringView text, bool attribute = false);
// Appends the XML text of `node` and its descendants, as the document is written.
void appendPrinted(std::string& out, pugi::xml_node node);
// The XML text of `node` without its closing tag, for the text of its children to follow;
// `node` must have children.
std::string printedOpen(pugi::xml_node node);
// Every element named `name` below `node`, in document order, not descending into
// elements named `stopAt` below the first level (nested tables).
std::vector<pugi::xml_node> descendants(pugi::xml_node node, const char* name);
std::vector<pugi::xml_node> childrenNamed(pugi::xml_node node, const char* name);
// An XML fragment parsed and appended to `parent` (before `before` when given).
pugi::xml_node appendFragment(pugi::xml_node parent, const std::string& xml, pugi::xml_node before = {});

// What a backend prints once per look of table (widths, header rows, cell looks: all but the
// rows) and keeps for the next tables of that look: a list writes tens of thousands of
// tables in two looks. A document of tables in ever new looks keeps only the last few.
template <class Printed>
class PrintedLooks {
public:
    const Printed* find(const TableBlock& table) const
    {
        for (const auto& [look, printed] : kept_)
            if (look.widths == table.widths && look.spanTextWidth == table.spanTextWidth
                && look.headerRows == table.headerRows && look.header == table.header && look.body == table.body)
                return &printed;
        return nullptr;
    }
    const Printed& keep(const TableBlock& table, Printed printed)
    {
        constexpr size_t kKept = 8;
        if (kept_.size() >= kKept)
            kept_.erase(kept_.begin());
        TableBlock look;
        look.widths = table.widths;
        look.spanTextWidth = table.spanTextWidth;
        look.headerRows = table.headerRows;
        look.header = table.header;
        look.body = table.body;
        kept_.emplace_back(std::move(look), std::move(printed));
        return kept_.back().second;
    }

private:
    std::vector<std::pair<TableBlock, Printed>> kept_;
};

}  // namespace documents::engine

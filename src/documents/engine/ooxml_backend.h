#pragma once

// The OOXML (Word) backend, shared by its files: the runs, paragraphs and fields and their
// looks (ooxml_text.cpp), the tables (ooxml_tables.cpp), and the pictures, the anchor, the
// margins and the package parts beside the text (ooxml_backend.cpp).

#include "documents/engine/backend.h"

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace documents::engine {

// Runs of `text` in the look of `runProperties`: a newline is a line break, a tab a tab.
void appendRuns(pugi::xml_node parent, pugi::xml_node before, const QString& text, pugi::xml_node runProperties);
void readRuns(pugi::xml_node node, QString& out);

class OoxmlBackend final : public Backend {
public:
    explicit OoxmlBackend(pugi::xml_document& document) : document_(document) {}

    QString mainPart() const override { return QStringLiteral("word/document.xml"); }

    // The field is found by its start mark; its result is the runs between the separator
    // and the end mark.
    pugi::xml_node findField(pugi::xml_node root, int number) const override;
    std::vector<std::pair<int, pugi::xml_node>> allFields(pugi::xml_node root) const override;
    void setFieldText(pugi::xml_node beginRun, const QString& text) override;
    QString fieldText(pugi::xml_node beginRun) const override;

    std::vector<pugi::xml_node> tables(pugi::xml_node root) const override { return descendants(root, "w:tbl"); }
    std::vector<pugi::xml_node> rows(pugi::xml_node table) const override { return childrenNamed(table, "w:tr"); }
    std::vector<pugi::xml_node> cells(pugi::xml_node row) const override { return childrenNamed(row, "w:tc"); }
    void setCellText(pugi::xml_node cell, const QString& text, const TextFormat& format) override;
    QString cellText(pugi::xml_node cell) const override;
    pugi::xml_node appendRow(pugi::xml_node table) override;
    bool mergeCells(pugi::xml_node row, int first, int last) override;
    bool setColumnWidth(pugi::xml_node table, int column, double centimetres) override;
    void setBorders(pugi::xml_node table) override;

    bool addPicture(Package& package, pugi::xml_node root, const QByteArray& image, const QString& suffix,
                    double widthCm, double heightCm, PicturePlace place) override;
    void appendBody(pugi::xml_node root, pugi::xml_node otherRoot) override;

    pugi::xml_node placeTable(pugi::xml_node root) override { return appendToBody(root, "w:tbl"); }
    void fillTable(pugi::xml_node t, const TableBlock& table) override;
    std::string tableText(const TableBlock& table) override;
    void appendParagraph(pugi::xml_node root, const TextFormat& format) override;
    void appendTextParagraph(pugi::xml_node root, const QString& text, const TextFormat& format) override;
    void appendGrid(pugi::xml_node root, const PlacedTable& table) override;
    bool setAnchor(pugi::xml_node root, const QString& bookmark) override;
    void appendPageBreak(pugi::xml_node root) override;
    bool setPageMargins(pugi::xml_node root, double topMm, double rightMm, double bottomMm, double leftMm) override;
    std::optional<double> textWidth(const Package& package, pugi::xml_node root) const override;
    void finish(Package& package) override;

private:
    // A new element at the end of the text, before the section properties that close the
    // body. They are looked up from the end: a list of thousands of tables must not walk
    // them all for each one it appends.
    pugi::xml_node appendToBody(pugi::xml_node root, const char* name);
    static void appendLines(pugi::xml_node lines, bool shown, std::initializer_list<const char*> sides);
    static void appendParagraphProperties(pugi::xml_node p, const TextFormat& format);
    // What a table's rows are made with: its grid in twips, whether its lines are said
    // once for the whole table, and the run looks of its header and body.
    struct TableLooks {
        std::vector<long long> twips;
        bool uniformLines = true;
        pugi::xml_node headerRun, bodyRun;
    };
    // The table's properties and grid.
    TableLooks fillTableFrame(pugi::xml_node t, const TableBlock& table);
    // A cell of the column in the look, with its properties, at the end of `row`.
    static void appendCellStart(pugi::xml_node row, const TableLooks& looks, size_t column, const CellLook& look);
    // The text of the runs appendParagraphText() makes of a cell's text that is not empty.
    static void appendRunText(std::string& out, const QString& text);
    static void appendParagraphText(pugi::xml_node cell, const QString& text, const TextFormat& format,
                                    pugi::xml_node runLook);
    pugi::xml_node gridRunProperties(const GridCell& c);
    // The run properties of a look, made once and copied into every run of that look.
    pugi::xml_node runProperties(const TextFormat& format, const QString& font, const QString& colour = {});

    // What every cell of a row of a look starts with, up to its text, printed.
    struct PrintedRow {
        std::vector<std::string> cellStarts;
        std::string paragraphStart, runStart;
    };
    // A look of table printed: its opening up to the rows, and its rows' starts.
    struct PrintedLook {
        std::string open;
        PrintedRow header, body;
    };
    const PrintedLook& printedLook(const TableBlock& table);

    struct Picture {
        std::string id;
        QString part;
        QString suffix;
    };
    pugi::xml_document& document_;
    pugi::xml_node after_;  // the anchor's paragraph, then the last element appended after it
    pugi::xml_document looks_;
    std::map<QString, pugi::xml_node> runLooks_;
    PrintedLooks<PrintedLook> printedLooks_;
    int pictures_ = 0;
    std::vector<Picture> pictureParts_;
};

}  // namespace documents::engine

#pragma once

// The ODF backend, shared by its files: the text and its fields (odf_text.cpp), the tables
// (odf_tables.cpp), the automatic styles (odf_styles.cpp), and the pictures, the anchor,
// the margins and the package parts beside the text (odf_backend.cpp).

#include "documents/engine/backend.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace documents::engine {

// ODF collapses blanks: a run of them is one blank plus `text:s`, a newline a line break.
void appendOdfText(pugi::xml_node paragraph, const QString& raw);
void readOdfText(pugi::xml_node node, QString& out);

class OdfBackend final : public Backend {
public:
    explicit OdfBackend(pugi::xml_document& document) : document_(document) {}

    QString mainPart() const override { return QStringLiteral("content.xml"); }

    // A text with line breaks cannot stay an Input field, whose content is plain text: it
    // becomes a span that keeps the field's number in an attribute of our own, and turns
    // back into an Input field when a one-line text is set again.
    pugi::xml_node findField(pugi::xml_node root, int number) const override;
    std::vector<std::pair<int, pugi::xml_node>> allFields(pugi::xml_node root) const override;
    void setFieldText(pugi::xml_node field, const QString& text) override;
    QString fieldText(pugi::xml_node field) const override;

    std::vector<pugi::xml_node> tables(pugi::xml_node root) const override { return descendants(root, "table:table"); }
    std::vector<pugi::xml_node> rows(pugi::xml_node table) const override;
    std::vector<pugi::xml_node> cells(pugi::xml_node row) const override;
    void setCellText(pugi::xml_node cell, const QString& text, const TextFormat& format) override;
    QString cellText(pugi::xml_node cell) const override;
    pugi::xml_node appendRow(pugi::xml_node table) override;
    bool mergeCells(pugi::xml_node row, int first, int last) override;
    bool setColumnWidth(pugi::xml_node table, int column, double centimetres) override;
    void setBorders(pugi::xml_node table) override;

    bool addPicture(Package& package, pugi::xml_node root, const QByteArray& image, const QString& suffix,
                    double widthCm, double heightCm, PicturePlace place) override;

    pugi::xml_node placeTable(pugi::xml_node root) override;
    void fillTable(pugi::xml_node t, const TableBlock& table) override;
    std::string tableText(const TableBlock& table) override;
    void appendParagraph(pugi::xml_node root, const TextFormat& format) override;
    void appendTextParagraph(pugi::xml_node root, const QString& value, const TextFormat& format) override;
    void appendGrid(pugi::xml_node root, const PlacedTable& table) override;
    bool setAnchor(pugi::xml_node root, const QString& bookmark) override;
    void appendPageBreak(pugi::xml_node root) override;
    // The page layouts live in styles.xml, which finish rewrites.
    bool setPageMargins(pugi::xml_node, double topMm, double rightMm, double bottomMm, double leftMm) override;
    std::optional<double> textWidth(const Package& package, pugi::xml_node root) const override;
    void appendBody(pugi::xml_node root, pugi::xml_node otherRoot) override;
    void finish(Package& package) override;

private:
    struct Margins {
        double top, right, bottom, left;
    };

    void writeMargins(Package& package) const;

    // The styles of a table's cells and their paragraphs, by look.
    struct TableLooks {
        std::string headerCell, headerText, bodyCell, bodyText;
    };
    // The table's name, style and columns.
    TableLooks fillTableFrame(pugi::xml_node t, const TableBlock& table);

    // A style of the tables a generator builds whole, made once per look.
    std::string sharedStyle(const std::string& key, const char* prefix, const std::string& body);
    static std::string points(double value) { return std::to_string(value) + "pt"; }
    std::string tableStyle(double totalPoints, bool span, bool keepWithNext = false);
    std::string columnStyle(double widthPoints, bool span);
    std::string cellStyle(bool borders);
    std::string gridCellStyle(const GridCell& c);
    std::string paragraphStyle(const TextFormat& format, const QString& font, bool thin = false,
                               const QString& colour = {});

    // A new element of the text: after the anchor and what was appended there, else at the end.
    pugi::xml_node addToText(pugi::xml_node text, const char* name);

    pugi::xml_node automaticStyles();
    std::string newStyleName(const char* prefix) { return prefix + std::to_string(++styleCount_); }

    // A paragraph style with the format on top of the paragraph's own look.
    QString formattedStyle(const QString& original, const TextFormat& format);

    pugi::xml_document& document_;
    pugi::xml_node after_;  // the anchor's paragraph, then the last element appended after it
    int styleCount_ = 0;
    int tables_ = 0;
    // A look of table printed: its opening after the table's name up to the rows, and
    // what its cells and their paragraphs start with.
    struct PrintedLook {
        std::string afterName;
        std::string headerCell, headerText, bodyCell, bodyText;
    };
    PrintedLooks<PrintedLook> printedLooks_;
    std::map<std::string, std::string> sharedStyles_;
    std::optional<Margins> margins_;
    std::string pageBreakStyle_;
    int pictures_ = 0;
    std::vector<std::pair<QString, QString>> pictureParts_;
};

}  // namespace documents::engine

#pragma once

#include "documents/engine/package.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace documents::engine {

// The two word-processor formats a document is written in: ODF text for the office suite
// and WordprocessingML for Word (`oof` 1 chooses the office suite).
enum class Format { Odf, Ooxml };
Format formatForSetting(int oof);
// "odt" or "docx".
QString extension(Format format);

enum class Align { Left, Centre, Right };

// How a cell's text is set; an unset property keeps the look of the template's paragraph.
struct TextFormat {
    bool bold = false;
    double pointSize = 0;
    std::optional<Align> align;
    // On the same page as what follows it (a title with its table); in a table built whole
    // the body's setting keeps the whole table with what follows.
    bool keepWithNext = false;

    bool operator==(const TextFormat&) const = default;
};

// The look of a cell of a table a generator builds whole (Document::appendTable): its
// text and, when `font` is not empty, the typeface; lines around it or none.
struct CellLook {
    TextFormat text;
    QString font;
    bool borders = false;

    bool operator==(const CellLook&) const = default;
};

// A table built whole at the end of the text: one list of cell texts per row, every row as
// many cells as there are widths. Widths are in points; with `spanTextWidth` only their
// proportions count and the table fills the width between the margins. The first
// `headerRows` rows take the header look and repeat at the top of every page the table
// runs onto; the others take the body look.
struct TableBlock {
    std::vector<double> widths;
    bool spanTextWidth = false;
    std::vector<std::vector<QString>> rows;
    int headerRows = 0;
    CellLook header;
    CellLook body;
};

class Backend;
struct GridTable;

// A document opened from one of our templates. Numbered fields are the template's Input
// fields whose hint is "ТЕКСТОВОЕПОЛЕ" + number (ODF) or its text form fields named
// "ТекстовоеПоле" + number (Word). Tables, columns and rows are counted from 1 in the
// order the document holds them, as the word processors count them; a merged cell counts
// once. Every operation reports whether its target exists, so a generator can tell a
// template that does not fit it.
class Document {
public:
    static std::optional<Document> fromPackage(Package package, Format format, QString* error = nullptr);
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    Format format() const;

    // Replaces the field's text; a newline becomes a line break. False when there is no
    // such field.
    bool setField(int number, const QString& text);
    QString field(int number) const;
    // Sets every field of each number in one walk over the document; the numbers of
    // `values` the document has no field for.
    std::vector<int> setFields(const std::vector<std::pair<int, QString>>& values);

    int tableCount() const;
    int rowCount(int table) const;
    int columnCount(int table, int row) const;
    bool setCell(int table, int column, int row, const QString& text, const TextFormat& format = {});
    QString cellText(int table, int column, int row) const;
    // A copy of the table's last row with empty cells; its row number, or 0.
    int appendRow(int table);
    // Joins the cells `first`..`last` of a row into one that spans them.
    bool mergeCells(int table, int row, int first, int last);
    bool setColumnWidth(int table, int column, double centimetres);
    // Thin black lines around every cell of the table.
    bool setBorders(int table);

    // Appends `table` at the end of the text, its styles shared with every earlier table of
    // the same look, so that a document of thousands of tables stays small and quick to
    // build. False, and nothing appended, when the table has no column or a row whose
    // count of cells differs from the count of widths.
    bool appendTable(const TableBlock& table);
    // From now on every table appendTable() adds is turned into its text at once and leaves
    // the document's tree, a mark holding its place: a list of tens of thousands of tables
    // is then never a tree of millions of nodes. The file is the same; such tables are no
    // longer seen by tableCount() and the cell calls, nor by appendGrid() as the table it
    // follows.
    void writeTablesAtOnce();
    // An empty paragraph at the end of the text: what keeps two tables apart and what a
    // text ends with after its last table.
    void appendParagraph(const TextFormat& format = {});
    // A paragraph of text at the end of the text; blanks, tabs and line breaks are kept.
    void appendParagraph(const QString& text, const TextFormat& format);
    // Appends a table drawn cell by cell (grid_table.h). False, and nothing appended, when
    // the table cannot be placed on one grid. Word joins tables that follow each other
    // directly, so in its format a table that follows a table is kept apart by an empty
    // paragraph of the smallest size.
    bool appendGrid(const GridTable& table);
    // What follows starts on a new page.
    void appendPageBreak();
    // Tables and paragraphs appended from now on go right after the paragraph of the
    // template that holds the bookmark `name`, one after the other, instead of at the end
    // of the text; false, and the end kept, when there is no such bookmark. An empty name
    // appends at the end again.
    bool appendAfterBookmark(const QString& name);
    // The page margins of the whole document, in millimetres.
    bool setPageMargins(double topMm, double rightMm, double bottomMm, double leftMm);
    // The width between the left and the right margin of the page, in points, with the
    // margins set so far; none when the template gives no page width.
    std::optional<double> textWidth() const;

    // A picture in a paragraph of its own at the start of the text, at the right margin.
    // `suffix` names the image type ("png", "jpeg").
    bool addPicture(const QByteArray& image, const QString& suffix, double widthCm, double heightCm);
    // A photo where each word processor keeps one beside the text that follows: in the
    // office suite anchored to the first page at the top of its right margin, out of the
    // text's flow; in Word inline in a one-cell table at the end of the text.
    bool appendPhoto(const QByteArray& image, const QString& suffix, double widthCm, double heightCm);
    // A picture after everything written so far, on a line of its own (in Word in a cell of
    // its own): a row of pictures one under another.
    bool appendPicture(const QByteArray& image, const QString& suffix, double widthCm, double heightCm);

    // Appends the pages of `other`, a document filled from the same template in the same
    // format, after a page break: one document for many employees. Its pictures are not
    // carried over. False when the formats differ.
    bool appendPages(const Document& other);

    // The whole package, ready to be written to a file.
    std::optional<QByteArray> bytes(QString* error = nullptr) const;

private:
    Document();
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace documents::engine

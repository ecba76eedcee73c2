// Tables drawn cell by cell: rows of their own widths put on one grid of columns, cells
// reaching over the rows below, and the texts as both formats keep them.

#include "documents/engine/document.h"
#include "documents/engine/grid_table.h"
#include "documents/engine/package.h"
#include "documents/engine/template_store.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace documents::engine;

// Shorthand for the cells of these tests: the text is read as UTF-8, and the fields left unset
// here keep their GridCell defaults. Rows are lists of such cells from left to right, so a cell's
// place follows from the widths before it.
GridCell cell(const char* text, double width, int rowSpan = 1)
{
    GridCell c;
    c.text = QString::fromUtf8(text);
    c.width = width;
    c.rowSpan = rowSpan;
    return c;
}

TEST(GridTable, RowsOfTheirOwnWidthsShareOneGrid)
{
    GridTable t;
    // The widths of each row below add up to 100, and the grid gives its columns as fractions: the
    // first, 18 wide, comes back as 0.18.
    t.units = GridTable::Units::Shares;
    // Two rows of five places, the second with its gap where the first has it, and a
    // third whose first place has no width of its own in the other rows.
    t.rows = {{{cell("a", 18), cell("b", 29), cell("", 5), cell("c", 32), cell("d", 16)}},
              {{cell("e", 36), cell("f", 11), cell("", 5), cell("g", 32), cell("h", 16)}},
              {{cell("i", 47), cell("", 5), cell("j", 48)}}};
    const auto placed = placeGrid(t);
    ASSERT_TRUE(placed);
    // A column ends wherever any row has an edge. The rows end their cells at 18, 47, 52, 84; at
    // 36, 47, 52, 84; and at 47, 52. The five different edges inside the table and its right side
    // make six columns.
    ASSERT_EQ(placed->columns.size(), 6u);  // edges 18, 36, 47, 52, 84
    EXPECT_NEAR(placed->columns[0], 0.18, 1e-9);
    // Pairs of first column and span. "e" runs from 0 to 36, over the edge at 18 that only the
    // first row has, so it takes columns 0 and 1 and pushes "f" to column 2.
    const std::vector<std::pair<int, int>> second = {{0, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    for (size_t c = 0; c < second.size(); ++c) {
        EXPECT_EQ(placed->rows[1][c].firstColumn, second[c].first) << c;
        EXPECT_EQ(placed->rows[1][c].columnSpan, second[c].second) << c;
    }
    // "i" ends at 47, past the edges 18 and 36, which gives it three columns. "j" runs from 52 to
    // the right side over the edge at 84, which gives it two.
    EXPECT_EQ(placed->rows[2][0].columnSpan, 3);
    EXPECT_EQ(placed->rows[2][2].columnSpan, 2);
}

TEST(GridTable, TallCellCoversThePlaceBelow)
{
    GridTable t;
    // The row below still lists a cell of width 40 for the covered place. That width makes "номер"
    // start at 40, so the edges are 40 and 70 and "Документ" spans the two columns under it.
    t.rows = {{{cell("Наименование", 40, 2), cell("Документ", 60)}},
              {{cell("", 40), cell("номер", 30), cell("дата", 30)}}};
    const auto placed = placeGrid(t);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->rows[0][0].rowSpan, 2);
    EXPECT_EQ(placed->rows[0][1].columnSpan, 2);
    // A covered place keeps its entry in the placed row but points to no cell, so code that walks
    // the rows must test the pointer before it reads the text.
    EXPECT_EQ(placed->rows[1][0].cell, nullptr);

    // A span of 3 in a table of two rows reaches past the last row: the whole grid is refused, and
    // the span is not cut down to fit. A cell of zero width and a table with no rows are refused
    // as well.
    GridTable tooTall;
    tooTall.rows = {{{cell("x", 10, 3)}}, {{cell("y", 10)}}};
    EXPECT_FALSE(placeGrid(tooTall));
    GridTable noWidth;
    noWidth.rows = {{{cell("x", 0)}}};
    EXPECT_FALSE(placeGrid(noWidth));
    EXPECT_FALSE(placeGrid(GridTable{}));
}

class GridTableFormats : public testing::TestWithParam<Format> {};

TEST_P(GridTableFormats, TextKeepsItsBlanksTabsAndLineBreaks)
{
    std::optional<Document> doc = openTemplate(QStringLiteral("spisok"), GetParam());
    ASSERT_TRUE(doc);
    // The template may have tables of its own, and tables are numbered from 1, so the appended one
    // is number before + 1.
    const int before = doc->tableCount();
    GridTable t;
    // The blank after \x01 also ends the hex escape. The control character has no place in XML
    // 1.0, so it must be dropped from the text while the blank beside it stays.
    t.rows = {{{cell("      Выдан:\tкем\nи когда", 100), cell("без\x01 знака", 100)}}};
    ASSERT_TRUE(doc->appendGrid(t));
    ASSERT_EQ(doc->tableCount(), before + 1);
    EXPECT_EQ(doc->cellText(before + 1, 1, 1), QStringLiteral("      Выдан:\tкем\nи когда"));
    // cellText takes the table, then the column, then the row: this is the second cell of the only
    // row.
    EXPECT_EQ(doc->cellText(before + 1, 2, 1), QStringLiteral("без знака"));
    // A refused grid must leave the document as it was, with no empty table behind it, hence the
    // second look at the count.
    EXPECT_FALSE(doc->appendGrid(GridTable{}));
    EXPECT_EQ(doc->tableCount(), before + 1);
}

// A template with a bookmark in its first paragraph and a closing paragraph after it.
Document markedDocument(Format format)
{
    // Neither format's body has a table in it, so every table counted or found later was put there
    // by the test.
    Package package;
    if (format == Format::Odf) {
        package.setPart(QStringLiteral("mimetype"), QByteArrayLiteral("application/vnd.oasis.opendocument.text"));
        package.setPart(QStringLiteral("content.xml"),
                        QByteArrayLiteral("<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                          "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                                          "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\">"
                                          "<office:body><office:text><text:p>начало<text:bookmark text:name=\"здесь\"/></text:p>"
                                          "<text:p>конец</text:p></office:text></office:body></office:document-content>"));
    } else {
        package.setPart(QStringLiteral("word/document.xml"),
                        QByteArrayLiteral("<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                                          "<w:body><w:p><w:bookmarkStart w:id=\"0\" w:name=\"здесь\"/><w:r><w:t>начало</w:t></w:r>"
                                          "<w:bookmarkEnd w:id=\"0\"/></w:p><w:p><w:r><w:t>конец</w:t></w:r></w:p>"
                                          "<w:sectPr/></w:body></w:document>"));
    }
    return std::move(*Document::fromPackage(std::move(package), format));
}

TEST_P(GridTableFormats, TablesWrittenAtOnceMakeTheSameFile)
{
    // The same tables appended into the tree and written out at once must give the main
    // part byte for byte: several megabytes of them at the end (packed in pieces), with
    // paragraphs between, and then two more after the bookmark, before all of those.
    const auto fill = [](Document& doc, bool atOnce, bool beforeToo) {
        // The mode is chosen before the first append, so all tables of this document take the same
        // way out.
        if (atOnce)
            doc.writeTablesAtOnce();
        // One block serves all the tables: what is set here holds for each of them, while the rows
        // and the looks are set anew on every turn of the loop.
        TableBlock table;
        table.widths = {40, 80, 30};
        table.headerRows = 1;
        table.header.borders = table.body.borders = true;
        table.header.text.bold = true;
        table.body.font = QStringLiteral("Times New Roman");
        // Texts each format marks up or escapes: blanks the office suite collapses, line
        // breaks and tabs, characters XML gives meaning to or cannot carry, empty cells,
        // letters outside the basic plane and a long text.
        const QString tricky[] = {QString(),
                                  QStringLiteral(" "),
                                  QStringLiteral("  два   пробела \n  после\n\nстроки "),
                                  QStringLiteral("a&b<c>d\"e'f ]]> &amp;"),
                                  QStringLiteral("\t\tдва таба\t"),
                                  QStringLiteral("\n"),
                                  QStringLiteral("\x01\x1f"),
                                  QStringLiteral("до\x0bпосле\rконец"),
                                  QString::fromUtf8("𝔸 € ё \xef\xbf\xbe"),
                                  QString(QChar(0xD800)) + QStringLiteral("одинокая"),
                                  QStringLiteral("Длинный текст ").repeated(200)};
        const qsizetype trickyCount = std::size(tricky);
        for (int k = 0; k < 300; ++k) {
            table.rows = {{QStringLiteral("Фамилия"), QStringLiteral("Имя"), QStringLiteral("Год")}};
            for (int r = 0; r < 30; ++r)
                table.rows.push_back({QStringLiteral("О'Нил & <сын> %1").arg(r), QStringLiteral("Пётр\nПавлович"),
                                      QStringLiteral("\t \"%1\"").arg(1980 + k)});
            // Shifting the second and third columns by k and 2k puts different texts side by side
            // in each table. With 11 texts, k = 3 and t = 9 give the texts 9, 1 and 4. At k = 0
            // all three cells of a row hold the same text.
            for (qsizetype t = 0; t < trickyCount; ++t)
                table.rows.push_back({tricky[t], tricky[(t + k) % trickyCount], tricky[(t + 2 * k) % trickyCount]});
            // The looks change at different steps, so they meet in many combinations. Table k = 5
            // spans the text width, keeps with what follows and is aligned right all at once; k =
            // 3 has no header, so its row of captions is drawn as body.
            table.spanTextWidth = k % 2 == 1;
            // Looks the tables of the documents take: no header, or one of lines other than the body's.
            table.headerRows = k % 5 == 3 ? 0 : 1;
            table.header.borders = k % 7 != 4;
            table.body.text.keepWithNext = k % 3 == 2;
            table.body.text.align = k % 4 == 1 ? std::optional(Align::Right) : std::nullopt;
            EXPECT_TRUE(doc.appendTable(table));
            doc.appendParagraph(QStringLiteral("Строка %1").arg(k), {true, 10, Align::Centre});
        }
        // An empty block is refused in both modes. The count of 300 and the comparison of the
        // parts below would show anything it left behind.
        EXPECT_FALSE(doc.appendTable(TableBlock{}));
        // These two reuse the block as the last turn, k = 299, left it. They are appended last but
        // stand before all the others in the text, so writing out cannot rely on the order of the
        // calls alone.
        if (beforeToo) {
            EXPECT_TRUE(doc.appendAfterBookmark(QStringLiteral("здесь")));
            for (int k = 0; k < 2; ++k)
                EXPECT_TRUE(doc.appendTable(table));
        }
    };
    // The lambda returns a value, which rules out the ASSERT macros, as they return nothing. A
    // failed save or read is therefore recorded by EXPECT, and an empty array is returned.
    const auto mainPart = [](const Document& doc) {
        const std::optional<QByteArray> bytes = doc.bytes();
        EXPECT_TRUE(bytes);
        const std::optional<Package> package = bytes ? readPackage(*bytes) : std::nullopt;
        EXPECT_TRUE(package);
        return package ? package->part(GetParam() == Format::Odf ? QStringLiteral("content.xml")
                                                                 : QStringLiteral("word/document.xml"))
                       : QByteArray();
    };
    for (bool beforeToo : {false, true}) {
        SCOPED_TRACE(beforeToo ? "tables before the earlier ones too" : "tables in order");
        Document inTree = markedDocument(GetParam());
        Document atOnce = markedDocument(GetParam());
        fill(inTree, false, beforeToo);
        fill(atOnce, true, beforeToo);
        const QByteArray expected = mainPart(inTree);
        // More than 4 MiB (4194304 bytes). The floor also keeps two empty parts from passing as
        // equal.
        EXPECT_GT(expected.size(), 4 << 20);
        // The blank in the first pattern and the closing bracket in the second keep out longer
        // names such as table:table-row and w:tblPr. The count is 300 from the loop, and two more
        // after the bookmark.
        EXPECT_EQ(expected.count(GetParam() == Format::Odf ? "<table:table " : "<w:tbl>"), beforeToo ? 302 : 300);
        EXPECT_EQ(mainPart(atOnce), expected);
        // The tables written out are no longer counted.
        EXPECT_EQ(atOnce.tableCount(), 0);
    }
}

TEST_P(GridTableFormats, TablesWrittenAtOnceKeepTheirOwnLooks)
{
    // Each look differs from the first in one thing only, and comes between tables of the
    // first: a look printed once and kept must never stand for another.
    TableBlock first;
    first.widths = {40, 80, 30};
    first.headerRows = 1;
    first.header.borders = first.body.borders = true;
    first.header.text.pointSize = first.body.text.pointSize = 8;
    first.rows = {{QStringLiteral("№"), QStringLiteral("Фамилия"), QStringLiteral("Год")},
                  {QStringLiteral("1"), QStringLiteral("Петров"), QStringLiteral("1980")}};
    // Each change is applied to a fresh copy of the first block, so the changes do not add up. A
    // new field of the look needs its own entry here to be covered.
    std::vector<std::pair<const char*, std::function<void(TableBlock&)>>> changes{
        {"widths", [](TableBlock& t) { t.widths[2] = 35; }},
        {"spans the text width", [](TableBlock& t) { t.spanTextWidth = true; }},
        {"no header", [](TableBlock& t) { t.headerRows = 0; }},
        {"header without lines", [](TableBlock& t) { t.header.borders = false; }},
        {"body without lines", [](TableBlock& t) { t.body.borders = false; }},
        {"header bold", [](TableBlock& t) { t.header.text.bold = true; }},
        {"body size", [](TableBlock& t) { t.body.text.pointSize = 10; }},
        {"body right", [](TableBlock& t) { t.body.text.align = Align::Right; }},
        {"body with what follows", [](TableBlock& t) { t.body.text.keepWithNext = true; }},
        {"header typeface", [](TableBlock& t) { t.header.font = QStringLiteral("Arial"); }},
        {"body typeface", [](TableBlock& t) { t.body.font = QStringLiteral("Arial"); }},
    };
    const auto fill = [&](Document& doc, bool atOnce) {
        if (atOnce)
            doc.writeTablesAtOnce();
        for (const auto& [name, change] : changes) {
            TableBlock other = first;
            change(other);
            EXPECT_TRUE(doc.appendTable(first));
            EXPECT_TRUE(doc.appendTable(other)) << name;
        }
        // With this last table each of the 11 changed looks has the first look on both sides, 23
        // tables in all. A kept look that was wrongly replaced by the changed one would show in
        // the table after it.
        EXPECT_TRUE(doc.appendTable(first));
    };
    const auto mainPart = [](const Document& doc) {
        const std::optional<QByteArray> bytes = doc.bytes();
        const std::optional<Package> package = bytes ? readPackage(*bytes) : std::nullopt;
        return package ? package->part(GetParam() == Format::Odf ? QStringLiteral("content.xml")
                                                                 : QStringLiteral("word/document.xml"))
                       : QByteArray();
    };
    Document inTree = markedDocument(GetParam());
    Document atOnce = markedDocument(GetParam());
    fill(inTree, false);
    fill(atOnce, true);
    const QByteArray expected = mainPart(inTree);
    // This mainPart gives an empty array on failure without reporting it, so two failed saves
    // would compare equal if this did not stop the test.
    ASSERT_FALSE(expected.isEmpty());
    // Compared inside EXPECT_TRUE, so a mismatch does not print both parts in full.
    EXPECT_TRUE(mainPart(atOnce) == expected);
}

TEST_P(GridTableFormats, TablesGoAfterTheBookmarkInTheOrderAppended)
{
    Document doc = markedDocument(GetParam());
    EXPECT_FALSE(doc.appendAfterBookmark(QStringLiteral("нет такой")));
    // The place moves on with each table: the second one goes after the first, not straight after
    // the bookmark's paragraph.
    ASSERT_TRUE(doc.appendAfterBookmark(QStringLiteral("здесь")));
    GridTable first;
    first.rows = {{{cell("первая", 100)}}};
    GridTable second;
    second.rows = {{{cell("вторая", 100)}}};
    ASSERT_TRUE(doc.appendGrid(first));
    ASSERT_TRUE(doc.appendGrid(second));
    // This ends the run after the bookmark: the table appended next must stand after the closing
    // paragraph.
    doc.appendAfterBookmark(QString());
    GridTable last;
    last.rows = {{{cell("последняя", 100)}}};
    ASSERT_TRUE(doc.appendGrid(last));
    const auto bytes = doc.bytes();
    ASSERT_TRUE(bytes);
    const auto package = readPackage(*bytes);
    ASSERT_TRUE(package);
    const QString text = QString::fromUtf8(
        package->part(GetParam() == Format::Odf ? QStringLiteral("content.xml") : QStringLiteral("word/document.xml")));
    std::vector<qsizetype> at;
    for (const char* word : {"начало", "первая", "вторая", "конец", "последняя"})
        at.push_back(text.indexOf(QString::fromUtf8(word)));
    // indexOf gives -1 for a missing word, which breaks the rising order at any place but the
    // first. The check of the front after the loop covers that one, so together they prove that
    // all five words are there.
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_LT(at[i - 1], at[i]) << i;
    EXPECT_GE(at.front(), 0);
}

// Every TEST_P above runs once for each format, and the suffix in the test's name tells which one
// failed.
INSTANTIATE_TEST_SUITE_P(BothFormats, GridTableFormats, testing::Values(Format::Odf, Format::Ooxml),
                         [](const testing::TestParamInfo<Format>& p) { return p.param == Format::Odf ? "Odt" : "Docx"; });

}  // namespace

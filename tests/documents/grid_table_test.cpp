// Tables drawn cell by cell: rows of their own widths put on one grid of columns, cells
// reaching over the rows below, and the texts as both formats keep them.

#include "documents/engine/document.h"
#include "documents/engine/grid_table.h"
#include "documents/engine/template_store.h"

#include <gtest/gtest.h>

namespace {

using namespace documents::engine;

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
    t.units = GridTable::Units::Shares;
    // Two rows of five places, the second with its gap where the first has it, and a
    // third whose first place has no width of its own in the other rows.
    t.rows = {{{cell("a", 18), cell("b", 29), cell("", 5), cell("c", 32), cell("d", 16)}},
              {{cell("e", 36), cell("f", 11), cell("", 5), cell("g", 32), cell("h", 16)}},
              {{cell("i", 47), cell("", 5), cell("j", 48)}}};
    const auto placed = placeGrid(t);
    ASSERT_TRUE(placed);
    ASSERT_EQ(placed->columns.size(), 6u);  // edges 18, 36, 47, 52, 84
    EXPECT_NEAR(placed->columns[0], 0.18, 1e-9);
    const std::vector<std::pair<int, int>> second = {{0, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    for (size_t c = 0; c < second.size(); ++c) {
        EXPECT_EQ(placed->rows[1][c].firstColumn, second[c].first) << c;
        EXPECT_EQ(placed->rows[1][c].columnSpan, second[c].second) << c;
    }
    EXPECT_EQ(placed->rows[2][0].columnSpan, 3);
    EXPECT_EQ(placed->rows[2][2].columnSpan, 2);
}

TEST(GridTable, TallCellCoversThePlaceBelow)
{
    GridTable t;
    t.rows = {{{cell("Наименование", 40, 2), cell("Документ", 60)}},
              {{cell("", 40), cell("номер", 30), cell("дата", 30)}}};
    const auto placed = placeGrid(t);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->rows[0][0].rowSpan, 2);
    EXPECT_EQ(placed->rows[0][1].columnSpan, 2);
    EXPECT_EQ(placed->rows[1][0].cell, nullptr);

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
    const int before = doc->tableCount();
    GridTable t;
    t.rows = {{{cell("      Выдан:\tкем\nи когда", 100), cell("без\x01 знака", 100)}}};
    ASSERT_TRUE(doc->appendGrid(t));
    ASSERT_EQ(doc->tableCount(), before + 1);
    EXPECT_EQ(doc->cellText(before + 1, 1, 1), QStringLiteral("      Выдан:\tкем\nи когда"));
    EXPECT_EQ(doc->cellText(before + 1, 2, 1), QStringLiteral("без знака"));
    EXPECT_FALSE(doc->appendGrid(GridTable{}));
    EXPECT_EQ(doc->tableCount(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, GridTableFormats, testing::Values(Format::Odf, Format::Ooxml),
                         [](const testing::TestParamInfo<Format>& p) { return p.param == Format::Odf ? "Odt" : "Docx"; });

}  // namespace

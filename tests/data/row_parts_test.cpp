#include "data/work/row_parts.h"

#include "data/tables/schema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

const data::TableDef& table(const char* name) { return *data::findTable(QString::fromLatin1(name)); }

// The pieces of each table, in the order of their keys.
std::map<size_t, std::vector<data::KeyPiece>> byTable(std::vector<data::KeyPiece> pieces)
{
    std::map<size_t, std::vector<data::KeyPiece>> out;
    for (data::KeyPiece& p : pieces)
        out[p.table].push_back(std::move(p));
    for (auto& [table, list] : out)
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.low < b.low; });
    return out;
}

// Every table's pieces follow one another without a gap or an overlap, open-ended at both
// ends, a large table cut and a small one, one without a range or with keys too far apart
// read whole; the largest pieces come first.
TEST(KeyPieces, CoverEveryTableOnceLargestFirst)
{
    const struct {
        const char* table;
        data::KeyRange range;
        size_t most;   // pieces at most
        size_t least;  // pieces at least
    } cases[] = {
        {"vade", std::pair<qint64, qint64>{1, 50'000}, 8, 4},
        {"otpusk1", std::pair<qint64, qint64>{7, 200'006}, 8, 2},
        {"ldds", std::pair<qint64, qint64>{1, 1}, 1, 1},
        {"semja", std::nullopt, 1, 1},
        {"dolsh", std::pair<qint64, qint64>{1, 5'000'000'000}, 1, 1},
        {"videos", std::pair<qint64, qint64>{9, 3}, 1, 1},
    };
    std::vector<data::TableRead> tables;
    std::vector<data::KeyRange> ranges;
    for (const auto& c : cases) {
        tables.push_back({&table(c.table), {}, false});
        ranges.push_back(c.range);
    }
    const std::vector<data::KeyPiece> pieces = data::keyPieces(tables, ranges, 8);
    EXPECT_TRUE(std::is_sorted(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.values > b.values; }));
    const auto split = byTable(pieces);
    ASSERT_EQ(split.size(), std::size(cases));
    for (const auto& [k, list] : split) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.table);
        EXPECT_GE(list.size(), c.least);
        EXPECT_LE(list.size(), c.most);
        EXPECT_TRUE(list.front().first);
        EXPECT_TRUE(list.back().last);
        if (list.size() == 1) {
            EXPECT_EQ(data::pieceCondition(list.front(), QStringLiteral("k")), QString());
            continue;
        }
        EXPECT_EQ(list.front().low, c.range->first);
        EXPECT_EQ(list.back().high, c.range->second);
        for (size_t n = 1; n < list.size(); ++n) {
            EXPECT_FALSE(list[n].first);
            EXPECT_FALSE(list[n - 1].last);
            EXPECT_EQ(list[n].low, list[n - 1].high + 1) << "piece " << n;
            EXPECT_LE(list[n].low, list[n].high) << "piece " << n;
        }
        EXPECT_EQ(data::pieceCondition(list.front(), QStringLiteral("k")), QStringLiteral("k <= %1").arg(list.front().high));
        EXPECT_EQ(data::pieceCondition(list[1], QStringLiteral("k")),
                  QStringLiteral("k >= %1 AND k <= %2").arg(list[1].low).arg(list[1].high));
        EXPECT_EQ(data::pieceCondition(list.back(), QStringLiteral("k")), QStringLiteral("k >= %1").arg(list.back().low));
    }
}

// The rows of pieces read in any order come back in each table's key order; a piece not
// read moves nothing.
TEST(KeyPieces, JoinInTheOrderOfTheirKeys)
{
    std::vector<data::TableRead> tables{{&table("vade"), {}, false}, {&table("ldds"), {}, false}};
    const auto piece = [&](size_t t, qint64 low, int value) {
        data::KeyPiece p;
        p.table = t;
        p.low = low;
        p.rows = data::emptyRows(*tables[t].table);
        p.rows.appendBlankRow();
        p.rows.setValue(0, 0, QVariant(value));
        p.read = true;
        return p;
    };
    std::vector<data::KeyPiece> pieces{piece(0, 200, 3), piece(1, 0, 9), piece(0, 1, 1), piece(0, 100, 2)};
    pieces[1].read = false;
    EXPECT_FALSE(data::joinPieces(pieces, tables));
    EXPECT_EQ(tables[0].rows.rowCount(), 0u);

    pieces[1].read = true;
    ASSERT_TRUE(data::joinPieces(pieces, tables));
    std::vector<int> vade;
    for (size_t r = 0; r < tables[0].rows.rowCount(); ++r)
        vade.push_back(tables[0].rows.value(r, 0).toInt());
    EXPECT_EQ(vade, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(tables[1].rows.rowCount(), 1u);
    EXPECT_TRUE(tables[0].read && tables[1].read);
}

}  // namespace

/*
 * Checks how an order number is put together as text, how it is drawn from the counters kept in
 * chbas, and how it can be previewed without being drawn. The text cases need no database. The
 * NumberSeries cases run through OnEachDatabase: setSeries puts known counters in place, the
 * orders functions take or peek, and stored reads the column back, so the number issued is
 * compared with the counter left behind.
 */
#include "orders/number_series.h"

#include "data/rows/loaders.h"
#include "data/rows/statements.h"

#include "shell_test_context.h"
#include "test_databases.h"

#include <QSet>

#include <gtest/gtest.h>

#include <thread>

namespace {

using orders::Series;
using testing_support::OnEachDatabase;
using testing_support::ShellTestContext;

struct NumberTextCase {
    // Becomes the last part of the generated test name, so it has to be unique in the list and
    // hold only characters that gtest accepts there.
    const char* name;
    QString prefix;
    qint64 number;
    QString suffix;
    QString expected;
};

class OrderNumberText : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(OrderNumberText, JoinsTrimmedPrefixDigitsAndSuffix)
{
    const NumberTextCase& c = GetParam();
    EXPECT_EQ(orders::orderNumberText(c.prefix, c.number, c.suffix), c.expected);
}

// Each affix is trimmed by itself before joining: "  К- ", 15 and " /у  " give "К-15/у", so blanks
// next to the digits go as well as the outer ones. A null affix adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderNumberText,
    ::testing::Values(NumberTextCase{"PrefixAndSuffix", u"К-"_qs, 15, u"/у"_qs, u"К-15/у"_qs},
                      NumberTextCase{"BlanksAroundAreDropped", u"  К- "_qs, 15, u" /у  "_qs, u"К-15/у"_qs},
                      NumberTextCase{"NumberAlone", QString(), 15, QString(), u"15"_qs},
                      NumberTextCase{"ZeroIsANumber", QString(), 0, QString(), u"0"_qs},
                      NumberTextCase{"NoLeadingZeros", u"№"_qs, 7, QString(), u"№7"_qs}),
    [](const auto& c) { return std::string(c.param.name); });

class NumberSeries : public OnEachDatabase {
protected:
    // The assertion leaves only this helper when it fails; the calling test still runs on after
    // it.
    void setSeries(const data::FieldValues& values)
    {
        ASSERT_TRUE(data::updateRow(db(), *data::findTable(u"chbas"), 1, values).ok());
    }
    // Reads through a fresh context, so no working table loaded by a test can stand in for the
    // stored value. With no rows, value(0) gives an invalid QVariant, which reads as 0.
    QVariant stored(const char* column) { return ShellTestContext(db()).column("chbas", column).value(0); }
};

// Each series takes its value and affixes from its own columns and advances only itself.
TEST_P(NumberSeries, EachSeriesIssuesItsStoredNumberAndAdvancesOnlyItself)
{
    // The counters 15, 40 and 7 and the affixes all differ, so a series reading another one's
    // column would show in the text. The empty contract suffix leaves plain "ТД-7".
    setSeries({{u"nompri"_qs, 15}, {u"prefpri1"_qs, u"К-"_qs}, {u"prefpri2"_qs, u"/у"_qs},
               {u"nompri1"_qs, 40}, {u"prefpri3"_qs, u"К"_qs}, {u"prefpri4"_qs, u"-к"_qs},
               {u"nomdog"_qs, 7}, {u"prefdog1"_qs, u"ТД-"_qs}, {u"prefdog2"_qs, QString()}});

    struct Case {
        Series series;
        QString text;
        const char* column;
        // The column holds the next number to issue: after 15 is taken it reads 16.
        qint64 after;
    };
    const Case cases[] = {{Series::General, u"К-15/у"_qs, "nompri", 16},
                          {Series::BusinessTrip, u"К40-к"_qs, "nompri1", 41},
                          {Series::Contract, u"ТД-7"_qs, "nomdog", 8}};
    for (const Case& c : cases) {
        auto taken = orders::takeNumber(db(), 1, c.series);
        ASSERT_TRUE(taken.ok()) << taken.status.message().toStdString();
        EXPECT_TRUE(taken.value.fromSeries);
        EXPECT_EQ(taken.value.text(), c.text);
        EXPECT_EQ(stored(c.column).toLongLong(), c.after) << c.column;
    }
    // Each was advanced once, by its own take.
    EXPECT_EQ(stored("nompri").toLongLong(), 16);
    // Read again after the loop, because a later take could have moved a counter that had already
    // been checked.
    EXPECT_EQ(stored("nompri1").toLongLong(), 41);
    EXPECT_EQ(stored("nomdog").toLongLong(), 8);
}

TEST_P(NumberSeries, SeriesStoredAsZeroIssuesZeroFirst)
{
    // Zero is a number like any other here, not a sign of an unset counter: the takes give 0 and 1
    // and leave 2.
    setSeries({{u"nompri"_qs, 0}});
    auto first = orders::takeNumber(db(), 1, Series::General);
    auto second = orders::takeNumber(db(), 1, Series::General);
    EXPECT_EQ(first.value.value, 0);
    EXPECT_EQ(second.value.value, 1);
    EXPECT_EQ(stored("nompri").toLongLong(), 2);
}

TEST_P(NumberSeries, OrganisationWithoutRowGetsOneWithTheLastAffixesAndNothingMoves)
{
    setSeries({{u"nompri"_qs, 15}});
    // With no row for 99 the affixes passed in are used and numbering begins at 1, giving "П-1/к";
    // fromSeries tells the caller that no counter stands behind it.
    auto taken = orders::takeNumber(db(), 99, Series::General, u"П-"_qs, u"/к"_qs);
    ASSERT_TRUE(taken.ok());
    EXPECT_FALSE(taken.value.fromSeries);
    EXPECT_EQ(taken.value.text(), u"П-1/к"_qs);
    EXPECT_EQ(stored("nompri").toLongLong(), 15);
}

// The number a form shows comes from the working table, without touching the server.
TEST_P(NumberSeries, PeekReadsTheWorkingTableOnly)
{
    setSeries({{u"nompri"_qs, 15}, {u"prefpri1"_qs, u"К-"_qs}});
    data::Workspace ws;
    ASSERT_TRUE(data::zapros(db(), ws, u"chbas").ok());
    // Organisation 1 is in the loaded table and shows its 15; organisation 5 is not, so the passed
    // prefix and 1 give "А1".
    EXPECT_EQ(orders::peekNumber(ws.table(u"chbas"), 1, Series::General).text(), u"К-15"_qs);
    EXPECT_EQ(orders::peekNumber(ws.table(u"chbas"), 5, Series::General, u"А"_qs).text(), u"А1"_qs);
    EXPECT_EQ(stored("nompri").toLongLong(), 15);
}

// Two workstations numbering at the same moment: every number is issued exactly once.
TEST_P(NumberSeries, TwoWorkstationsTakingAtOnceNeverShareANumber)
{
    constexpr int perWorkstation = 60;
    const data::ConnectionSettings settings = scratch().settings();
    // Each thread writes only to the slot of its own index and opens its own Database, so nothing
    // here needs a lock. Failures are kept as text and checked after both joins, when the vectors
    // are no longer being written.
    std::vector<qint64> issued[2];
    std::vector<QString> failures[2];
    auto workstation = [&](int which) {
        data::Database own(settings);
        for (int i = 0; i < perWorkstation; ++i) {
            auto taken = orders::takeNumber(own, 1, Series::General);
            if (taken.ok())
                issued[which].push_back(taken.value.value);
            else
                failures[which].push_back(taken.status.message());
        }
    };
    std::thread a(workstation, 0), b(workstation, 1);
    a.join();
    b.join();
    for (const auto& f : failures)
        EXPECT_TRUE(f.empty()) << f.front().toStdString();

    QSet<qint64> seen;
    for (const auto& numbers : issued)
        for (qint64 n : numbers)
            seen.insert(n);
    // The set drops repeats, so 120 entries mean that no number was issued twice. The counter must
    // then stand one past the highest: numbers 1 to 120 would leave 121.
    EXPECT_EQ(seen.size(), 2 * perWorkstation);
    EXPECT_EQ(stored("nompri").toLongLong(), *std::max_element(seen.begin(), seen.end()) + 1);
}

TEST_P(NumberSeries, PersonnelNumberFollowsTheLastIssuedAndReachesTheWorkingTable)
{
    // Unlike the order counters, tabno holds the last number issued: 41 gives 42, then 43, and 43
    // is what stays stored.
    setSeries({{u"tabno"_qs, 41}});
    ShellTestContext t(db());
    ASSERT_TRUE(data::zapros(db(), t.ws, u"chbas").ok());
    auto first = orders::drawPersonnelNumber(t.ctx);
    auto second = orders::drawPersonnelNumber(t.ctx);
    ASSERT_TRUE(first.ok()) << first.status.message().toStdString();
    EXPECT_EQ(first.value, 42);
    EXPECT_EQ(second.value, 43);
    EXPECT_EQ(stored("tabno").toLongLong(), 43);
    t.ws.table(u"chbas").first();
    EXPECT_EQ(t.ws.table(u"chbas").integer(u"tabno"), 43);

    // A missing organisation row is a failure here, whereas takeNumber falls back to 1.
    t.g.basaooo = 99;
    EXPECT_FALSE(orders::drawPersonnelNumber(t.ctx).ok());
}

SHTATORIA_ON_EACH_DATABASE(NumberSeries);

}  // namespace

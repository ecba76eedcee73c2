/*
 * Checks that a save through updateRowAndWorkRow, saveSetting or changeStoredRow reaches the
 * server and the loaded working table together, or neither of them when the server refuses. The
 * fixture writes its rows with plain SQL, loads them into one workspace, and the cases then
 * compare that workspace with values read back from the server. A refusal is provoked by renaming
 * the table, so the save's own statement no longer finds it. The last case also counts filter
 * calls, to show that a save does not widen the next view.
 */
#include "data/rows/loaders.h"
#include "data/rows/row_saving.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"

#include "test_databases.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using testing_support::OnEachDatabase;

// Holds two "povkv" rows of employee 5, keys 21 and 22, and a "nast" row with "pernap" off, each
// present on the server and in ws when a case begins.
class RowSaving : public OnEachDatabase {
protected:
    void SetUp() override
    {
        // A skip inside the base SetUp returns only from that function, so it has to be tested
        // here before any SQL runs.
        OnEachDatabase::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(run(QStringLiteral("INSERT INTO \"povkv\" (\"nn\", \"nn1\", \"nono\", \"namuch\") VALUES (5, 1, 21, 'Старое')")).ok());
        ASSERT_TRUE(run(QStringLiteral("INSERT INTO \"povkv\" (\"nn\", \"nn1\", \"nono\", \"namuch\") VALUES (5, 2, 22, 'Другое')")).ok());
        ASSERT_TRUE(run(QStringLiteral("INSERT INTO \"nast\" (\"pernap\") VALUES (0)")).ok());
        // Loading comes after the inserts, because the working tables hold what the server had at
        // the moment they were read.
        for (QStringView table : {u"povkv", u"nast"})
            ASSERT_TRUE(data::zapros(db(), ws, table).ok());
    }

    data::Status run(const QString& sql)
    {
        data::Connection c = db().connect();
        return data::exec(c, QStringLiteral("test step"), sql);
    }

    // Gives the first column of the first row, or an invalid QVariant when the query fails or
    // finds nothing.
    QVariant onServer(const QString& sql)
    {
        data::Connection c = db().connect();
        auto r = data::select(c, QStringLiteral("read back"), sql);
        EXPECT_TRUE(r.ok()) << r.status.message().toStdString();
        return r.ok() && !r.value->eof() ? r.value->valueAt(r.value->recno(), 0) : QVariant();
    }

    data::Workspace ws;
};

// The server row and its working row change together, and only together: a refused UPDATE
// leaves the working row as it was.
TEST_P(RowSaving, RowAndItsWorkingRowChangeOnlyWhenTheServerTookIt)
{
    // The order matters: the accepted pass stores "Новое", and the refused pass then expects that
    // same text instead of its own "Отклонено".
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "taken");
        const QString text = refused ? u"Отклонено"_qs : u"Новое"_qs;
        if (refused) {
            ASSERT_TRUE(run(QStringLiteral("ALTER TABLE \"povkv\" RENAME TO \"povkv_gone\"")).ok());
        }
        data::WorkTable& rows = ws.table(u"povkv");
        const data::Status s =
            data::updateRowAndWorkRow(db(), *data::findTable(u"povkv"), rows, 1, {{QStringLiteral("namuch"), text}});
        EXPECT_EQ(s.ok(), !refused);
        EXPECT_EQ(rows.valueAt(1, u"namuch").toString(), u"Новое"_qs);
        EXPECT_EQ(rows.valueAt(2, u"namuch").toString(), u"Другое"_qs);
        // The table is still renamed in this pass, so a read back under its old name would fail.
        if (refused)
            continue;
        EXPECT_EQ(onServer(u"SELECT \"namuch\" FROM \"povkv\" WHERE \"nono\" = 21"_qs).toString(), u"Новое"_qs);
        EXPECT_EQ(onServer(u"SELECT \"namuch\" FROM \"povkv\" WHERE \"nono\" = 22"_qs).toString(), u"Другое"_qs);
    }
}

TEST_P(RowSaving, SettingOfAOneRowTableReachesItsWorkingRowOnlyWhenTheServerTookIt)
{
    const data::TableDef& nast = *data::findTable(u"nast");
    ASSERT_TRUE(data::saveSetting(db(), ws, nast, {{QStringLiteral("pernap"), true}}).ok());
    EXPECT_EQ(onServer(u"SELECT \"pernap\" FROM \"nast\""_qs).toInt(), 1);
    EXPECT_TRUE(ws.table(u"nast").valueAt(1, u"pernap").toBool());

    // The setting is now true on both sides, so a refused change to false would show in the
    // working row if it leaked through.
    ASSERT_TRUE(run(QStringLiteral("ALTER TABLE \"nast\" RENAME TO \"nast_gone\"")).ok());
    EXPECT_FALSE(data::saveSetting(db(), ws, nast, {{QStringLiteral("pernap"), false}}).ok());
    EXPECT_TRUE(ws.table(u"nast").valueAt(1, u"pernap").toBool());

    // A workspace without the table open takes the setting on the server alone.
    ASSERT_TRUE(run(QStringLiteral("ALTER TABLE \"nast_gone\" RENAME TO \"nast\"")).ok());
    data::Workspace empty;
    ASSERT_TRUE(data::saveSetting(db(), empty, nast, {{QStringLiteral("pernap"), false}}).ok());
    EXPECT_EQ(onServer(u"SELECT \"pernap\" FROM \"nast\""_qs).toInt(), 0);
}

// A cell saved in a section form of one employee: the row is read again and what changed is
// written, and the grid's next view still asks the employee's rows alone, in their order,
// where a view of the whole table would grow with every employee's rows.
TEST_P(RowSaving, AChangedRowKeepsTheViewToTheRowsItWasTold)
{
    for (const auto& [nono, nn1] : std::vector<std::pair<int, int>>{{23, 1}, {24, 2}, {25, 3}})
        ASSERT_TRUE(run(QStringLiteral("INSERT INTO \"povkv\" (\"nn\", \"nn1\", \"nono\", \"namuch\") VALUES (6, %1, %2, 'Чужое')")
                            .arg(nn1)
                            .arg(nono))
                        .ok());
    // The three rows of employee 6 went straight to the server; this second load brings the
    // working table to five.
    ASSERT_TRUE(data::zapros(db(), ws, u"povkv").ok());
    data::WorkTable& rows = ws.table(u"povkv");
    ASSERT_EQ(rows.recordCount(), 5);
    int asked = 0;
    const int nn = rows.fieldIndex(u"nn");
    std::vector<int> ofFive;
    for (int recno = 1; recno <= rows.recordCount(); ++recno)
        if (rows.valueAt(recno, nn).toLongLong() == 5)
            ofFive.push_back(recno);
    rows.defineTag(QStringLiteral("nn1"), QStringList{QStringLiteral("nn1")});
    rows.setOrder(QStringLiteral("nn1"));
    // The filter gets the matching record numbers and the column they were chosen by along with
    // the predicate, which counts its own calls.
    rows.setFilter(
        [&asked, nn](const data::WorkTable& t, int recno) {
            ++asked;
            return t.valueAt(recno, nn).toLongLong() == 5;
        },
        ofFive, nn);
    const std::vector<int> shown = rows.view();
    ASSERT_EQ(shown.size(), 2u);

    // Ordered by "nn1", the first row shown is the one with key 21, which the server check below
    // reads.
    const int first = shown.front();
    const data::Status saved = data::changeStoredRow(
        db(), *data::findTable(u"povkv"), rows, first,
        [](const data::WorkTable&, int) -> data::Result<data::FieldValues> {
            // "namuch" is neither the filtered nor the ordering column, so the same rows must
            // appear in the same order afterwards.
            return data::FieldValues{{QStringLiteral("namuch"), QStringLiteral("Новое")}};
        });
    ASSERT_TRUE(saved.ok()) << saved.message().toStdString();
    EXPECT_EQ(rows.valueAt(first, u"namuch").toString(), u"Новое"_qs);
    EXPECT_EQ(onServer(u"SELECT \"namuch\" FROM \"povkv\" WHERE \"nono\" = 21"_qs).toString(), u"Новое"_qs);
    // Zeroed after the save, so only the next view is counted: 2 calls for employee 5's rows,
    // where asking the whole table would make 5.
    asked = 0;
    EXPECT_EQ(rows.view(), shown);
    EXPECT_EQ(asked, 2) << "the view asked rows of other employees";
}

SHTATORIA_ON_EACH_DATABASE(RowSaving);

}  // namespace

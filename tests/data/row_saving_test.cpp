#include "data/rows/loaders.h"
#include "data/rows/row_saving.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"

#include "test_databases.h"

#include <gtest/gtest.h>

namespace {

using testing_support::OnEachDatabase;

class RowSaving : public OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(run(QStringLiteral("INSERT INTO \"povkv\" (\"nn\", \"nn1\", \"nono\", \"namuch\") VALUES (5, 1, 21, 'Старое')")).ok());
        ASSERT_TRUE(run(QStringLiteral("INSERT INTO \"povkv\" (\"nn\", \"nn1\", \"nono\", \"namuch\") VALUES (5, 2, 22, 'Другое')")).ok());
        ASSERT_TRUE(run(QStringLiteral("INSERT INTO \"nast\" (\"pernap\") VALUES (0)")).ok());
        for (QStringView table : {u"povkv", u"nast"})
            ASSERT_TRUE(data::zapros(db(), ws, table).ok());
    }

    data::Status run(const QString& sql)
    {
        data::Connection c = db().connect();
        return data::exec(c, QStringLiteral("test step"), sql);
    }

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

    ASSERT_TRUE(run(QStringLiteral("ALTER TABLE \"nast\" RENAME TO \"nast_gone\"")).ok());
    EXPECT_FALSE(data::saveSetting(db(), ws, nast, {{QStringLiteral("pernap"), false}}).ok());
    EXPECT_TRUE(ws.table(u"nast").valueAt(1, u"pernap").toBool());

    // A workspace without the table open takes the setting on the server alone.
    ASSERT_TRUE(run(QStringLiteral("ALTER TABLE \"nast_gone\" RENAME TO \"nast\"")).ok());
    data::Workspace empty;
    ASSERT_TRUE(data::saveSetting(db(), empty, nast, {{QStringLiteral("pernap"), false}}).ok());
    EXPECT_EQ(onServer(u"SELECT \"pernap\" FROM \"nast\""_qs).toInt(), 0);
}

SHTATORIA_ON_EACH_DATABASE(RowSaving);

}  // namespace

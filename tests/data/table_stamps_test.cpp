#include "data/connection/connection.h"
#include "data/rows/card_block.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/rows/table_stamps.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"

#include "test_databases.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using testing_support::OnEachDatabase;

class TableStamps : public OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        if (IsSkipped())
            return;
        for (int n : {1, 2, 3})
            ASSERT_TRUE(data::insertRow(db(), *data::findTable(u"semja"),
                                        {{QStringLiteral("nono"), n}, {QStringLiteral("nn"), 10 * n},
                                         {QStringLiteral("fam"), QStringLiteral("Родственник %1").arg(n)}})
                            .ok());
    }

    data::WorkTable* refreshed()
    {
        data::Connection c = db().connect();
        EXPECT_TRUE(data::refreshTables(c, ws, {QStringLiteral("semja")}).ok());
        return ws.find(u"semja");
    }

    // What another workstation does: its own connection, outside this process's tables.
    void elsewhere(const QString& sql)
    {
        data::Database other(scratch().settings());
        data::Connection c = other.connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("elsewhere"), sql).ok()) << sql.toStdString();
    }

    // In key order: a server gives an updated row back where it likes.
    QStringList surnames(data::WorkTable& t)
    {
        std::map<qint64, QString> byKey;
        for (int recno : t.view())
            byKey[t.valueAt(recno, u"nono").toLongLong()] = t.valueAt(recno, u"fam").toString().trimmed();
        QStringList out;
        for (const auto& [key, name] : byKey)
            out << name;
        return out;
    }

    data::Workspace ws;
};

// A table nobody wrote since it was read is kept, shown as a fresh read shows it; any write
// by anyone makes the next refresh read it again, and shows what was written.
TEST_P(TableStamps, AnUnchangedTableIsKeptAndEveryKindOfChangeIsReadAgain)
{
    data::WorkTable* first = refreshed();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(surnames(*first), (QStringList{"Родственник 1", "Родственник 2", "Родственник 3"}));

    // Left filtered, sorted and moved by a form: an unchanged refresh gives it back whole.
    first->setFilter([](const data::WorkTable& t, int recno) { return t.valueAt(recno, u"nn").toInt() == 20; });
    first->last();
    EXPECT_EQ(refreshed(), first) << "nothing changed: nothing read";
    EXPECT_EQ(first->viewCount(), 3);
    EXPECT_EQ(first->recno(), first->view().front());

    const struct {
        const char* what;
        const char* sql;
        QStringList shown;
    } changes[] = {
        {"an update", "UPDATE \"semja\" SET \"fam\" = 'Иванова' WHERE \"nono\" = 2",
         {"Родственник 1", "Иванова", "Родственник 3"}},
        {"an insert", "INSERT INTO \"semja\" (\"nono\", \"nn\", \"fam\") VALUES (4, 40, 'Петров')",
         {"Родственник 1", "Иванова", "Родственник 3", "Петров"}},
        {"a delete", "DELETE FROM \"semja\" WHERE \"nono\" = 1", {"Иванова", "Родственник 3", "Петров"}},
        {"an update of every row", "UPDATE \"semja\" SET \"fam\" = 'Все'", {"Все", "Все", "Все"}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        elsewhere(QString::fromUtf8(c.sql));
        data::WorkTable* now = refreshed();
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(surnames(*now), c.shown);
        EXPECT_EQ(refreshed(), now) << "read once, then kept";
    }
}

// Only a table read whole at a stamp is kept: one filled another way is read again.
TEST_P(TableStamps, ATableFilledAnotherWayIsReadAgain)
{
    refreshed();
    {
        data::Connection c = db().connect();
        ASSERT_TRUE(data::loadWhere(c, ws, *data::findTable(u"semja"), QStringLiteral("\"nn\" = ?"), {10},
                                    QStringLiteral("semja"))
                        .ok());
    }
    ASSERT_EQ(ws.table(u"semja").viewCount(), 1);
    EXPECT_EQ(refreshed()->viewCount(), 3);
}

// The triggers leave the count of rows a statement reports alone, so a write that reaches
// no row is still told as one, and the card block is kept like any stamped table.
TEST_P(TableStamps, WritesStillCountTheirOwnRowsAndTheCardBlockIsKept)
{
    data::Connection c = db().connect();
    const data::Status gone = data::exec(c, QStringLiteral("test"),
                                         QStringLiteral("UPDATE \"semja\" SET \"fam\" = 'x' WHERE \"nono\" = 99"));
    EXPECT_FALSE(gone.ok());
    ASSERT_TRUE(data::exec(c, QStringLiteral("test"), QStringLiteral("UPDATE \"semja\" SET \"fam\" = 'y' WHERE \"nono\" = 1"))
                    .ok());

    ASSERT_TRUE(data::loadCardBlock(c, ws).ok());
    std::vector<data::WorkTable*> block;
    for (const QString& table : data::cardBlockTables())
        block.push_back(ws.find(table));
    elsewhere(QStringLiteral("UPDATE \"semja\" SET \"fam\" = 'z' WHERE \"nono\" = 3"));
    ASSERT_TRUE(data::loadCardBlock(c, ws).ok());
    for (size_t i = 0; i < block.size(); ++i) {
        const QString& table = data::cardBlockTables()[static_cast<qsizetype>(i)];
        if (table == u"semja")
            EXPECT_NE(ws.find(table), block[i]) << "the changed table is read again";
        else
            EXPECT_EQ(ws.find(table), block[i]) << table.toStdString() << " is kept";
    }
}

SHTATORIA_ON_EACH_DATABASE(TableStamps);

}  // namespace

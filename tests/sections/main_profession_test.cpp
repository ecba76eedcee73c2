/*
 * Checks that marking a profession as the main one moves the mark within one employee's rows, on
 * the server and in the working table alike. The fixture inserts three rows for two employees and
 * loads them; each test makes one marking call, then lists the marked keys on both sides. Employee
 * 8's row is there to show that other employees are not touched.
 */
#include "sections/main_profession.h"

#include "data/connection/connection.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "test_databases.h"

namespace {

using testing_support::OnEachDatabase;

// Employee 7's professions: key 1, the main one, and key 2; employee 8's key 3, his main one.
class MainProfession : public OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        for (const auto& [key, employee, main] : {std::tuple{1, 7, true}, std::tuple{2, 7, false}, std::tuple{3, 8, true}})
            ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"profes"),
                                        {{QStringLiteral("nono"), key}, {QStringLiteral("nn"), employee},
                                         {QStringLiteral("kl"), main}})
                            .ok());
        ASSERT_TRUE(data::zapros(db(), ws, u"profes").ok());
    }
    // Finds a row by its key, because the marking call takes a record number of the working table.
    // Gives 0 when the key is not there.
    int recnoOf(int key)
    {
        data::WorkTable& rows = ws.table(u"profes");
        for (int recno : rows.view())
            if (rows.valueAt(recno, u"nono").toInt() == key)
                return recno;
        return 0;
    }
    // The keys of the main professions, on the server and in the working table.
    QList<int> mainOnServer()
    {
        // Asks the server directly, so a mark changed only in the working table does not show
        // here.
        data::Connection c = db().connect();
        auto rows = data::select(c, QStringLiteral("профессии"),
                                 QStringLiteral("SELECT \"nono\" FROM \"profes\" WHERE \"kl\" = 1 ORDER BY \"nono\""));
        EXPECT_TRUE(rows.ok()) << rows.status.message().toStdString();
        QList<int> out;
        for (int recno : rows.value->view())
            out << rows.value->valueAt(recno, 0).toInt();
        return out;
    }
    QList<int> mainShown()
    {
        QList<int> out;
        // Ascending keys match the ORDER BY of the server query, so both lists can be compared
        // with the same expected value.
        for (int key : {1, 2, 3})
            if (ws.table(u"profes").valueAt(recnoOf(key), u"kl").toBool())
                out << key;
        return out;
    }
    data::Workspace ws;
};

TEST_P(MainProfession, TheMarkMovesWithinTheEmployeeOnly)
{
    ASSERT_TRUE(sections::markMainProfession(db(), ws.table(u"profes"), recnoOf(2), 7).ok());
    // Key 1 loses the mark to key 2, both of employee 7; key 3 keeps its own.
    EXPECT_EQ(mainOnServer(), (QList<int>{2, 3}));
    EXPECT_EQ(mainShown(), (QList<int>{2, 3}));
}

// The row to be marked was deleted elsewhere: the other row keeps its mark, on the server
// and on the screen.
TEST_P(MainProfession, ARowGoneElsewhereTakesNoMarkAndTheOldOneStays)
{
    {
        data::Connection c = db().connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("другое рабочее место"),
                               QStringLiteral("DELETE FROM \"profes\" WHERE \"nono\" = ?"), {2})
                        .ok());
    }
    // The working table was loaded before the deletion, so recnoOf(2) still finds the row and the
    // call learns only from the server that it is gone.
    EXPECT_TRUE(sections::markMainProfession(db(), ws.table(u"profes"), recnoOf(2), 7).rowGone());
    // Key 1 must still be marked: losing it here would leave employee 7 without a main profession.
    EXPECT_EQ(mainOnServer(), (QList<int>{1, 3}));
    EXPECT_EQ(mainShown(), (QList<int>{1, 3}));
}

SHTATORIA_ON_EACH_DATABASE(MainProfession);

}  // namespace

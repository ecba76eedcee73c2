// The connections a reading in parts reads on can be made beforehand, in the background (as
// the program's start does for the register's first reading): the reading must then find
// them, make none more, and still read the whole table at one moment, also when it starts
// while they are being made or when the server has closed them since.

#include "data/connection/odbc_part_connections.h"
#include "data/rows/loaders.h"
#include "data/rows/odbc_rows.h"

#include "employee_table_fixture.h"

#include <QDeadlineTimer>
#include <QThread>

#include <set>

namespace {

using testing_support::ScratchDatabase;

class PreparedReadingConnections : public EmployeeTableTest {
protected:
    PreparedReadingConnections() : EmployeeTableTest(ScratchDatabase::Kind::Postgres) {}

    void SetUp() override
    {
        EmployeeTableTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::closeKeptPartConnections();
        // Enough employees for a reading on several connections.
        addEmployees(6000);
        before = sessions();
    }

    void TearDown() override { data::closeKeptPartConnections(); }

    // The server processes of the other sessions of this database.
    std::set<int> sessions()
    {
        data::Connection c = scratch.db().connect();
        auto rows = data::select(c, QStringLiteral("тест"),
                                 QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database() "
                                                "AND pid <> pg_backend_pid()"));
        std::set<int> out;
        if (rows.ok())
            for (int r = 1; r <= rows.value->recordCount(); ++r)
                out.insert(rows.value->valueAt(r, 0).toInt());
        return out;
    }

    // The sessions made since the test's rows were written.
    std::set<int> madeSince()
    {
        std::set<int> out;
        for (int pid : sessions())
            if (!before.count(pid))
                out.insert(pid);
        return out;
    }

    void prepare()
    {
        data::Connection c = scratch.db().connect();
        data::prepareReadingConnections(c, {QStringLiteral("vade")});
    }

    std::set<int> before;
};

TEST_F(PreparedReadingConnections, AreTheOnesTheReadingReadsOn)
{
    prepare();
    data::waitForPreparedPartConnections();
    const std::set<int> prepared = madeSince();
    ASSERT_GE(prepared.size(), 2u);

    exec(QStringLiteral("UPDATE \"vade\" SET \"name\" = 'Ирина' WHERE \"nfam\" % 10 = 1"));
    ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
    EXPECT_EQ(firstDifference(ws.table(u"vade"), throughDriver()), "");
    // Taken, read on and kept again: not one more made.
    EXPECT_EQ(madeSince(), prepared);
}

TEST_F(PreparedReadingConnections, AReadingStartedWhileTheyAreMadeReadsTheWholeTable)
{
    // At once, and again straight after: whichever of the two makes a connection, the reading
    // reads every row once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        data::closeKeptPartConnections();
        prepare();
        ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
        EXPECT_EQ(firstDifference(ws.table(u"vade"), throughDriver()), "");
    }
}

TEST_F(PreparedReadingConnections, ClosedByTheServerSinceLeaveTheReadingToNewOnes)
{
    prepare();
    data::waitForPreparedPartConnections();
    const std::set<int> prepared = madeSince();
    ASSERT_GE(prepared.size(), 2u);
    for (int pid : prepared)
        exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
    // Gone from the server's sessions before the reading starts.
    for (QDeadlineTimer wait(10'000); !wait.hasExpired() && !madeSince().empty();)
        QThread::msleep(20);
    exec(QStringLiteral("UPDATE \"vade\" SET \"name\" = 'Алла' WHERE \"nfam\" % 10 = 1"));

    ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
    EXPECT_EQ(firstDifference(ws.table(u"vade"), throughDriver()), "");
}

}  // namespace

#include "data/connection/connection.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"

#include "test_databases.h"

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using testing_support::ScratchDatabase;

// The function of the change stamps made again as it is: what every start did.
QString stampFunctionAgain()
{
    return QStringLiteral(
        "CREATE OR REPLACE FUNCTION tabver_bump() RETURNS trigger LANGUAGE plpgsql AS $$ "
        "BEGIN "
        "IF current_setting('tabver.' || TG_TABLE_NAME, true) IS DISTINCT FROM txid_current()::text THEN "
        "UPDATE \"tabver\" SET \"ver\" = \"ver\" + 1 WHERE \"tname\" = TG_TABLE_NAME; "
        "PERFORM set_config('tabver.' || TG_TABLE_NAME, txid_current()::text, true); "
        "END IF; "
        "RETURN NULL; END $$");
}

// How many sessions of the database wait for a lock another holds.
qint64 waitingSessions(data::Connection& c)
{
    auto rows = data::select(c, QStringLiteral("test"),
                             QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                            "AND wait_event_type IN ('Lock', 'Advisory') AND pid <> pg_backend_pid()"));
    return rows.ok() && rows.value->recordCount() == 1 ? rows.value->valueAt(1, 0).toLongLong() : -1;
}

// Two workstations started at the same moment on one server database, some tens of
// times: both come through the start's schema steps, on a new database (which gets one
// organisation, not two) and on one that has its schema (whose steps make again only
// what is missing or differs).
TEST(ConcurrentStart, TwoWorkstationsStartedAtOnceBothStart)
{
    for (const ScratchDatabase::Contents contents : {ScratchDatabase::Contents::Schema, ScratchDatabase::Contents::Empty}) {
        const bool made = contents == ScratchDatabase::Contents::Empty;
        for (int round = 0; round < 15; ++round) {
            SCOPED_TRACE((made ? "a new database, round " : "a database with its schema, round ") + std::to_string(round));
            ScratchDatabase scratch(ScratchDatabase::Kind::Postgres, contents);
            SHTATORIA_REQUIRE_DATABASE(scratch);
            ASSERT_TRUE(scratch.error().isEmpty()) << scratch.error().toStdString();
            const QStringList where = testing_support::workerArguments(scratch.settings());

            QProcess workers[2];
            for (QProcess& w : workers)
                w.start(QStringLiteral(SCHEMA_START_WORKER), where);
            QByteArray said[2];
            for (int i = 0; i < 2; ++i) {
                while (!said[i].contains("ready") && workers[i].state() != QProcess::NotRunning) {
                    workers[i].waitForReadyRead(1000);
                    said[i] += workers[i].readAllStandardOutput();
                }
                ASSERT_TRUE(said[i].contains("ready")) << said[i].toStdString();
            }
            // Both connected: they begin together. On a database with its schema a third
            // session, as another start would, holds the function of the change stamps while
            // it makes it again, until both have come to it.
            data::Connection gate = scratch.db().connect();
            data::Transaction held(gate);
            if (!made) {
                ASSERT_TRUE(held.begin(QStringLiteral("test")).ok());
                ASSERT_TRUE(data::exec(gate, QStringLiteral("test"), stampFunctionAgain()).ok());
            }
            for (QProcess& w : workers)
                w.write("go\n");
            if (!made) {
                // Until each start is through or waits for the function.
                data::Connection watch = scratch.db().connect();
                const auto running = [&] {
                    return static_cast<qint64>(workers[0].state() != QProcess::NotRunning)
                           + (workers[1].state() != QProcess::NotRunning);
                };
                for (int waited = 0; waited < 300 && waitingSessions(watch) < running(); ++waited) {
                    QThread::msleep(50);
                    for (QProcess& w : workers)
                        w.waitForFinished(0);
                }
                ASSERT_TRUE(held.commit(QStringLiteral("test")).ok());
            }
            for (int i = 0; i < 2; ++i) {
                ASSERT_TRUE(workers[i].state() == QProcess::NotRunning || workers[i].waitForFinished(120000));
                said[i] += workers[i].readAllStandardOutput();
                EXPECT_EQ(workers[i].exitCode(), 0) << said[i].toStdString();
                EXPECT_TRUE(said[i].contains("started")) << said[i].toStdString();
            }
            data::Connection c = scratch.db().connect();
            for (const char* table : {"chbas", "chtek", "nast"}) {
                auto n = data::countRows(c, *data::findTable(QString::fromLatin1(table)));
                ASSERT_TRUE(n.ok()) << n.status.message().toStdString();
                EXPECT_EQ(n.value, 1) << table;
            }
        }
    }
}

}  // namespace

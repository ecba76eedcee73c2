// The physical connections an operation leaves idle serve the next operations: each must
// start as a new connection would, and see what every other workstation wrote.

#include "data/connection/dialect.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"

#include "test_databases.h"

#include <QSqlQuery>
#include <QThread>

#include <map>

#include <gtest/gtest.h>

namespace {

using testing_support::OnEachDatabase;

const data::TableDef& vade() { return *data::findTable(u"vade"); }

class KeptConnections : public OnEachDatabase {
protected:
    data::Status addEmployee(data::Database& on, qint64 nono, const QString& family)
    {
        return data::insertRow(on, vade(), {{QStringLiteral("nono"), nono}, {QStringLiteral("family"), family}});
    }

    // The family names of the rows, by key, as another workstation reads them.
    std::map<qint64, QString> elsewhere()
    {
        data::Database other(scratch().settings());
        data::Connection c = other.connect();
        auto rows = data::select(c, QStringLiteral("test"), QStringLiteral("SELECT \"nono\", \"family\" FROM \"vade\""),
                                 {}, &vade());
        std::map<qint64, QString> out;
        if (rows.ok())
            for (int recno = 1; recno <= rows.value->recordCount(); ++recno)
                out[rows.value->valueAt(recno, 0).toLongLong()] = rows.value->valueAt(recno, 1).toString().trimmed();
        return out;
    }
};

// A connection that ended inside a transaction it never closed is not handed on: the next
// operation's write would join the transaction and be lost with it.
TEST_P(KeptConnections, AnOperationEndedInsideATransactionLeavesItBehind)
{
    {
        data::Connection c = db().connect();
        ASSERT_TRUE(c.sql().transaction());
        ASSERT_TRUE(data::insertRow(c, vade(), {{QStringLiteral("nono"), 1}, {QStringLiteral("family"), QStringLiteral("Иванов")}})
                        .ok());
    }
    ASSERT_TRUE(addEmployee(db(), 2, QStringLiteral("Петров")).ok());
    EXPECT_EQ(elsewhere(), (std::map<qint64, QString>{{2, QStringLiteral("Петров")}}));
}

// The same statement again runs the query kept prepared: each run writes its own values,
// reaches its own row, and one refused or reaching no row leaves the next whole.
TEST_P(KeptConnections, TheSameStatementAgainWritesItsOwnValues)
{
    for (qint64 nono : {1, 2, 3})
        ASSERT_TRUE(addEmployee(db(), nono, QStringLiteral("Иванов")).ok());
    const struct {
        qint64 nono;
        const char* family;
        bool ok;
    } steps[] = {{1, "Петров", true}, {2, "Сидоров", true}, {9, "Никто", false}, {3, "Кузнецов", true},
                 {1, "Смирнов", true}};
    for (const auto& s : steps) {
        const data::Status saved =
            data::updateRow(db(), vade(), s.nono, {{QStringLiteral("family"), QString::fromUtf8(s.family)}});
        EXPECT_EQ(saved.ok(), s.ok) << s.nono;
        EXPECT_EQ(saved.rowGone(), !s.ok) << s.nono;
    }
    // The same insertion refused for a key already there, then taken for a new one.
    EXPECT_FALSE(addEmployee(db(), 2, QStringLiteral("Дубль")).ok());
    EXPECT_TRUE(addEmployee(db(), 4, QStringLiteral("Орлов")).ok());
    EXPECT_EQ(elsewhere(), (std::map<qint64, QString>{{1, QStringLiteral("Смирнов")},
                                                      {2, QStringLiteral("Сидоров")},
                                                      {3, QStringLiteral("Кузнецов")},
                                                      {4, QStringLiteral("Орлов")}}));
}

// What another workstation wrote meanwhile is what the next operation reads and writes over.
TEST_P(KeptConnections, AnotherWorkstationsWriteIsSeenByTheNextOperation)
{
    ASSERT_TRUE(addEmployee(db(), 1, QStringLiteral("Иванов")).ok());
    const auto family = [this] {
        data::Connection c = db().connect();
        auto rows = data::select(c, QStringLiteral("test"), QStringLiteral("SELECT \"family\" FROM \"vade\" WHERE \"nono\" = 1"));
        return rows.ok() && rows.value->recordCount() == 1 ? rows.value->valueAt(1, 0).toString().trimmed() : QString();
    };
    EXPECT_EQ(family(), QStringLiteral("Иванов"));
    data::Database other(scratch().settings());
    ASSERT_TRUE(data::updateRow(other, vade(), 1, {{QStringLiteral("family"), QStringLiteral("Петров")}}).ok());
    EXPECT_EQ(family(), QStringLiteral("Петров"));
    ASSERT_TRUE(data::deleteRow(other, vade(), 1).ok());
    EXPECT_TRUE(data::updateRow(db(), vade(), 1, {{QStringLiteral("family"), QStringLiteral("Сидоров")}}).rowGone());
}

// A server that ended the idle session (restarted, or it ends idle sessions) costs the next
// operation a new connection, not a failure.
TEST_P(KeptConnections, ASessionTheServerEndedIsMadeAgain)
{
    if (scratch().settings().kind == data::ServerKind::Embedded)
        GTEST_SKIP() << "an embedded database has no server to end a session";
    ASSERT_TRUE(addEmployee(db(), 1, QStringLiteral("Иванов")).ok());
    {
        data::Database other(scratch().settings());
        data::Connection c = other.connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("test"),
                               QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                              "WHERE datname = current_database() AND pid <> pg_backend_pid()"))
                        .ok());
    }
    // The server is asked about a session only after a moment of idleness.
    QThread::msleep(1100);
    EXPECT_TRUE(data::updateRow(db(), vade(), 1, {{QStringLiteral("family"), QStringLiteral("Петров")}}).ok());
    EXPECT_EQ(elsewhere(), (std::map<qint64, QString>{{1, QStringLiteral("Петров")}}));
}

// The room a large write made in an SQLite connection's page cache goes with the connection:
// the next operation gets one with the library's own 2 MB.
TEST_P(KeptConnections, ACacheMadeLargerForOneWriteIsNotHandedOn)
{
    if (scratch().settings().kind != data::ServerKind::Embedded)
        GTEST_SKIP() << "the page cache is the embedded database's";
    const auto cacheSize = [](data::Connection& c) {
        QSqlQuery q(c.sql());
        return q.exec(QStringLiteral("PRAGMA cache_size")) && q.next() ? q.value(0).toLongLong() : 0;
    };
    {
        data::Connection c = db().connect();
        ASSERT_TRUE(c.dialect().roomForLargeWrite(c, qint64{64} << 20).ok());
        EXPECT_EQ(cacheSize(c), -65536);
    }
    data::Connection next = db().connect();
    EXPECT_EQ(cacheSize(next), -2000);
}

SHTATORIA_ON_EACH_DATABASE(KeptConnections);

}  // namespace

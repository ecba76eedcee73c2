#include "data/rows/counter.h"
#include "data/core/connection_settings.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"

#include "test_databases.h"

#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

using testing_support::OnEachDatabase;

class Counter : public OnEachDatabase {
protected:
    std::vector<std::pair<qint64, qint64>> rows(const QString& counter)
    {
        data::Connection c = db().connect();
        auto r = data::select(c, QStringLiteral("counter rows"),
                              QStringLiteral("SELECT \"pn\", \"pn1\" FROM \"") + counter + QLatin1Char('"'));
        EXPECT_TRUE(r.ok()) << r.status.message().toStdString();
        std::vector<std::pair<qint64, qint64>> out;
        for (int i : r.value->view())
            out.emplace_back(r.value->valueAt(i, 0).toLongLong(), r.value->valueAt(i, 1).toLongLong());
        return out;
    }

    // Leaves the counter with the one row given as "pn, pn1" values, or with none.
    bool seed(const QString& counter, const QString& row)
    {
        data::Connection c = db().connect();
        const QString table = QLatin1Char('"') + counter + QLatin1Char('"');
        if (!data::exec(c, QStringLiteral("clear"), QStringLiteral("DELETE FROM ") + table, {}, data::ZeroRows::Allowed).ok())
            return false;
        return row.isEmpty()
               || data::exec(c, QStringLiteral("seed"),
                             QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (\"pn\", \"pn1\") VALUES (") + row
                                 + QLatin1Char(')'))
                      .ok();
    }
};

TEST_P(Counter, EmptyCounterIssuesOneThenTwo)
{
    auto first = data::drawNumber(db(), QStringLiteral("lnsemja"));
    ASSERT_TRUE(first.ok()) << first.status.message().toStdString();
    EXPECT_EQ(first.value, 1);
    EXPECT_EQ(rows(QStringLiteral("lnsemja")), (std::vector<std::pair<qint64, qint64>>{{1, 1}}));
    auto second = data::drawNumber(db(), QStringLiteral("lnsemja"));
    EXPECT_EQ(second.value, 2);
}

TEST_P(Counter, RowMarkedZeroIsRepairedAndNumberingGoesOn)
{
    data::Connection c = db().connect();
    ASSERT_TRUE(data::exec(c, QStringLiteral("seed"), QStringLiteral("INSERT INTO \"lnsotr\" (\"pn\", \"pn1\") VALUES (40, 0)")).ok());
    auto n = data::drawNumber(c, QStringLiteral("lnsotr"));
    ASSERT_TRUE(n.ok()) << n.status.message().toStdString();
    EXPECT_EQ(n.value, 41);
    EXPECT_EQ(rows(QStringLiteral("lnsotr")), (std::vector<std::pair<qint64, qint64>>{{41, 1}}));
}

// A mark that is neither 0 nor 1 once made every draw add a row and hand out the same number.
TEST_P(Counter, RowWithAnyOtherMarkIsRepairedAndTheTableKeepsOneRow)
{
    for (const char* mark : {"2", "NULL", "-1"}) {
        SCOPED_TRACE(mark);
        ASSERT_TRUE(seed(QStringLiteral("lnsotr"), QStringLiteral("40, ") + QLatin1String(mark)));
        auto first = data::drawNumber(db(), QStringLiteral("lnsotr"));
        auto second = data::drawNumber(db(), QStringLiteral("lnsotr"));
        ASSERT_TRUE(first.ok() && second.ok()) << first.status.message().toStdString();
        EXPECT_EQ(first.value, 41);
        EXPECT_EQ(second.value, 42);
        EXPECT_EQ(rows(QStringLiteral("lnsotr")), (std::vector<std::pair<qint64, qint64>>{{42, 1}}));
    }
}

// A block follows the same protocol as single draws: from an empty counter, after a repair,
// and the single draw after it goes on behind the block.
TEST_P(Counter, ReservedBlockIsTheNextNumbersOfTheCounter)
{
    struct Case {
        const char* name;
        QString row;  // the counter's row before, empty for none
        int count;
        qint64 first;
    };
    const Case cases[] = {
        {"empty counter", QString(), 5, 1},
        {"row marked 0", QStringLiteral("40, 0"), 3, 41},
        {"row without a mark", QStringLiteral("40, NULL"), 1, 41},
        {"valid row", QStringLiteral("7, 1"), 2, 8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(seed(QStringLiteral("lastn12"), k.row));
        data::Connection c = db().connect();
        data::Transaction tx(c);
        ASSERT_TRUE(tx.begin(QStringLiteral("block")).ok());
        auto block = data::reserveNumbers(c, QStringLiteral("lastn12"), k.count);
        ASSERT_TRUE(block.ok()) << block.status.message().toStdString();
        ASSERT_TRUE(tx.commit(QStringLiteral("block")).ok());
        EXPECT_EQ(block.value, k.first);
        const qint64 last = k.first + k.count - 1;
        EXPECT_EQ(rows(QStringLiteral("lastn12")), (std::vector<std::pair<qint64, qint64>>{{last, 1}}));
        EXPECT_EQ(data::drawNumber(c, QStringLiteral("lastn12")).value, last + 1);
    }
}

TEST_P(Counter, BlockRolledBackIsIssuedToNobody)
{
    ASSERT_TRUE(seed(QStringLiteral("lastn12"), QStringLiteral("10, 1")));
    {
        data::Connection c = db().connect();
        data::Transaction tx(c);
        ASSERT_TRUE(tx.begin(QStringLiteral("block")).ok());
        ASSERT_EQ(data::reserveNumbers(c, QStringLiteral("lastn12"), 4).value, 11);
    }
    EXPECT_EQ(rows(QStringLiteral("lastn12")), (std::vector<std::pair<qint64, qint64>>{{10, 1}}));
    EXPECT_EQ(data::drawNumber(db(), QStringLiteral("lastn12")).value, 11);
}

TEST_P(Counter, UndeclaredCounterIsRefused)
{
    auto n = data::drawNumber(db(), QStringLiteral("vade"));
    EXPECT_FALSE(n.ok());
    data::Connection c = db().connect();
    data::Transaction tx(c);
    ASSERT_TRUE(tx.begin(QStringLiteral("block")).ok());
    EXPECT_FALSE(data::reserveNumbers(c, QStringLiteral("vade"), 2).ok());
    EXPECT_FALSE(data::reserveNumbers(c, QStringLiteral("lastn12"), 0).ok());
}

// A table that names its key counter can draw from it on every database: the counter is
// declared once, as a counter table, and a new database holds it.
TEST_P(Counter, EveryKeyCounterATableNamesIsDeclaredOnceAndDraws)
{
    QStringList counters;
    for (const data::TableDef& t : data::allTables())
        if (t.counterTable)
            counters << QString::fromLatin1(t.name);
    EXPECT_EQ(counters.size(), QSet<QString>(counters.begin(), counters.end()).size()) << "a counter declared twice";
    for (const data::TableDef& t : data::allTables()) {
        if (!t.counter)
            continue;
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(t.key) << "a counter numbers the row key";
        const data::TableDef* counter = data::findTable(QString::fromLatin1(t.counter));
        ASSERT_NE(counter, nullptr);
        EXPECT_TRUE(counter->counterTable);
    }
    auto first = data::drawNumber(db(), QStringLiteral("lnsemja"));
    ASSERT_TRUE(first.ok()) << first.status.message().toStdString();
    EXPECT_EQ(first.value, 1);
}

// Two workers drawing from `lastn12` at once, each making `draws` draws of `block` numbers
// (1: single draws); every number they were issued, sorted.
QList<qint64> issuedAtOnce(const data::ConnectionSettings& s, std::pair<int, int> first, std::pair<int, int> second)
{
    const auto arguments = [&s](std::pair<int, int> work) {
        return testing_support::workerArguments(s)
               << QStringLiteral("lastn12") << QString::number(work.first) << QString::number(work.second);
    };
    QProcess a, b;
    a.start(QStringLiteral(COUNTER_DRAW_WORKER), arguments(first));
    b.start(QStringLiteral(COUNTER_DRAW_WORKER), arguments(second));
    QList<qint64> issued;
    for (QProcess* p : {&a, &b}) {
        EXPECT_TRUE(p->waitForFinished(240000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        for (const QByteArray& line : p->readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                issued << line.trimmed().toLongLong();
    }
    std::sort(issued.begin(), issued.end());
    return issued;
}

QList<qint64> oneTo(qint64 last)
{
    QList<qint64> out;
    for (qint64 n = 1; n <= last; ++n)
        out << n;
    return out;
}

// Two workstations drawing from one counter at the same moment never get one number.
TEST_P(Counter, TwoProcessesDrawingAtOnceNeverShareANumber)
{
    constexpr int perProcess = 1000;
    EXPECT_EQ(issuedAtOnce(scratch().settings(), {perProcess, 1}, {perProcess, 1}), oneTo(2 * perProcess));
}

// An import reserving blocks while another workstation draws single numbers: the blocks
// lock the counter inside their own transactions, so no number is issued twice.
TEST_P(Counter, BlocksAndSingleDrawsAtOnceNeverShareANumber)
{
    constexpr int blocks = 100;
    constexpr int blockSize = 7;
    constexpr int singles = 500;
    EXPECT_EQ(issuedAtOnce(scratch().settings(), {blocks, blockSize}, {singles, 1}), oneTo(blocks * blockSize + singles));
}

SHTATORIA_ON_EACH_DATABASE(Counter);

// Another workstation holding the embedded database's write lock a little past the busy
// wait (its long transaction on a loaded machine): the draw waits once more and is served,
// not refused; the number is the next one.
TEST(CounterBusy, ADrawHeldUpPastTheBusyWaitIsTriedOnceMoreAndServed)
{
    testing_support::ScratchDatabase scratch(testing_support::ScratchDatabase::Kind::Sqlite,
                                             testing_support::ScratchDatabase::Contents::Schema);
    ASSERT_TRUE(scratch.available()) << scratch.error().toStdString();
    ASSERT_EQ(data::drawNumber(scratch.db(), QStringLiteral("lastn12")).value, 1);
    std::atomic<bool> locked = false;
    std::thread other([&] {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(scratch.settings().embeddedFile);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
            locked = true;
            // Past the program's busy wait, within two of them.
            std::this_thread::sleep_for(std::chrono::milliseconds(data::ServerWaits{}.lockMs * 3 / 2));
            q.exec(QStringLiteral("ROLLBACK"));
        }
        QSqlDatabase::removeDatabase(name);
    });
    while (!locked)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto drawn = data::drawNumber(scratch.db(), QStringLiteral("lastn12"));
    other.join();
    ASSERT_TRUE(drawn.ok()) << drawn.status.message().toStdString();
    EXPECT_EQ(drawn.value, 2);
}

}  // namespace

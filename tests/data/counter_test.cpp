#include "data/counter.h"
#include "data/statements.h"

#include "test_databases.h"

#include <QProcess>
#include <QSet>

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

TEST_P(Counter, UndeclaredCounterIsRefused)
{
    auto n = data::drawNumber(db(), QStringLiteral("vade"));
    EXPECT_FALSE(n.ok());
}

// Two workstations drawing from one counter at the same moment never get one number.
TEST_P(Counter, TwoProcessesDrawingAtOnceNeverShareANumber)
{
    constexpr int perProcess = 1000;
    const QStringList args =
        testing_support::workerArguments(scratch().settings()) + QStringList{QStringLiteral("lastn12"), QString::number(perProcess)};

    QProcess a, b;
    a.start(QStringLiteral(COUNTER_DRAW_WORKER), args);
    b.start(QStringLiteral(COUNTER_DRAW_WORKER), args);
    ASSERT_TRUE(a.waitForFinished(240000));
    ASSERT_TRUE(b.waitForFinished(240000));
    ASSERT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

    QSet<qint64> seen;
    for (QProcess* p : {&a, &b})
        for (const QByteArray& line : p->readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                seen.insert(line.trimmed().toLongLong());
    EXPECT_EQ(seen.size(), 2 * perProcess);
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 1);
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 2 * perProcess);
}

SHTATORIA_ON_EACH_DATABASE(Counter);

}  // namespace

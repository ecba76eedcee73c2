#include "data/connection/connection.h"
#include "data/update/intact_check.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

data::ConnectionSettings embedded(const QString& file)
{
    data::ConnectionSettings s;
    s.kind = data::ServerKind::Embedded;
    s.embeddedFile = file;
    return s;
}

// A file whose check reads for a while: some hundred thousand rows of text.
void fill(data::Database& db)
{
    data::Connection c = db.connect();
    QSqlQuery q(c.sql());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (x TEXT)")));
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE INDEX t_x ON t (x)")));
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE saved (v INTEGER)")));
    ASSERT_TRUE(q.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400000) "
                                      "INSERT INTO t SELECT printf('%08d', i) || hex(randomblob(24)) FROM n")))
        << q.lastError().text().toStdString();
}

// While the check reads the whole file, an embedded database takes no write: a save made
// then does not wait for the check, which steps aside and begins again once nothing is
// written, and still finds an intact file intact.
TEST(IntactCheck, AWriteWhileTheFileIsCheckedIsServedAndTheCheckBeginsAgain)
{
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("big.db"));
    data::Database db(embedded(file));
    fill(db);

    std::atomic<int> findings = 0;
    data::IntactCheck check(embedded(file), [&](const data::Status&) { ++findings; });
    QElapsedTimer waited;
    waited.start();
    while (!check.reading() && waited.elapsed() < 10'000)
        QThread::msleep(1);
    ASSERT_TRUE(check.reading()) << "the check did not begin";

    {
        data::Connection c = db.connect();
        QSqlQuery q(c.sql());
        EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO saved VALUES (1)"))) << q.lastError().text().toStdString();
    }
    check.wait();
    EXPECT_GE(check.restarts(), 1) << "the write waited for the check to end";
    EXPECT_EQ(findings, 0);

    data::Connection c = db.connect();
    QSqlQuery q(c.sql());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM saved")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

}  // namespace

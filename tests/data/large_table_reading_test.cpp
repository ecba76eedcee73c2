#include "data/connection/odbc_part_connections.h"
#include "data/rows/loaders.h"

#include "employee_table_fixture.h"

#include <QThread>

#include <algorithm>
#include <memory>

namespace {

using testing_support::ScratchDatabase;

// Large tables are read in parts at once, each on a connection of its own: together the
// parts must be the table as one connection reads it, at one moment.
class LargeTables : public EmployeeTableTest, public ::testing::WithParamInterface<ScratchDatabase::Kind> {
protected:
    LargeTables() : EmployeeTableTest(GetParam()) {}
};

TEST_P(LargeTables, ComeWholeInTheOrderOfTheirKey)
{
    // Read in parts on several connections: gaps in the keys make the parts uneven, and
    // a reload after changes all over the table must still read as the server has it.
    addEmployees(6000);
    exec(QStringLiteral("DELETE FROM \"vade\" WHERE \"nfam\" < 2500 AND \"nfam\" % 3 = 0"));
    ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
    EXPECT_EQ(firstDifference(ws.table(u"vade"), throughDriver()), "");

    exec(QStringLiteral("UPDATE \"vade\" SET \"name\" = 'Ирина' WHERE \"nfam\" % 10 = 1"));
    exec(QStringLiteral("DELETE FROM \"vade\" WHERE \"nfam\" BETWEEN 3000 AND 3010"));
    exec(QStringLiteral("INSERT INTO \"vade\" (\"nono\", \"family\") VALUES (7000, 'Последняя')"));
    ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
    const data::WorkTable& vade = ws.table(u"vade");
    EXPECT_EQ(firstDifference(vade, throughDriver()), "");
    EXPECT_EQ(vade.valueAt(vade.recordCount(), u"family").toString(), QStringLiteral("Последняя"));
}

TEST_P(LargeTables, ReadEveryTextAsTheDriverReadsIt)
{
    // Characters of two, three and four bytes, blanks beyond ASCII that trimming takes off,
    // quotes and backslashes, and duties longer than one fetch takes, one of them with a
    // character cut between two fetches whichever the length of what comes before it.
    addEmployees(6000);
    exec(QStringLiteral("UPDATE \"vade\" SET \"family\" = '\u00a0Ёжик «№5» — 𝄞\u3000', "
                        "\"name\" = 'say \"hi\" \\ (back), ok', \"usltrud\" = '%1' WHERE \"nfam\" % 7 = 0")
             .arg(QString(9000, QChar(u'Ж'))));
    exec(QStringLiteral("UPDATE \"vade\" SET \"usltrud\" = 'a%1 ' WHERE \"nfam\" % 7 = 1")
             .arg(QStringLiteral("Щ€").repeated(5000)));
    ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
    const data::WorkTable& vade = ws.table(u"vade");
    EXPECT_EQ(firstDifference(vade, throughDriver()), "");
    EXPECT_EQ(vade.valueAt(7, u"family").toString(), QStringLiteral("Ёжик «№5» — 𝄞"));
    EXPECT_EQ(vade.valueAt(7, u"name").toString(), QStringLiteral("say \"hi\" \\ (back), ok"));
    EXPECT_EQ(vade.valueAt(7, u"usltrud").toString(), QString(9000, QChar(u'Ж')));
    EXPECT_EQ(vade.valueAt(8, u"usltrud").toString().size(), 1 + 2 * 5000);
}

// The rows of a working table in the order of a whole-number field, for tables whose rows
// come in the order the server gives.
std::vector<std::vector<QVariant>> rowsByKey(const data::WorkTable& t, QStringView key)
{
    std::vector<std::vector<QVariant>> rows;
    for (int r = 1; r <= t.recordCount(); ++r) {
        std::vector<QVariant> row;
        for (int f = 0; f < t.fieldCount(); ++f)
            row.push_back(t.valueAt(r, f));
        rows.push_back(std::move(row));
    }
    const int k = t.fieldIndex(key);
    std::stable_sort(rows.begin(), rows.end(), [k](const auto& a, const auto& b) {
        return a[static_cast<size_t>(k)].toLongLong() < b[static_cast<size_t>(k)].toLongLong();
    });
    return rows;
}

TEST_P(LargeTables, SeveralAtOnceReadAsEachAlone)
{
    // A large table cut into ranges of its key (with a gap in the keys), a small one, one
    // without a key and the employees, read at once on several connections: enough values
    // to be worth more than one.
    addEmployees(6000);
    for (const char16_t* name : {u"semja", u"dolsh", u"kff"})
        exec(scratch.db().dialect().createTable(*data::findTable(name)));
    exec(QStringLiteral("INSERT INTO \"semja\" (\"nono\", \"nn\", \"fam\", \"nam1\", \"drosh0\", \"kl\") "
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                        "SELECT i, i % 3000, CASE WHEN i % 7 = 0 THEN 'Сын, \"младший\" (2) \\ x' ELSE 'Дочь' END, "
                        "CASE WHEN i % 5 = 0 THEN NULL ELSE '  Анна ' END, "
                        "CASE WHEN i % 2 = 0 THEN '01.02.2010' ELSE '' END, i * 0.25 FROM n"));
    exec(QStringLiteral("DELETE FROM \"semja\" WHERE \"nono\" BETWEEN 1000 AND 2200"));
    exec(QStringLiteral("INSERT INTO \"dolsh\" (\"nono\", \"nn\", \"dol\") VALUES (1, 1, 'Инженер'), (2, 1, NULL)"));
    exec(QStringLiteral("INSERT INTO \"kff\" (\"kf\", \"kf1\") VALUES (1, 0)"));
    data::Connection c = scratch.db().connect();
    ASSERT_TRUE(data::loadTables(c, ws, {QStringLiteral("vade"), QStringLiteral("semja"), QStringLiteral("dolsh"),
                                         QStringLiteral("kff")})
                    .ok());
    for (const char16_t* name : {u"vade", u"semja", u"dolsh"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        const data::WorkTable& read = ws.table(name);
        const auto want = rowsThroughDriver(scratch.db(), *data::findTable(name), QStringLiteral("\"nono\""));
        ASSERT_EQ(static_cast<size_t>(read.recordCount()), want.size());
        EXPECT_TRUE(rowsByKey(read, u"nono") == want);
    }
    EXPECT_EQ(ws.table(u"semja").recordCount(), 3799);
    EXPECT_EQ(ws.table(u"kff").recordCount(), 1);
    EXPECT_TRUE(ws.table(u"kff").valueAt(1, u"kf").toBool());
}

TEST_P(LargeTables, ShowWhatThisConnectionHasNotCommittedAndNoOtherOnes)
{
    addEmployees(6000);
    {
        // Another workstation in the middle of writing: its row is not there yet.
        data::Connection writer = scratch.db().connect();
        ASSERT_TRUE(writer.sql().transaction());
        ASSERT_TRUE(data::exec(writer, QStringLiteral("тест"),
                               QStringLiteral("INSERT INTO \"vade\" (\"nono\", \"family\") VALUES (7000, 'Чужая')"))
                        .ok());
        ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
        EXPECT_EQ(ws.table(u"vade").recordCount(), 6000);
        writer.sql().rollback();
    }
    // A read inside the connection's own transaction sees the row it added.
    data::Connection c = scratch.db().connect();
    ASSERT_TRUE(c.sql().transaction());
    ASSERT_TRUE(
        data::exec(c, QStringLiteral("тест"), QStringLiteral("INSERT INTO \"vade\" (\"nono\", \"family\") VALUES (7000, 'Своя')"))
            .ok());
    ASSERT_TRUE(data::zapros0h(c, ws, u"vade").ok());
    const data::WorkTable& vade = ws.table(u"vade");
    ASSERT_EQ(vade.recordCount(), 6001);
    bool found = false;
    for (int r = 1; r <= vade.recordCount(); ++r)
        found = found || vade.valueAt(r, u"family").toString() == QStringLiteral("Своя");
    EXPECT_TRUE(found);
    EXPECT_TRUE(c.sql().rollback());
}

TEST_P(LargeTables, AreReadWholeOnNewConnectionsWhenTheServerClosedTheKeptOnes)
{
    if (GetParam() != ScratchDatabase::Kind::Postgres)
        GTEST_SKIP() << "the embedded database keeps no connections";
    // The connections of a reading in parts are kept for the next; the server may have
    // closed them since (restarted, or ending idle sessions).
    addEmployees(6000);
    const QString server = scratch.db().connect().sql().databaseName();
    const auto one = [&](const QString& sql) {
        data::Connection c = scratch.db().connect();
        auto rows = data::select(c, QStringLiteral("тест"), sql);
        return rows.ok() && rows.value->recordCount() == 1 ? rows.value->valueAt(1, 0).toString() : QString();
    };
    // How many connections a reading makes depends on how fast the server lets them in
    // against how fast the rows come, so the kept ones are made here: three, the first of
    // them the first a reading takes. All of them closed, or the first: the reading starts
    // again on new connections; the others closed: the first leaves no share unread.
    const struct {
        const char* closed;
        const char* name;
    } cases[] = {{"", "Ирина"}, {" ORDER BY backend_start LIMIT 1", "Алла"}, {" ORDER BY backend_start OFFSET 1", "Ольга"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data::closeKeptPartConnections();
        // Sessions closed before may linger a moment on the server: only those begun since count,
        // and only clients' (the server's autovacuum may start a worker on the table just written).
        const QString since = one(QStringLiteral("SELECT clock_timestamp()::text"));
        ASSERT_FALSE(since.isEmpty());
        const QString sessions = QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database() "
                                                "AND backend_type = 'client backend' AND pid <> pg_backend_pid() "
                                                "AND backend_start > '%1'")
                                     .arg(since);
        const auto count = [&] { return one(QStringLiteral("SELECT count(*) FROM (%1) AS s").arg(sessions)).toInt(); };
        for (int k = 0; k < 3; ++k) {
            data::keepPartConnection(server, std::make_unique<data::PartConnection>(server));
            QThread::msleep(5);  // their starts in the order they were kept
        }
        ASSERT_EQ(count(), 3);
        exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM (%1%2) AS closed")
                 .arg(sessions, QString::fromLatin1(c.closed)));
        exec(QStringLiteral("UPDATE \"vade\" SET \"name\" = '%1' WHERE \"nfam\" % 10 = 1").arg(QString::fromUtf8(c.name)));

        ASSERT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
        EXPECT_EQ(firstDifference(ws.table(u"vade"), throughDriver()), "");
        // What the reading read on is kept in place of the closed ones.
        EXPECT_GE(count(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Databases, LargeTables,
                         ::testing::Values(ScratchDatabase::Kind::Sqlite, ScratchDatabase::Kind::Postgres),
                         testing_support::kindParamName);

}  // namespace

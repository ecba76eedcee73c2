#include "data/connection/connection.h"
#include "data/update/intact_check.h"

#include "data/rows/statements.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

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

// A file of several tables with indexes, read by its check for a while, a table at a time.
void fillTables(const QString& file)
{
    data::Database db(embedded(file));
    data::Connection c = db.connect();
    QSqlQuery q(c.sql());
    // Written as fast as the library can: the test needs the rows, not their safety.
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA synchronous = OFF")));
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA cache_size = -65536")));
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE saved (v INTEGER)")));
    for (int t = 0; t < 8; ++t) {
        const QString table = QStringLiteral("t%1").arg(t);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE %1 (a INTEGER, b INTEGER, c INTEGER)").arg(table)));
        ASSERT_TRUE(q.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                                          "INSERT INTO %1 SELECT i, abs(random()) % 1000000, abs(random()) % 1000 FROM n")
                               .arg(table)))
            << q.lastError().text().toStdString();
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE INDEX %1_ba ON %1 (b, a)").arg(table)));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE INDEX %1_ca ON %1 (c, a)").arg(table)));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE INDEX %1_bc ON %1 (b, c)").arg(table)));
    }
    // On the disk before the test: else the first synced save of the test waits for it.
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA synchronous = FULL")));
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version = 1")));
}

// The file with the root page of one table zeroed, a table no save writes.
void damage(const QString& file)
{
    qint64 root = 0;
    {
        data::Database db(embedded(file));
        data::Connection c = db.connect();
        QSqlQuery q(c.sql());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 't5'")) && q.next());
        root = q.value(0).toLongLong();
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray header = f.read(18);
    // The page size stands in the file's header, big-endian at byte 16.
    const qint64 pageSize = (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
    ASSERT_TRUE(f.seek((root - 1) * pageSize));
    ASSERT_EQ(f.write(QByteArray(pageSize, '\0')), pageSize);
}

enum class Saver { ThisProgram, AnotherProgram };

struct CheckedWhileSaving {
    bool ended = false;
    qint64 tookMs = 0;
    int restarts = 0;
    std::vector<data::Status> findings;
    qint64 longestSaveMs = 0;
    bool savesFailed = false;
};

// A short pace, as the saves of the test come every few tenths of a second.
constexpr data::IntactCheckPace kTestPace{std::chrono::milliseconds(5), std::chrono::milliseconds(2)};

// The check of `file` while `saver` saves into it every `intervalMs`, until the check ends
// or `deadlineMs` passes.
CheckedWhileSaving checkWhileSaving(const QString& file, std::optional<Saver> saver, int intervalMs, qint64 deadlineMs)
{
    CheckedWhileSaving run;
    QProcess other;
    if (saver == Saver::AnotherProgram) {
        other.start(QStringLiteral(SECOND_PROGRAM_SAVES), {file, QString::number(intervalMs), QStringLiteral("rows")});
        if (!other.waitForReadyRead(30'000) || !other.readLine().startsWith("ready")) {
            ADD_FAILURE() << "the other program did not start: " << other.readAllStandardError().toStdString();
            return run;
        }
    }
    std::mutex found;
    QElapsedTimer clock;
    clock.start();
    {
        data::IntactCheck check(
            embedded(file),
            [&](const data::Status& s) {
                const std::lock_guard lock(found);
                run.findings.push_back(s);
            },
            kTestPace);
        // As the other program's saves: not synced, for the test measures how long a save
        // waits for the file.
        data::Database db(embedded(file));
        data::Connection c = db.connect();
        if (!data::exec(c, QStringLiteral("без записи на диск"), QStringLiteral("PRAGMA synchronous = OFF")))
            run.savesFailed = true;
        QElapsedTimer sinceSave;
        sinceSave.start();
        int value = 0;
        while (!check.ended() && clock.elapsed() < deadlineMs) {
            QThread::msleep(2);
            if (saver != Saver::ThisProgram || sinceSave.elapsed() < intervalMs)
                continue;
            sinceSave.restart();
            QElapsedTimer took;
            took.start();
            if (!data::exec(c, QStringLiteral("сохранение"), QStringLiteral("INSERT INTO saved VALUES (?)"), {++value}))
                run.savesFailed = true;
            run.longestSaveMs = std::max(run.longestSaveMs, took.elapsed());
        }
        run.ended = check.ended();
        run.tookMs = clock.elapsed();
        run.restarts = check.restarts();
    }
    if (saver == Saver::AnotherProgram) {
        // A save that waited for the check is told once it is made.
        QThread::msleep(static_cast<unsigned long>(2 * intervalMs + 200));
        if (other.state() != QProcess::Running)
            run.savesFailed = true;
        other.kill();
        other.waitForFinished();
        for (const QByteArray& line : other.readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                run.longestSaveMs = std::max(run.longestSaveMs, line.trimmed().toLongLong());
    }
    return run;
}

// The start-up check while the officer works: a save every few moments, of this program
// or of another on the same file. The check still ends, not long after it would on a file
// no one writes, and still finds a damaged file damaged; the other program's save waits
// for a moment of the check, not for the whole of it.
TEST(IntactCheck, TheCheckEndsAndFindsTheDamageWhileSavesGoOn)
{
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("pieces.db"));
    fillTables(file);
    if (HasFatalFailure())
        return;

    // The check's time on a file no one writes (read once before, so every run reads the
    // file from the system's cache alike).
    std::vector<qint64> quiet;
    for (int i = 0; i < 3; ++i) {
        const CheckedWhileSaving alone = checkWhileSaving(file, std::nullopt, 0, 60'000);
        ASSERT_TRUE(alone.ended);
        ASSERT_TRUE(alone.findings.empty()) << alone.findings.front().message().toStdString();
        quiet.push_back(alone.tookMs);
    }
    std::sort(quiet.begin(), quiet.end());
    const qint64 quietMs = std::max<qint64>(quiet[1], 30);
    // Three saves in the time of the whole check, as a save every two seconds in a check
    // of six seconds.
    const int intervalMs = static_cast<int>(std::max<qint64>(quietMs / 3, 10));
    const qint64 deadlineMs = 20 * quietMs + 5'000;

    struct Case {
        const char* name;
        Saver saver;
        bool damagedFile;
    };
    const Case cases[] = {
        {"this program saves", Saver::ThisProgram, false},
        {"another program saves", Saver::AnotherProgram, false},
        {"this program saves into a damaged file", Saver::ThisProgram, true},
        {"another program saves into a damaged file", Saver::AnotherProgram, true},
    };
    bool damaged = false;  // the damaged cases come last, on the same file
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.damagedFile && !damaged) {
            damage(file);
            ASSERT_FALSE(HasFatalFailure());
            damaged = true;
        }
        const CheckedWhileSaving run = checkWhileSaving(file, c.saver, intervalMs, deadlineMs);
        ASSERT_TRUE(run.ended) << "the check did not end in " << deadlineMs << " ms while saves went on (" << quietMs
                               << " ms on a file no one writes)";
        EXPECT_FALSE(run.savesFailed);
        if (c.damagedFile) {
            ASSERT_EQ(run.findings.size(), 1U);
            EXPECT_EQ(run.findings.front().purpose(), QStringLiteral("проверка целостности базы данных"));
        } else {
            EXPECT_TRUE(run.findings.empty()) << run.findings.front().message().toStdString();
            EXPECT_LE(run.tookMs, 6 * quietMs + 1'000)
                << "the check took " << run.tookMs << " ms, alone " << quietMs << " ms; it read " << run.restarts
                << " pieces again";
        }
        // A save of this program has always had the check step aside at once.
        if (c.saver == Saver::AnotherProgram) {
            EXPECT_LT(run.longestSaveMs, std::max<qint64>(quietMs / 3, 40))
                << "the other program's save waited for the check (" << quietMs << " ms alone)";
        }
    }
}

}  // namespace

#include "data/connection/connection.h"
#include "data/rows/statements.h"
#include "data/update/embedded_database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

data::ConnectionSettings embeddedIn(const QTemporaryDir& dir)
{
    data::ConnectionSettings s;
    s.kind = data::ServerKind::Embedded;
    s.embeddedFile = dir.filePath(QStringLiteral("shtatoria.db"));
    return s;
}

qint64 countOf(data::Database& db, const QString& sql)
{
    data::Connection c = db.connect();
    auto rows = data::select(c, QStringLiteral("test"), sql);
    EXPECT_TRUE(rows.ok()) << rows.status.message().toStdString();
    return rows.ok() && !rows.value->eof() ? rows.value->valueAt(rows.value->recno(), 0).toLongLong() : -1;
}

QStringList partFiles(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList({QStringLiteral("*.part*")}, QDir::Files | QDir::Hidden);
}

// What a finished creation holds: one organisation and password login off.
void expectReadyDatabase(const data::ConnectionSettings& s)
{
    data::Database db(s);
    EXPECT_EQ(countOf(db, QStringLiteral("SELECT COUNT(*) FROM \"chbas\"")), 1);
    EXPECT_EQ(countOf(db, QStringLiteral("SELECT COUNT(*) FROM \"chtek\"")), 1);
    EXPECT_EQ(countOf(db, QStringLiteral("SELECT COUNT(*) FROM \"nast\" WHERE \"kl1\" = 1")), 1);
}

TEST(EmbeddedDatabase, IsMadeWholeAndOwnerOnlyAndAnExistingDatabaseIsKept)
{
    QTemporaryDir dir;
    const data::ConnectionSettings s = embeddedIn(dir);
    // What an earlier creation cut short left behind goes.
    QFile left(dir.filePath(QStringLiteral(".shtatoria.db.0123456789ab.part")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("half a database");
    left.close();

    // A connection check of the settings opened the file before the first start: it is empty.
    QFile checked(s.embeddedFile);
    ASSERT_TRUE(checked.open(QIODevice::WriteOnly));
    checked.close();

    const data::Status made = data::createEmbeddedDatabase(s);
    ASSERT_TRUE(made.ok()) << made.message().toStdString();
    expectReadyDatabase(s);
    EXPECT_EQ(partFiles(dir), QStringList());
    {
        // The first start's database comes with the usual directory entries.
        data::Database db(s);
        EXPECT_EQ(countOf(db, QStringLiteral("SELECT COUNT(*) FROM \"sprodd\"")), 12);
        EXPECT_EQ(countOf(db, QStringLiteral("SELECT COUNT(*) FROM \"vidot\"")), 6);
        EXPECT_EQ(countOf(db, QStringLiteral("SELECT COUNT(*) FROM \"gra\" WHERE \"nam\" = 'Российская Федерация'")), 1);
        // The size is taken only before the first table is written: a later setting is
        // ignored without an error.
        EXPECT_EQ(countOf(db, QStringLiteral("PRAGMA page_size")), 16384);
    }
    EXPECT_EQ(QFileInfo(s.embeddedFile).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);

    {
        data::Database db(s);
        data::Connection c = db.connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("test"), QStringLiteral("UPDATE \"chbas\" SET \"nam\" = 'ООО Ромашка'")).ok());
    }
    ASSERT_TRUE(data::createEmbeddedDatabase(s).ok());
    data::Database db(s);
    EXPECT_EQ(countOf(db, QStringLiteral("SELECT COUNT(*) FROM \"chbas\" WHERE \"nam\" = 'ООО Ромашка'")), 1);
}

// kill -9 of a first start while the schema is being made: at the first table, and midway.
// Whenever the kill comes, the database's own name holds either nothing or a finished
// database, and the next start makes a whole one.
TEST(EmbeddedDatabase, AFirstStartKilledMidwayLeavesNothingHalfMade)
{
    for (qint64 killAtBytes : {qint64(0), qint64(96 * 1024)}) {
        SCOPED_TRACE(killAtBytes);
        QTemporaryDir dir;
        const data::ConnectionSettings s = embeddedIn(dir);
        QProcess first;
        first.start(QStringLiteral(EMBEDDED_CREATION_WORKER), {s.embeddedFile});
        ASSERT_TRUE(first.waitForStarted());
        bool killed = false;
        for (int i = 0; i < 20000 && first.state() == QProcess::Running; ++i) {
            const QStringList parts = partFiles(dir);
            if (!parts.isEmpty() && QFileInfo(dir.filePath(parts.first())).size() >= killAtBytes) {
                first.kill();
                killed = true;
                break;
            }
            QThread::usleep(500);
        }
        first.waitForFinished();
        if (killed) {
            EXPECT_FALSE(QFileInfo::exists(s.embeddedFile)) << "no half-made database under its name";
        } else {
            EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
        }

        const data::Status made = data::createEmbeddedDatabase(s);
        ASSERT_TRUE(made.ok()) << made.message().toStdString();
        expectReadyDatabase(s);
        EXPECT_EQ(partFiles(dir), QStringList());
    }
}

// A restore killed while it rebuilt the database leaves its hidden copy of the archive and
// the copy's journal beside the live file: a later start removes them, once nobody writes
// them any more, and leaves every file that is not the program's own part file.
TEST(EmbeddedDatabase, AStartRemovesWhatAKilledRestoreLeftAndNothingElse)
{
    QTemporaryDir dir;
    const data::ConnectionSettings s = embeddedIn(dir);
    ASSERT_TRUE(data::createEmbeddedDatabase(s).ok());
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    const auto place = [&](const char* name, bool old) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("personal data");
        f.flush();
        if (old) {
            EXPECT_TRUE(f.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
        }
    };
    const struct {
        const char* name;
        bool old;
        bool removed;
    } files[] = {
        {".shtatoria.db.0123456789ab.part", true, true},
        {".shtatoria.db.0123456789ab.part-journal", true, true},
        {".shtatoria.db.fedcba987654.part", false, false},  // a restore under way
        {".shtatoria.db.notes.part", true, false},          // the user's own
        {".shtatoria.db.0123456789ab.part.keep", true, false},
        {".other.db.0123456789ab.part", true, false},       // another database's
    };
    for (const auto& f : files)
        place(f.name, f.old);

    ASSERT_TRUE(data::createEmbeddedDatabase(s).ok());
    for (const auto& f : files)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(QString::fromLatin1(f.name))), !f.removed) << f.name;
    expectReadyDatabase(s);
}

// The first creation removes what an earlier one left of its own, and only that.
TEST(EmbeddedDatabase, TheFirstCreationLeavesAUsersSimilarFile)
{
    QTemporaryDir dir;
    const data::ConnectionSettings s = embeddedIn(dir);
    const QString mine = dir.filePath(QStringLiteral(".shtatoria.db.my copy.part"));
    QFile f(mine);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the user's own");
    f.close();
    ASSERT_TRUE(data::createEmbeddedDatabase(s).ok());
    EXPECT_TRUE(QFileInfo::exists(mine));
}

}  // namespace

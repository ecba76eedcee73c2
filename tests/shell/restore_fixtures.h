#pragma once

// The databases and archives the restore's tests start from: a database whose archive and
// present state differ by their employees' names, archives made by other means than the
// program's backup, and the embedded database's archive changed as a file.

#include "custom_archive.h"
#include "data/archive/restore_steps.h"
#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/statements.h"
#include "data/update/schema_update.h"
#include "shell/database_restore.h"
#include "shell/globals.h"
#include "shell_database_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <functional>

#include <gtest/gtest.h>

namespace restore_fixtures {

// The database as it stands, dumped into `file` by the server's own means.
// `pgOptions`: the PostgreSQL session's settings for pg_dump, as PGOPTIONS gives them.
inline void rawDump(data::Database& from, const QString& file, const QString& pgOptions = {})
{
    if (from.dialect().kind() == data::ServerKind::PostgreSql) {
        data::PgDumpCall call = data::pgDumpCall(from.settings(), file);
        if (!pgOptions.isEmpty())
            call.environment.insert(QStringLiteral("PGOPTIONS"), pgOptions);
        QProcess dump;
        dump.setProcessEnvironment(call.environment);
        dump.start(QStringLiteral("pg_dump"), call.arguments);
        ASSERT_TRUE(dump.waitForFinished(-1));
        ASSERT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();
    } else {
        data::Connection c = from.connect();
        QSqlQuery q(c.sql());
        ASSERT_TRUE(q.prepare(QStringLiteral("VACUUM INTO ?")));
        q.addBindValue(file);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
}

// A database of one employee is backed up; then the employee is renamed and another one
// hired, so that a restore shows by the names which state the database is in.
class DatabaseRestore : public testing_support::ShellDatabaseTest {
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t->g.podrosos = 1;
        ASSERT_TRUE(folder.isValid());
        hire(1, "Иванов");
        archive = QDir(folder.path()).filePath(QStringLiteral("28_12_2026_09_00_00.bak"));
        {
            data::Connection c = db().connect();
            const data::Status s = db().dialect().backup(c, db().settings(), archive);
            ASSERT_TRUE(s.ok()) << s.message().toStdString();
        }
        ASSERT_TRUE(data::updateRow(db(), data::declaredTable(u"vade"), 1,
                                    {{QStringLiteral("family"), QStringLiteral("Петров")}})
                        .ok());
        hire(2, "Сидорова");
    }

    // What the user is told by a restore of `file` answered "Да".
    QString restoreTold(const QString& file)
    {
        t->prompter.errors.clear();
        t->reported.clear();
        t->prompter.answerText(file);
        t->prompter.answer(true);
        shell::restoreFromArchive(t->ctx);
        return (t->prompter.errors + t->reported).join(u'\n');
    }

    void hire(int nono, const char* family)
    {
        const data::Status s = data::insertRow(db(), data::declaredTable(u"vade"),
                                               {{QStringLiteral("nono"), nono}, {QStringLiteral("nfam"), nono},
                                                {QStringLiteral("nfil"), QStringLiteral("1")},
                                                {QStringLiteral("family"), QString::fromUtf8(family)}});
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }

    QStringList families()
    {
        QStringList out;
        for (const QVariant& v : t->column("vade", "family", "nono"))
            out << v.toString();
        return out;
    }

    // The files beside the live embedded database (none for a server's): a restore builds
    // its new file there at the check, and it goes when the restore is answered or refused.
    QStringList besideTheLiveFile()
    {
        if (db().settings().kind != data::ServerKind::Embedded)
            return {};
        const QFileInfo live(db().settings().embeddedFile);
        return live.dir().entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QStringList asideFiles() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("before_restore_*")}, QDir::Files);
    }

    QString fileWith(const char* name, const QByteArray& bytes) const
    {
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // A copy of the genuine SQLite archive at `path` (a name in the folder), with `sql` run in it.
    QString changedCopy(const QString& path, const QStringList& sql, const QVariantList& params = {})
    {
        const QString file = QDir(folder.path()).filePath(path);
        QFile::remove(file);
        EXPECT_TRUE(QFile::copy(archive, file));
        runIn(file, sql, params);
        return file;
    }

    void runIn(const QString& file, const QStringList& sql, const QVariantList& params = {})
    {
        withConnection(file, [&](QSqlDatabase& other) {
            for (const QString& statement : sql) {
                QSqlQuery q(other);
                ASSERT_TRUE(q.prepare(statement)) << q.lastError().text().toStdString();
                for (const QVariant& p : params)
                    if (statement.contains(u'?'))
                        q.addBindValue(p);
                ASSERT_TRUE(q.exec()) << statement.toStdString() << ": " << q.lastError().text().toStdString();
            }
        });
    }

    // `work` on a connection of its own to the SQLite file `file`, closed after it.
    static void withConnection(const QString& file, const std::function<void(QSqlDatabase&)>& work)
    {
        const QString connection = QUuid::createUuid().toString();
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            other.setDatabaseName(file);
            if (other.open())
                work(other);
            else
                ADD_FAILURE() << file.toStdString() << ": " << other.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(connection);
    }

    // A copy of the SQLite archive at `path` caught while it was being written: its
    // transaction (every surname changed, a directory emptied) still open while the file and
    // its journal were copied, some of its pages already in the file, as a copy taken of a
    // file in use or a writer killed would leave them. The hot journal lies beside it.
    QString tornWithJournal(const QString& path)
    {
        const QString torn = changedCopy(path, {});
        const QString writing = QDir(folder.path()).filePath(QStringLiteral("writing.db"));
        EXPECT_TRUE(QFile::copy(archive, writing));
        withConnection(writing, [&](QSqlDatabase& w) {
            QSqlQuery q(w);
            // A cache of two pages: the changed pages go to the file before the commit.
            for (const char* sql : {"PRAGMA cache_size = 2", "BEGIN", "UPDATE vade SET family = 'Незаконченная'",
                                    "DELETE FROM sprodd",
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                    "INSERT INTO syslog (usr) SELECT 'x' FROM n"})
                EXPECT_TRUE(q.exec(QString::fromLatin1(sql))) << sql << ": " << q.lastError().text().toStdString();
            QFile::remove(torn);
            EXPECT_TRUE(QFile::copy(writing, torn));
            EXPECT_TRUE(QFile::copy(writing + QStringLiteral("-journal"), torn + QStringLiteral("-journal")));
            EXPECT_TRUE(q.exec(QStringLiteral("ROLLBACK")));
        });
        QFile::remove(writing);
        return torn;
    }

    // A copy of the SQLite archive at `path` in WAL mode, with the -wal of a copy of it that
    // changed every surname beside it: what was never moved into the file.
    QString tornWithWal(const QString& path)
    {
        const QString chosen = changedCopy(path, {QStringLiteral("PRAGMA journal_mode = WAL")});
        const QString other = QDir(folder.path()).filePath(QStringLiteral("other.db"));
        EXPECT_TRUE(QFile::copy(chosen, other));
        // The -wal copied while the connection that wrote it is open: closed, it would be
        // moved into the file and removed.
        withConnection(other, [&](QSqlDatabase& copy) {
            QSqlQuery q(copy);
            EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
            EXPECT_TRUE(q.exec(QStringLiteral("UPDATE vade SET family = 'Из журнала'")));
            EXPECT_TRUE(QFile::copy(other + QStringLiteral("-wal"), chosen + QStringLiteral("-wal")));
        });
        for (const QString& f : QDir(folder.path()).entryList({QStringLiteral("other.db*")}, QDir::Files | QDir::Hidden))
            QFile::remove(QDir(folder.path()).filePath(f));
        return chosen;
    }

    QTemporaryDir folder;
    QString archive;
};

// An archive made some other way than by "Архивирование": the database changed for the
// moment it is dumped as it stands (no check of the program's own in between), then put
// back. On PostgreSQL a dump may also be rewritten afterwards, entry by entry.
class CraftedArchive : public DatabaseRestore {
protected:
    bool postgres() { return db().dialect().kind() == data::ServerKind::PostgreSql; }

    // An archive of the database with `make` run first and `undo` after the dump.
    QString archiveWith(const QString& name, const QStringList& make, const QStringList& undo)
    {
        const QString file = QDir(folder.path()).filePath(name + QStringLiteral(".bak"));
        for (const QString& sql : make)
            run(sql);
        rawDump(db(), file);
        for (const QString& sql : undo)
            run(sql);
        // What the undoing dropped the program makes again, as at every start.
        EXPECT_TRUE(data::obnovlenie(db()).ok());
        return file;
    }

    // Five tables of the names every backup has, of one column each.
    QString standIn()
    {
        const QString file = QDir(folder.path()).filePath(QStringLiteral("stand_in.bak"));
        testing_support::ScratchDatabase other(postgres() ? testing_support::ScratchDatabase::Kind::Postgres
                                                          : testing_support::ScratchDatabase::Kind::Sqlite);
        {
            data::Connection c = other.db().connect();
            for (const QString& table : data::tablesOfEveryBackup())
                EXPECT_TRUE(QSqlQuery(c.sql()).exec(QStringLiteral("CREATE TABLE %1 (x INTEGER)").arg(table)));
        }
        rawDump(other.db(), file);
        return file;
    }

    // The genuine archive with `change` made to its entries.
    QString rewritten(const char* name, const testing_support::CustomArchive::Change& change)
    {
        QFile genuine(archive);
        EXPECT_TRUE(genuine.open(QIODevice::ReadOnly));
        const QByteArray bytes = testing_support::CustomArchive(genuine.readAll()).rewritten(change);
        return fileWith(name, bytes);
    }

    // How many of the things a crafted archive carried are in the live database now.
    int plantedThings()
    {
        data::Connection c = db().connect();
        QSqlQuery q(c.sql());
        const QString sql =
            postgres() ? QStringLiteral("SELECT (SELECT count(*) FROM pg_proc WHERE proname = 'wipe') + (SELECT count(*) "
                                        "FROM pg_trigger WHERE tgname = 'wipe') + (SELECT count(*) FROM pg_constraint "
                                        "WHERE conname = 'slow') + (SELECT count(*) FROM information_schema.columns "
                                        "WHERE column_default LIKE '%pg_sleep%')")
                       : QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('wipe', 'wide', 'extra') "
                                        "OR sql LIKE '%CHECK (0)%'");
        EXPECT_TRUE(q.exec(sql) && q.next()) << q.lastError().text().toStdString();
        return q.value(0).toInt();
    }

    // Where the archive's command would leave its mark: a folder the server's own system user
    // may write in too.
    const QString marker = QDir::temp().filePath(QStringLiteral("shtatoria_command_ran_")
                                                 + QUuid::createUuid().toString(QUuid::Id128));
};

// The embedded database's archive is one SQLite file, read and changed here as a file.
class EmbeddedArchive : public DatabaseRestore {
protected:
    void SetUp() override
    {
        DatabaseRestore::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (db().dialect().kind() != data::ServerKind::Embedded)
            GTEST_SKIP() << "a SQLite archive";
    }

    QStringList filesBeside() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

}  // namespace restore_fixtures

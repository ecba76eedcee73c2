#include "data/connection.h"
#include "data/dialect.h"
#include "data/statements.h"
#include "shell/database_restore.h"
#include "shell/globals.h"
#include "shell_database_test.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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

    QTemporaryDir folder;
    QString archive;
};

TEST_P(DatabaseRestore, TheArchiveReplacesTheDatabaseAndTheFormerStateIsKeptBesideIt)
{
    t->prompter.answerText(archive);
    t->prompter.answer(true);
    shell::restoreFromArchive(t->ctx);

    // A success is told as one, not in a box titled "Ошибка".
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
    ASSERT_EQ(t->prompter.informed.size(), 1);
    EXPECT_TRUE(t->prompter.informed.last().startsWith(QStringLiteral("Загрузка из архива: База загружена из архива")))
        << t->prompter.informed.last().toStdString();
    EXPECT_EQ(families(), QStringList{QStringLiteral("Иванов")});
    EXPECT_EQ(t->prompter.yesNoDefaults, std::vector<bool>{false}) << "the question preselects No";
    EXPECT_TRUE(t->journalPhrases().contains(QStringLiteral("загрузка базы из архива ")
                                             + QDir::toNativeSeparators(archive)));

    // The state before the restore is itself a backup that loads back.
    const QStringList aside = asideFiles();
    ASSERT_EQ(aside.size(), 1);
    t->prompter.answerText(QDir(folder.path()).filePath(aside[0]));
    t->prompter.answer(true);
    shell::restoreFromArchive(t->ctx);
    EXPECT_EQ(families(), (QStringList{QStringLiteral("Петров"), QStringLiteral("Сидорова")}));
}

TEST_P(DatabaseRestore, AFileThatIsNotABackupOfThisProgramIsRefusedBeforeAnythingHappens)
{
    QFile real(archive);
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray backup = real.readAll();

    // A database of another program.
    const QString foreign = QDir(folder.path()).filePath(QStringLiteral("other.db"));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        other.setDatabaseName(foreign);
        ASSERT_TRUE(other.open());
        QSqlQuery(other).exec(QStringLiteral("CREATE TABLE invoices (id INTEGER, total NUMERIC)"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));

    const QString files[] = {
        fileWith("notes.bak", "Это не архив базы, а заметки отдела кадров.\n"),
        fileWith("empty.bak", {}),
        fileWith("half.bak", backup.left(backup.size() / 2)),
        foreign,
        QDir(folder.path()).filePath(QStringLiteral("missing.bak")),
    };
    for (const QString& file : files) {
        t->prompter.answerText(file);
        shell::restoreFromArchive(t->ctx);
        ASSERT_FALSE(t->prompter.errors.isEmpty()) << file.toStdString();
        EXPECT_TRUE(t->prompter.errors.last().startsWith(
            QStringLiteral("Загрузка из архива невозможна:\nфайл не является архивом базы Штатории (")))
            << file.toStdString() << ": " << t->prompter.errors.last().toStdString();
    }
    EXPECT_TRUE(t->prompter.yesNoDefaults.empty()) << "nothing is asked about a file that is not a backup";
    EXPECT_TRUE(asideFiles().isEmpty());
    EXPECT_EQ(families(), (QStringList{QStringLiteral("Петров"), QStringLiteral("Сидорова")}));
}

TEST_P(DatabaseRestore, AnsweringNoOrChoosingNoFileChangesNothing)
{
    shell::restoreFromArchive(t->ctx);  // the file choice cancelled
    t->prompter.answerText(archive);
    t->prompter.answer(false);
    shell::restoreFromArchive(t->ctx);

    EXPECT_EQ(families(), (QStringList{QStringLiteral("Петров"), QStringLiteral("Сидорова")}));
    EXPECT_TRUE(asideFiles().isEmpty());
    EXPECT_TRUE(t->prompter.errors.isEmpty());
}

// A file that holds the program's tables and something more (a trigger that empties the
// employees at the first journal write, a view, a table of its own) is not one the program
// made: refused, with what was found, before the question and before anything is kept aside.
TEST_P(DatabaseRestore, ABackupCarryingObjectsTheProgramDoesNotMakeIsRefused)
{
    const bool postgres = db().dialect().kind() == data::ServerKind::PostgreSql;
    struct Planted {
        const char* what;  // in the refusal
        QStringList make, remove;
    };
    const Planted cases[] = {
        {"wipe",
         postgres ? QStringList{QStringLiteral("CREATE FUNCTION wipe() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                               "DELETE FROM vade; RETURN NULL; END $$"),
                                QStringLiteral("CREATE TRIGGER wipe AFTER INSERT ON syslog FOR EACH STATEMENT "
                                               "EXECUTE PROCEDURE wipe()")}
                  : QStringList{QStringLiteral("CREATE TRIGGER wipe AFTER INSERT ON syslog BEGIN DELETE FROM vade; END")},
         postgres ? QStringList{QStringLiteral("DROP TRIGGER wipe ON syslog"), QStringLiteral("DROP FUNCTION wipe()")}
                  : QStringList{QStringLiteral("DROP TRIGGER wipe")}},
        {"wide", {QStringLiteral("CREATE VIEW wide AS SELECT family FROM vade")}, {QStringLiteral("DROP VIEW wide")}},
        {"чужая таблица extra", {QStringLiteral("CREATE TABLE extra (x INTEGER)")}, {QStringLiteral("DROP TABLE extra")}},
    };
    int n = 0;
    for (const Planted& p : cases) {
        const QString planted = QDir(folder.path()).filePath(QStringLiteral("planted_%1.bak").arg(++n));
        {
            data::Connection c = db().connect();
            for (const QString& sql : p.make)
                ASSERT_TRUE(QSqlQuery(c.sql()).exec(sql)) << sql.toStdString();
            const data::Status s = db().dialect().backup(c, db().settings(), planted);
            for (const QString& sql : p.remove)
                ASSERT_TRUE(QSqlQuery(c.sql()).exec(sql)) << sql.toStdString();
            ASSERT_TRUE(s.ok()) << s.message().toStdString();
        }
        t->prompter.answerText(planted);
        shell::restoreFromArchive(t->ctx);
        ASSERT_FALSE(t->prompter.errors.isEmpty()) << p.what;
        EXPECT_TRUE(t->prompter.errors.last().startsWith(
            QStringLiteral("Загрузка из архива невозможна:\nфайл не является архивом базы Штатории (")))
            << t->prompter.errors.last().toStdString();
        EXPECT_TRUE(t->prompter.errors.last().contains(QString::fromUtf8(p.what)))
            << t->prompter.errors.last().toStdString();
    }
    EXPECT_TRUE(t->prompter.yesNoDefaults.empty());
    EXPECT_TRUE(asideFiles().isEmpty());
    EXPECT_EQ(families(), (QStringList{QStringLiteral("Петров"), QStringLiteral("Сидорова")}));
}

SHTATORIA_ON_EACH_DATABASE(DatabaseRestore);

}  // namespace

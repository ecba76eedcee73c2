#include "data/connection.h"
#include "data/dialect.h"
#include "data/statements.h"
#include "shell/database_restore.h"
#include "shell/globals.h"
#include "custom_archive.h"
#include "data/restore_steps.h"
#include "data/schema_update.h"
#include "shell_database_test.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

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

    const QString notOurs = QStringLiteral("Загрузка из архива невозможна:\nфайл не является архивом базы Штатории (");
    // Half of an embedded database is a database file SQLite finds malformed.
    const QString damaged = db().dialect().kind() == data::ServerKind::Embedded
                                ? QStringLiteral("Загрузка из архива невозможна:\nархив повреждён: ")
                                : notOurs;
    const struct {
        QString file;
        QString told;
    } cases[] = {
        {fileWith("notes.bak", "Это не архив базы, а заметки отдела кадров.\n"), notOurs},
        {fileWith("empty.bak", {}), notOurs},
        {fileWith("half.bak", backup.left(backup.size() / 2)), damaged},
        {foreign, notOurs},
        {QDir(folder.path()).filePath(QStringLiteral("missing.bak")), notOurs},
    };
    for (const auto& c : cases) {
        t->prompter.answerText(c.file);
        shell::restoreFromArchive(t->ctx);
        ASSERT_FALSE(t->prompter.errors.isEmpty()) << c.file.toStdString();
        EXPECT_TRUE(t->prompter.errors.last().startsWith(c.told))
            << c.file.toStdString() << ": " << t->prompter.errors.last().toStdString();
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

// An archive made some other way than by "Архивирование": the database changed for the
// moment it is dumped as it stands (no check of the program's own in between), then put
// back. On PostgreSQL a dump may also be rewritten afterwards, entry by entry.
class CraftedArchive : public DatabaseRestore {
protected:
    bool postgres() { return db().dialect().kind() == data::ServerKind::PostgreSql; }

    // The database as it stands, dumped into `file` by the server's own means.
    void rawDump(data::Database& from, const QString& file)
    {
        if (from.dialect().kind() == data::ServerKind::PostgreSql) {
            const data::PgDumpCall call = data::pgDumpCall(from.settings(), file);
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

// Each crafted archive is refused with its reason and the live database left as it was, or
// restored with its rows and nothing else: nothing it carried is kept, and nothing ran.
TEST_P(CraftedArchive, IsRefusedOrGivesNothingButItsRows)
{
    struct Case {
        QString name;
        QString file;
        const char* refusal;  // in what the user is told; none when the rows are restored
        QStringList rows{QStringLiteral("Петров"), QStringLiteral("Сидорова")};  // the archive's employees
    };
    std::vector<Case> cases;
    const bool pg = postgres();
    const QString drop = QStringLiteral("ALTER TABLE syslog DROP COLUMN ");
    cases.push_back({QStringLiteral("foreign trigger"),
                     archiveWith(QStringLiteral("trigger"),
                                 pg ? QStringList{QStringLiteral("CREATE FUNCTION wipe() RETURNS trigger LANGUAGE plpgsql AS "
                                                                 "$$ BEGIN DELETE FROM vade; RETURN NULL; END $$"),
                                                  QStringLiteral("CREATE TRIGGER wipe AFTER INSERT ON syslog FOR EACH "
                                                                 "STATEMENT EXECUTE PROCEDURE wipe()")}
                                    : QStringList{QStringLiteral("CREATE TRIGGER wipe AFTER INSERT ON syslog BEGIN DELETE "
                                                                 "FROM vade; END")},
                                 pg ? QStringList{QStringLiteral("DROP TRIGGER wipe ON syslog"),
                                                  QStringLiteral("DROP FUNCTION wipe()")}
                                    : QStringList{QStringLiteral("DROP TRIGGER wipe")}),
                     "wipe"});
    cases.push_back({QStringLiteral("view"),
                     archiveWith(QStringLiteral("view"), {QStringLiteral("CREATE VIEW wide AS SELECT family FROM vade")},
                                 {QStringLiteral("DROP VIEW wide")}),
                     "wide"});
    cases.push_back({QStringLiteral("foreign table"),
                     archiveWith(QStringLiteral("table"), {QStringLiteral("CREATE TABLE extra (x INTEGER)")},
                                 {QStringLiteral("DROP TABLE extra")}),
                     "чужая таблица extra"});
    cases.push_back({QStringLiteral("table missing a column"),
                     archiveWith(QStringLiteral("missing_column"), {drop + QStringLiteral("kl")}, {}),
                     nullptr});
    cases.push_back({QStringLiteral("table with a column of its own"),
                     archiveWith(QStringLiteral("extra_column"), {QStringLiteral("ALTER TABLE syslog ADD COLUMN extra INTEGER")},
                                 {drop + QStringLiteral("extra")}),
                     "в таблице syslog есть чужой столбец extra"});
    cases.push_back({QStringLiteral("five-table stand-in"), standIn(), "есть чужой столбец x"});
    if (pg) {
        // A journal write would sleep, a new journal line read a server file.
        cases.push_back({QStringLiteral("CHECK and DEFAULT calling functions"),
                         archiveWith(QStringLiteral("check"),
                                     {QStringLiteral("ALTER TABLE syslog ADD CONSTRAINT slow CHECK (pg_sleep(0)::text = '')"),
                                      QStringLiteral("ALTER TABLE syslog ALTER COLUMN usr SET DEFAULT (pg_sleep(0)::text)")},
                                     {QStringLiteral("ALTER TABLE syslog DROP CONSTRAINT slow"),
                                      QStringLiteral("ALTER TABLE syslog ALTER COLUMN usr SET DEFAULT ''")}),
                         nullptr});
        const QByteArray command = "COPY (SELECT 1) TO PROGRAM 'touch " + marker.toUtf8() + "';\n";
        cases.push_back({QStringLiteral("table entry rewritten with a command and a trigger"),
                         rewritten("rewritten_table.bak",
                                   [&](const QByteArray& kind, const QByteArray& tag, const char* field,
                                       const QByteArray& text) -> std::optional<QByteArray> {
                                       if (kind != "TABLE" || tag != "syslog" || qstrcmp(field, "defn") != 0)
                                           return std::nullopt;
                                       return text + "\n" + command
                                              + "CREATE FUNCTION public.wipe() RETURNS trigger LANGUAGE plpgsql AS $$ "
                                                "BEGIN DELETE FROM public.vade; RETURN NULL; END $$;\n"
                                                "CREATE TRIGGER wipe AFTER INSERT ON public.syslog FOR EACH STATEMENT "
                                                "EXECUTE FUNCTION public.wipe();\n";
                                   }),
                         nullptr, {QStringLiteral("Иванов")}});
        cases.push_back({QStringLiteral("data entry rewritten with a command"),
                         rewritten("rewritten_data.bak",
                                   [&](const QByteArray& kind, const QByteArray& tag, const char* field,
                                       const QByteArray& text) -> std::optional<QByteArray> {
                                       if (kind != "TABLE DATA" || tag != "syslog" || qstrcmp(field, "copyStmt") != 0)
                                           return std::nullopt;
                                       return command + text;
                                   }),
                         "чужая команда"});
    } else {
        // Every journal write would fail.
        cases.push_back({QStringLiteral("CHECK (0)"),
                         archiveWith(QStringLiteral("check"),
                                     {QStringLiteral("DROP TABLE syslog"),
                                      QStringLiteral("CREATE TABLE syslog (dtime0 TEXT DEFAULT '', usr TEXT DEFAULT '', "
                                                     "inout TEXT DEFAULT '', kl NUMERIC DEFAULT 0, CHECK (0))")},
                                     {QStringLiteral("DROP TABLE syslog")}),
                         nullptr});
    }
    ASSERT_FALSE(HasFailure());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        if (!families().contains(QStringLiteral("Кузнецов")))
            hire(3, "Кузнецов");  // the live database differs from every archive
        const QStringList before = families();
        t->prompter.errors.clear();
        t->reported.clear();
        t->prompter.answerText(c.file);
        t->prompter.answer(true);
        shell::restoreFromArchive(t->ctx);
        const QString told = (t->prompter.errors + t->reported).join(u'\n');
        if (c.refusal) {
            EXPECT_TRUE(told.contains(QString::fromUtf8(c.refusal))) << told.toStdString();
            EXPECT_EQ(families(), before);
        } else {
            EXPECT_TRUE(told.isEmpty()) << told.toStdString();
            EXPECT_EQ(families(), c.rows);
        }
        EXPECT_EQ(plantedThings(), 0);
        EXPECT_FALSE(QFile::exists(marker)) << "the archive's command ran on the server";
        // The journal takes a line, and nothing planted empties the employees when it does.
        t->ctx.journal(QStringLiteral("проверка журнала"));
        EXPECT_TRUE(t->journalPhrases().contains(QStringLiteral("проверка журнала")));
        EXPECT_FALSE(families().isEmpty());
    }
}

SHTATORIA_ON_EACH_DATABASE(CraftedArchive);

SHTATORIA_ON_EACH_DATABASE(DatabaseRestore);

}  // namespace

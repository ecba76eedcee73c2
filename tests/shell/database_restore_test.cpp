#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/statements.h"
#include "shell/database_restore.h"
#include "shell/globals.h"
#include "custom_archive.h"
#include "data/archive/restore_steps.h"
#include "data/update/schema_update.h"
#include "restore_fixtures.h"
#include "shell_database_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "damaged_page.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace restore_fixtures;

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
    // Half of an archive is a damaged one: SQLite finds the file malformed, pg_restore
    // cannot read the dump to its end.
    const QString damaged = QStringLiteral("Загрузка из архива невозможна:\nархив повреждён: ");
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("missing.bak"));
    const QStringList beside = besideTheLiveFile();
    const struct {
        QString file;
        QString told;
        bool whole = false;  // the whole of what is told, not its beginning
    } cases[] = {
        {fileWith("notes.bak", "Это не архив базы, а заметки отдела кадров.\n"), notOurs},
        {fileWith("empty.bak", {}), notOurs},
        {fileWith("half.bak", backup.left(backup.size() / 2)), damaged},
        {foreign, notOurs},
        // In the program's words, not the system's English.
        {missing, QStringLiteral("Загрузка из архива невозможна:\nфайл %1 не найден").arg(QDir::toNativeSeparators(missing)),
         true},
    };
    for (const auto& c : cases) {
        t->prompter.answerText(c.file);
        shell::restoreFromArchive(t->ctx);
        ASSERT_FALSE(t->prompter.errors.isEmpty()) << c.file.toStdString();
        if (c.whole)
            EXPECT_EQ(t->prompter.errors.last(), c.told);
        else
            EXPECT_TRUE(t->prompter.errors.last().startsWith(c.told))
                << c.file.toStdString() << ": " << t->prompter.errors.last().toStdString();
    }
    EXPECT_TRUE(t->prompter.yesNoDefaults.empty()) << "nothing is asked about a file that is not a backup";
    EXPECT_TRUE(asideFiles().isEmpty());
    EXPECT_EQ(besideTheLiveFile(), beside) << "nothing the check began is left beside the live file";
    EXPECT_EQ(families(), (QStringList{QStringLiteral("Петров"), QStringLiteral("Сидорова")}));
}

TEST_P(DatabaseRestore, AnsweringNoOrChoosingNoFileChangesNothing)
{
    const QStringList beside = besideTheLiveFile();
    shell::restoreFromArchive(t->ctx);  // the file choice cancelled
    t->prompter.answerText(archive);
    t->prompter.answer(false);
    shell::restoreFromArchive(t->ctx);

    EXPECT_EQ(families(), (QStringList{QStringLiteral("Петров"), QStringLiteral("Сидорова")}));
    EXPECT_TRUE(asideFiles().isEmpty());
    EXPECT_EQ(besideTheLiveFile(), beside) << "the file the check built goes with the answer";
    EXPECT_TRUE(t->prompter.errors.isEmpty());
}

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
    // The first version had this column already: an archive without it was made by nobody.
    cases.push_back({QStringLiteral("table missing a column"),
                     archiveWith(QStringLiteral("missing_column"), {drop + QStringLiteral("kl")}, {}),
                     "в таблице syslog нет столбца kl"});
    cases.push_back({QStringLiteral("table with a column of its own"),
                     archiveWith(QStringLiteral("extra_column"), {QStringLiteral("ALTER TABLE syslog ADD COLUMN extra INTEGER")},
                                 {drop + QStringLiteral("extra")}),
                     "в таблице syslog есть чужой столбец extra"});
    cases.push_back({QStringLiteral("five-table stand-in"), standIn(), "в нём нет таблиц"});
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

// An archive an earlier version made lacks the columns and tables added since: it restores
// with every row, the declared default in a column it lacks and what the update gives a
// table it lacks.
TEST_P(EmbeddedArchive, AnOlderArchiveRestoresEveryRowWithTheDefaultsOfWhatItLacks)
{
    run(QStringLiteral("UPDATE vade SET oklnach = 1, name = 'Иван'"));
    run(QStringLiteral("INSERT INTO sprodd (nono, nam) VALUES (99, 'Вид из новой версии')"));
    const QString older = QDir(folder.path()).filePath(QStringLiteral("older.bak"));
    {
        data::Connection c = db().connect();
        ASSERT_TRUE(db().dialect().backup(c, db().settings(), older).ok());
    }
    runIn(older, {QStringLiteral("ALTER TABLE vade DROP COLUMN oklnach"), QStringLiteral("ALTER TABLE sobit DROP COLUMN sobyt"),
                  QStringLiteral("DROP TABLE sprodd")});

    EXPECT_EQ(restoreTold(older), QString());
    EXPECT_EQ(families(), (QStringList{QStringLiteral("Петров"), QStringLiteral("Сидорова")}));
    EXPECT_EQ(t->column("vade", "name", "nono"), (QVariantList{QStringLiteral("Иван"), QStringLiteral("Иван")}));
    EXPECT_EQ(t->column("vade", "oklnach", "nono"), (QVariantList{0, 0})) << "the declared default 0";
    // A directory the archive lacks starts with its usual entries, as the update gives them
    // to the older database in place: the row the newer database had is not the archive's.
    EXPECT_EQ(t->column("sprodd", "nam", "nono").size(), 12);
    EXPECT_EQ(t->column("sprodd", "nam", "nono").value(0), QStringLiteral("Муж"));
}

// What the program itself writes comes back exactly, whatever its shape.
TEST_P(EmbeddedArchive, EveryGenuineValueComesBackAsItWas)
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    const QString wide(254, QChar(u'Щ'));
    const QString lines = QStringLiteral("строка 1\nстрока 2\r\nстрока 3\n");
    run(QStringLiteral("UPDATE vade SET family = NULL, name = ' пробелы по краям ', datt0 = '31.02.2020', "
                       "dattru0 = '2020-01-01', datizm0 = '30.12.2026 13:00:0', name1 = ?, usltrud = ?, kl = 12.5 "
                       "WHERE nono = 2"),
        {wide, lines});
    run(QStringLiteral("INSERT INTO filesotr (nom, foto0, pdf10) VALUES (2, ?, NULL)"), {bytes});
    const QString values = QDir(folder.path()).filePath(QStringLiteral("values.bak"));
    {
        data::Connection c = db().connect();
        ASSERT_TRUE(db().dialect().backup(c, db().settings(), values).ok());
    }
    run(QStringLiteral("UPDATE vade SET family = 'Другая', name = '', datt0 = '', dattru0 = '', datizm0 = '', name1 = '', "
                       "usltrud = '', kl = 0"));
    run(QStringLiteral("DELETE FROM filesotr"));

    EXPECT_EQ(restoreTold(values), QString());
    data::Connection c = db().connect();
    QSqlQuery q(c.sql());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT family, name, datt0, dattru0, datizm0, name1, usltrud, kl, "
                                      "(SELECT foto0 FROM filesotr WHERE nom = 2), (SELECT typeof(pdf10) FROM filesotr "
                                      "WHERE nom = 2) FROM vade WHERE nono = 2")));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).isNull()) << q.value(0).toString().toStdString();
    EXPECT_EQ(q.value(1).toString(), QStringLiteral(" пробелы по краям "));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("31.02.2020"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("2020-01-01"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("30.12.2026 13:00:0"));
    EXPECT_EQ(q.value(5).toString(), wide);
    EXPECT_EQ(q.value(6).toString(), lines);
    EXPECT_EQ(q.value(7).toDouble(), 12.5);
    EXPECT_EQ(q.value(8).toByteArray(), bytes);
    EXPECT_EQ(q.value(9).toString(), QStringLiteral("null"));
}

// A value the database could not hold as the other server would refuses the archive, with
// the place and the reason, before anything is asked or kept; the live database stays as
// it was.
TEST_P(EmbeddedArchive, AValueNoServerWouldHoldRefusesTheArchive)
{
    const struct {
        const char* name;
        QString set;
        const char* told;
    } cases[] = {
        {"NUL inside a text", QStringLiteral("family = CAST(X'd09fd0b5003132' AS TEXT)"),
         "в столбце vade.family есть текст с нулевым символом"},
        {"binary data in a text column", QStringLiteral("family = X'0102'"),
         "в столбце vade.family вместо текста лежат двоичные данные"},
        {"binary data in a number column", QStringLiteral("kl = X'0102'"),
         "в столбце vade.kl вместо числа лежат двоичные данные"},
        {"a word in a number column", QStringLiteral("kl = 'abc'"), "в числовом столбце vade.kl лежит текст «abc»"},
        {"a word in a whole-number column", QStringLiteral("ispit = 'две недели'"),
         "в числовом столбце vade.ispit лежит текст «две недели»"},
        {"255 characters in a column of 254", QStringLiteral("family = '%1'").arg(QString(255, QChar(u'Щ'))),
         "в столбце vade.family есть текст длиннее 254 символов"},
        {"11 characters in a date", QStringLiteral("datt0 = '01.01.2020 '"),
         "в столбце vade.datt0 есть текст длиннее 10 символов"},
        {"a byte that is no UTF-8", QStringLiteral("family = CAST(X'd09fc328' AS TEXT)"),
         "в столбце vade.family есть текст не в кодировке UTF-8"},
        {"an overlong UTF-8 form", QStringLiteral("family = CAST(X'c0af' AS TEXT)"),
         "в столбце vade.family есть текст не в кодировке UTF-8"},
        {"a surrogate in UTF-8", QStringLiteral("family = CAST(X'eda080' AS TEXT)"),
         "в столбце vade.family есть текст не в кодировке UTF-8"},
    };
    const QStringList before = families();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file =
            changedCopy(QStringLiteral("odd.bak"), {QStringLiteral("UPDATE vade SET ") + c.set + QStringLiteral(" WHERE nono = 1")});
        const QString told = restoreTold(file);
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.toStdString();
        EXPECT_EQ(families(), before);
    }
    EXPECT_TRUE(t->prompter.yesNoDefaults.empty());
    EXPECT_TRUE(asideFiles().isEmpty());
}

// The rows of a large table are looked at in ranges read at once: a value refused is found
// wherever it lies, at either end of a range too, and of two the one copied first is told.
TEST_P(EmbeddedArchive, AValueRefusedIsFoundWhereverItLiesInALargeTable)
{
    constexpr int rows = 3 * 8192 + 5;
    const QString large = changedCopy(
        QStringLiteral("large.bak"),
        {QStringLiteral("DELETE FROM syslog"),
         QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) INSERT INTO syslog "
                        "(rowid, dtime0, usr, inout, kl) SELECT i, '30.12.2026 13:00:00', 'u', '', 1 FROM n")
             .arg(rows)});
    const auto withRefused = [&](const QString& name, const QStringList& changes) {
        const QString file = QDir(folder.path()).filePath(name);
        EXPECT_TRUE(QFile::copy(large, file));
        runIn(file, changes);
        return file;
    };
    for (const int row : {1, 2, 8191, 8192, 8193, 16384, 16385, 24576, 24577, rows}) {
        SCOPED_TRACE(row);
        const QString file = withRefused(QStringLiteral("refused_%1.bak").arg(row),
                                         {QStringLiteral("UPDATE syslog SET kl = 'abc' WHERE rowid = %1").arg(row)});
        // The table has no key: the row is named by its place, which is its row id here.
        EXPECT_EQ(restoreTold(file),
                  QStringLiteral("Загрузка из архива невозможна:\nфайл не является архивом базы Штатории (в числовом "
                                 "столбце syslog.kl лежит текст «abc», в строке № %1)")
                      .arg(row));
    }
    const QString two = withRefused(QStringLiteral("two.bak"), {QStringLiteral("UPDATE syslog SET kl = 'второй' WHERE rowid = 20000"),
                                                                QStringLiteral("UPDATE syslog SET kl = 'первый' WHERE rowid = 9000")});
    EXPECT_TRUE(restoreTold(two).contains(QStringLiteral("лежит текст «первый»")));
    EXPECT_TRUE(t->prompter.yesNoDefaults.empty());
    EXPECT_EQ(families(), (QStringList{QStringLiteral("Петров"), QStringLiteral("Сидорова")}));
}

// A file whose storage SQLite's quick check finds at fault is told as damaged, with the
// first of the check's findings and how many there are, not with all of them repeated.
TEST_P(EmbeddedArchive, ADamagedFileIsToldByTheFirstFindingAndTheirCount)
{
    const QString file = changedCopy(
        QStringLiteral("inconsistent.bak"),
        {QStringLiteral("UPDATE vade SET family = NULL"), QStringLiteral("INSERT INTO vade (nono, family) VALUES (5, NULL)"),
         QStringLiteral("INSERT INTO vade (nono, family) VALUES (6, NULL)"), QStringLiteral("PRAGMA writable_schema = ON"),
         QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, '\"family\" TEXT DEFAULT ''''', "
                        "'\"family\" TEXT DEFAULT '''' NOT NULL') WHERE name = 'vade'")});
    EXPECT_EQ(restoreTold(file), QStringLiteral("Загрузка из архива невозможна:\nархив повреждён: NULL value in "
                                                "vade.family (всего замечаний проверки: 3)"));
    EXPECT_TRUE(asideFiles().isEmpty());
}

// A file whose writer stopped midway is no archive as it lies: beside it a hot journal (a
// transaction that changed every surname and emptied a directory, cut off before its
// commit, some of its pages already in the file) or, for a file in WAL mode, a -wal holding
// what was never moved into it. It is refused before the question, and nothing beside it is
// read or written; a -wal beside a file that is not in WAL mode is no part of it.
TEST_P(EmbeddedArchive, AFileCaughtMidWriteIsRefusedAndNothingBesideItChanges)
{
    const QString torn = tornWithJournal(QStringLiteral("torn.bak"));
    const QString chosen = tornWithWal(QStringLiteral("wal.bak"));
    ASSERT_FALSE(HasFailure());
    // A -wal beside a file in the usual mode: SQLite itself does not read it.
    const QString rollbackMode = changedCopy(QStringLiteral("plain.bak"), {});
    ASSERT_TRUE(QFile::copy(chosen + QStringLiteral("-wal"), rollbackMode + QStringLiteral("-wal")));

    const auto contents = [this] {
        std::map<QString, QByteArray> out;
        for (const QString& f : filesBeside()) {
            QFile file(QDir(folder.path()).filePath(f));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            out[f] = file.readAll();
        }
        return out;
    };
    const std::map<QString, QByteArray> before = contents();
    EXPECT_TRUE(restoreTold(torn).contains(QStringLiteral("архив не дописан: рядом с ним лежит журнал torn.bak-journal")));
    EXPECT_TRUE(restoreTold(chosen).contains(QStringLiteral("архив не дописан: часть его записей лежит рядом в журнале wal.bak-wal")));
    EXPECT_EQ(families(), (QStringList{QStringLiteral("Петров"), QStringLiteral("Сидорова")}));
    EXPECT_TRUE(t->prompter.yesNoDefaults.empty());
    EXPECT_TRUE(contents() == before) << "nothing beside the archives is read into them or written";

    EXPECT_EQ(restoreTold(rollbackMode), QString());
    EXPECT_EQ(families(), QStringList{QStringLiteral("Иванов")});
    QStringList added = filesBeside();
    for (const auto& [f, bytes] : before)
        added.removeOne(f);
    ASSERT_EQ(added.size(), 1) << added.join(u' ').toStdString();
    EXPECT_TRUE(added[0].startsWith(QStringLiteral("before_restore_"))) << added[0].toStdString();
}

// A restore is the way out of a damaged database: its state is kept as it is, and the
// message says the file kept is the damaged one.
TEST_P(EmbeddedArchive, ADamagedDatabaseIsKeptAsItIsAndToldSo)
{
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                       "INSERT INTO vade (nono, nfam, nfil, family, objaz) SELECT i, i, '1', 'Сотрудник' || i, "
                       "printf('%.1000c', 'я') FROM n"));
    ASSERT_TRUE(testing_support::zeroThePageHolding(db().settings().embeddedFile, QStringLiteral("Сотрудник1500").toUtf8()));

    EXPECT_EQ(restoreTold(archive), QString());
    ASSERT_EQ(t->prompter.informed.size(), 1);
    const QStringList aside = asideFiles();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(t->prompter.informed[0].contains(QStringLiteral("Прежнее, повреждённое состояние базы сохранено как есть в "
                                                                 "файле\n")
                                                  + QDir::toNativeSeparators(QDir(folder.path()).filePath(aside[0]))))
        << t->prompter.informed[0].toStdString();
    EXPECT_EQ(families(), QStringList{QStringLiteral("Иванов")});
}

// The live database's own file, which lies in the folder the file choice opens in, is no
// archive of it: refused at once, in words, before anything is asked.
TEST_P(EmbeddedArchive, TheLiveFileChosenAsTheArchiveIsRefusedAtTheCheck)
{
    const QFileInfo live(db().settings().embeddedFile);
    const QString linked = QDir(folder.path()).filePath(QStringLiteral("linked.bak"));
    const QString hard = QDir(folder.path()).filePath(QStringLiteral("hard.bak"));
    ASSERT_TRUE(QFile::link(live.absoluteFilePath(), linked));
    ASSERT_EQ(::link(QFile::encodeName(live.absoluteFilePath()).constData(), QFile::encodeName(hard).constData()), 0);
    for (const QString& spelled :
         {live.absoluteFilePath(), live.absolutePath() + QStringLiteral("/./") + live.fileName(), linked, hard}) {
        SCOPED_TRACE(spelled.toStdString());
        t->prompter.errors.clear();
        t->prompter.answerText(spelled);
        shell::restoreFromArchive(t->ctx);
        ASSERT_EQ(t->prompter.errors.size(), 1);
        EXPECT_TRUE(t->prompter.errors[0].startsWith(
            QStringLiteral("Загрузка из архива невозможна:\nвыбран файл самой рабочей базы данных, а не архив")))
            << t->prompter.errors[0].toStdString();
    }
    EXPECT_TRUE(t->prompter.yesNoDefaults.empty());
    EXPECT_TRUE(asideFiles().isEmpty());
    EXPECT_EQ(families(), (QStringList{QStringLiteral("Петров"), QStringLiteral("Сидорова")}));
}

// The chosen archive is only read: the check opens it for reading alone, so that nothing is
// written into it, nor a file made in its place should it go meanwhile.
TEST_P(EmbeddedArchive, TheCheckOpensTheChosenArchiveForReadingOnly)
{
    const int events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(events, 0);
    ASSERT_GE(::inotify_add_watch(events, QFile::encodeName(folder.path()).constData(),
                                  IN_CLOSE_WRITE | IN_CREATE | IN_MODIFY | IN_ATTRIB),
              0);
    t->prompter.answerText(archive);
    t->prompter.answer(false);
    shell::restoreFromArchive(t->ctx);
    ASSERT_EQ(t->prompter.yesNoDefaults.size(), 1u) << "the archive passed its check";

    QStringList touched;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(events, buffer, sizeof buffer)) > 0;)
        for (char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->len > 0)
                touched << QString::fromLocal8Bit(e->name);
            p += sizeof(inotify_event) + e->len;
        }
    ::close(events);
    EXPECT_TRUE(touched.filter(QFileInfo(archive).fileName()).isEmpty()) << touched.join(u' ').toStdString();
}

// A restore and a backup tell how far they are: the restore table by table with its rows,
// the backup by the pages copied of all.
TEST_P(EmbeddedArchive, RestoreAndBackupReportTheirProgress)
{
    std::map<QString, std::pair<qint64, qint64>> last;
    const data::Progress heard = [&](const QString& table, qint64 done, qint64 total) { last[table] = {done, total}; };
    data::Connection c = db().connect();
    const QString again = QDir(folder.path()).filePath(QStringLiteral("again.bak"));
    ASSERT_TRUE(db().dialect().backup(c, db().settings(), again, heard).ok());
    ASSERT_TRUE(last.count(QString()));
    EXPECT_GT(last[QString()].second, 0);
    EXPECT_EQ(last[QString()].first, last[QString()].second) << "the last report is of every page";

    last.clear();
    ASSERT_TRUE(db().dialect().restore(c, db().settings(), archive, heard).ok());
    EXPECT_EQ(last[QStringLiteral("vade")], (std::pair<qint64, qint64>{1, 1})) << "the archive's one employee";
}

SHTATORIA_ON_EACH_DATABASE(EmbeddedArchive);

// A folder no one may write in while this lives: by its permissions, or for the superuser,
// whom they do not stop, by the file system's immutable mark; not made where neither can be set.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& path) : path_(QFile::encodeName(path))
    {
        if (::geteuid() != 0) {
            made_ = ::chmod(path_.constData(), 0555) == 0;
            return;
        }
        const int fd = ::open(path_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            made_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0)
            ::close(fd);
    }
    ~UnwritableFolder()
    {
        if (!made_)
            return;
        if (::geteuid() != 0) {
            ::chmod(path_.constData(), 0755);
            return;
        }
        const int fd = ::open(path_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0)
            ::close(fd);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    bool made() const { return made_; }

private:
    QByteArray path_;
    bool made_ = false;
};

// An archive on a copy no one may write to (a read-only share, a CD): the question says
// that the former state goes to the program folder, and where that is.
TEST_P(DatabaseRestore, TheQuestionAboutAnArchiveInAFolderThatCannotBeWrittenNamesTheProgramFolder)
{
    const QString locked = QDir(folder.path()).filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("locked")));
    const QString file = QDir(locked).filePath(QStringLiteral("28_12_2026_09_00_00.bak"));
    ASSERT_TRUE(QFile::copy(archive, file));
    const UnwritableFolder unwritable(locked);
    if (!unwritable.made())
        GTEST_SKIP() << "no folder can be made unwritable here";
    t->prompter.answerText(file);
    t->prompter.answer(false);
    shell::restoreFromArchive(t->ctx);

    ASSERT_EQ(t->prompter.yesNoDefaults.size(), 1u) << t->prompter.errors.join(u'\n').toStdString();
    EXPECT_EQ(t->prompter.shown.last(),
              QStringLiteral("Загрузка из архива: Все данные базы будут заменены данными архива\n%1\n\nВ папку архива "
                             "записать нельзя: текущее состояние базы будет сохранено в папке программы\n%2\n\nПродолжить?")
                  .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(t->g.progdir)));
    EXPECT_EQ(families(), (QStringList{QStringLiteral("Петров"), QStringLiteral("Сидорова")}));
}

// The former state goes beside the archive; where the archive's folder cannot be written
// (here a folder no one may write in), into the program folder.
TEST(AsideBackupPath, IsBesideTheArchiveOrInTheProgramFolderWhenItsFolderCannotBeWritten)
{
    QTemporaryDir beside, program;
    const QDateTime moment(QDate(2026, 12, 30), QTime(9, 5, 7));
    EXPECT_EQ(shell::asideBackupPath(QDir(beside.path()).filePath(QStringLiteral("a.bak")), program.path(), moment),
              QDir(beside.path()).filePath(QStringLiteral("before_restore_30_12_2026_09_05_07.bak")));
    EXPECT_EQ(shell::asideBackupPath(QStringLiteral("/proc/1/a.bak"), program.path(), moment),
              QDir(program.path()).filePath(QStringLiteral("before_restore_30_12_2026_09_05_07.bak")));
}

// The window's line for a table: its rows of all where the archive says how many it holds,
// its rows so far where it does not (a PostgreSQL dump, read as it streams).
TEST(RestoreProgressText, GivesTheRowsOfAllOnlyWhereTheirNumberIsKnown)
{
    EXPECT_EQ(shell::restoreProgressText(QStringLiteral("vade"), 6000, 10000),
              QStringLiteral("Загрузка данных из архива\nТаблица vade: строк 6\u00a0000 из 10\u00a0000"));
    EXPECT_EQ(shell::restoreProgressText(QStringLiteral("syslog"), 4000, 0),
              QStringLiteral("Загрузка данных из архива\nТаблица syslog: строк 4\u00a0000"));
    EXPECT_EQ(shell::restoreProgressText(QString(), 0, 0), QStringLiteral("Запись загруженных данных в базу…"));
}


SHTATORIA_ON_EACH_DATABASE(DatabaseRestore);

}  // namespace

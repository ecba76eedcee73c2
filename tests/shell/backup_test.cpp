#include "data/connection/dialect.h"
#include "data/tables/schema.h"
#include "data/rows/row_writer.h"
#include "data/rows/statements.h"
#include "shell/backup.h"
#include "shell/database_check.h"

#include "required_tools.h"
#include "shell_test_context.h"
#include "test_databases.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUuid>

#include "damaged_page.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>

namespace {

using testing_support::ShellTestContext;
using testing_support::ScratchDatabase;

struct PathCase {
    const char* name;
    const char* folder;
    const char* expected;
};

class BackupFilePath : public ::testing::TestWithParam<PathCase> {};

TEST_P(BackupFilePath, JoinsTheTrimmedFolderAndTheMomentsName)
{
    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(shell::backupFilePath(QString::fromUtf8(GetParam().folder), moment), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, BackupFilePath,
    ::testing::Values(PathCase{"ServerWindowsFolder", "D:\\Arch", "D:\\Arch\\05_03_2024_14_07_09.bak"},
                      PathCase{"TrailingBlank", "D:\\Arch ", "D:\\Arch\\05_03_2024_14_07_09.bak"},
                      PathCase{"TrailingBackslash", "D:\\Arch\\", "D:\\Arch\\05_03_2024_14_07_09.bak"},
                      PathCase{"LocalFolder", " /srv/архив ", "/srv/архив/05_03_2024_14_07_09.bak"},
                      PathCase{"LocalFolderWithSlash", "/srv/arch/", "/srv/arch/05_03_2024_14_07_09.bak"}),
    [](const ::testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

TEST(BackupFileSize, IsWrittenInTheUnitTheOfficerReads)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 байт"}, {1023, "1023 байт"}, {1024, "1,0 КБ"}, {3481, "3,4 КБ"},
        {12LL * 1024 * 1024, "12,0 МБ"}, {1610612736LL, "1,5 ГБ"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(shell::fileSizeText(bytes), QString::fromUtf8(text)) << bytes;
    QLocale::setDefault(before);
}

TEST(BackupFileName, HasTwoDigitFieldsOnA24HourClock)
{
    EXPECT_EQ(shell::backupFileName(QDateTime(QDate(2023, 12, 31), QTime(23, 5, 0))),
              QStringLiteral("31_12_2023_23_05_00.bak"));
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The tables and rows of a SQLite file, read on a connection of its own.
QStringList rowsOf(const QString& file, const QString& sql)
{
    const QString name = QUuid::createUuid().toString();
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql))
                while (q.next())
                    out << q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

class SqliteBackup : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.g.podrosos = 1;  // every journal phrase is written
        ASSERT_TRUE(scratch.error().isEmpty()) << scratch.error().toStdString();
        ASSERT_TRUE(data::insertRow(scratch.db(), *data::findTable(u"vade"),
                                    {{QStringLiteral("nono"), 1},
                                     {QStringLiteral("nfam"), 1},
                                     {QStringLiteral("nfil"), QStringLiteral("1")},
                                     {QStringLiteral("family"), QStringLiteral("О'Нил")}})
                        .ok());
        ASSERT_TRUE(target.isValid());
    }

    ScratchDatabase scratch{ScratchDatabase::Kind::Sqlite, ScratchDatabase::Contents::Schema};
    QTemporaryDir target;
    ShellTestContext t{scratch.db()};
};

TEST_F(SqliteBackup, WritesAnOpenableCopyOfTheDatabaseNamedByTheMoment)
{
    t.prompter.answerText(target.path() + QStringLiteral("  "));
    shell::runBackup(t.ctx);

    const QStringList files = filesIn(target.path());
    ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d_\\d\\d_\\d{4}_\\d\\d_\\d\\d_\\d\\d\\.bak$")).match(files[0]).hasMatch())
        << files[0].toStdString();
    const QString file = QDir(target.path()).filePath(files[0]);
    const QStringList tables = rowsOf(file, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    EXPECT_TRUE(tables.contains(QStringLiteral("vade")));
    EXPECT_TRUE(tables.contains(QStringLiteral("syslog")));
    EXPECT_EQ(rowsOf(file, QStringLiteral("SELECT family FROM vade")), QStringList{QStringLiteral("О'Нил")});
    EXPECT_EQ(QFileInfo(file).permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner)
        << "a copy of everybody's data is the owner's only";

    EXPECT_EQ(t.prompter.shown.value(0), QStringLiteral("Начато архивирование базы в папку ") + target.path());
    // The end says where the archive went and how large it is.
    EXPECT_EQ(t.prompter.informed,
              QStringList{QStringLiteral("Архивирование: Архивирование базы завершено.\nАрхив: %1\nРазмер: %2")
                              .arg(QDir::toNativeSeparators(file), shell::fileSizeText(QFileInfo(file).size()))});
    EXPECT_EQ(t.prompter.messageSeconds, (std::vector<double>{3}));
    EXPECT_TRUE(t.prompter.errors.isEmpty());
    EXPECT_EQ(t.journalPhrases(), QStringList{QStringLiteral("создан архив в папке ") + target.path()});
}

// A backup killed midway left its hidden part file: the next backup into the folder
// removes it, but not one written right now (by another workstation, say) nor a part of
// another kind of file.
TEST_F(SqliteBackup, ThePartFileOfAKilledBackupGoesWithTheNextBackup)
{
    const auto part = [&](const char* name, int minutesOld) {
        const QString path = QDir(target.path()).filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.flush();
        EXPECT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesOld),
                                  QFileDevice::FileModificationTime));
        return path;
    };
    const QString killed = part(".01_02_2026_10_00_00.bak.0123456789ab.part", 120);
    const QString journal = part(".01_02_2026_10_00_00.bak.0123456789ab.part-journal", 120);
    // A journal written last, a minute before the kill: it goes with its part all the same.
    const QString killedLater = part(".02_02_2026_10_00_00.bak.0123456789ac.part", 120);
    const QString youngerJournal = part(".02_02_2026_10_00_00.bak.0123456789ac.part-journal", 1);
    const QString writing = part(".29_12_2026_10_00_00.bak.ba9876543210.part", 1);
    const QString writingJournal = part(".29_12_2026_10_00_00.bak.ba9876543210.part-journal", 120);
    const QString other = part(".list.xls.0123456789ab.part", 120);
    // The user's own hidden files, of names that look alike but that the program never makes.
    const QString users = part(".notes.bak.old.part", 120);
    const QString usersCopy = part(".отчёт.bak.копия.part", 120);
    t.prompter.answerText(target.path());
    shell::runBackup(t.ctx);
    EXPECT_TRUE(t.prompter.errors.isEmpty());
    EXPECT_FALSE(QFile::exists(killed));
    EXPECT_FALSE(QFile::exists(journal)) << "the journal SQLite left beside the killed part file";
    EXPECT_FALSE(QFile::exists(killedLater));
    EXPECT_FALSE(QFile::exists(youngerJournal)) << "a journal goes with its part";
    EXPECT_TRUE(QFile::exists(writing));
    EXPECT_TRUE(QFile::exists(writingJournal)) << "a journal stays with its part";
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_TRUE(QFile::exists(users));
    EXPECT_TRUE(QFile::exists(usersCopy));
}

// One page of the employee table zeroed, as a failing disk leaves it: no archive is made of
// it (the restore would refuse it, or it would lack employees without a word), the officer
// is told the database is damaged, and the error log says what the check found. The start
// of the program says so too.
TEST_F(SqliteBackup, ADamagedDatabaseIsNotArchivedAndIsReportedAtStart)
{
    {
        data::Connection c = scratch.db().connect();
        ASSERT_TRUE(c.sql().transaction());
        data::RowWriter rows(c, *data::findTable(u"vade"), {QStringLiteral("nono"), QStringLiteral("nfam"),
                                                            QStringLiteral("nfil"), QStringLiteral("family"),
                                                            QStringLiteral("objaz")});
        for (int n = 2; n <= 2000; ++n)
            ASSERT_TRUE(rows.add({n, n, QStringLiteral("1"), QStringLiteral("Сотрудник%1").arg(n), QString(1000, u'я')}).ok());
        ASSERT_TRUE(rows.flush().ok());
        ASSERT_TRUE(c.sql().commit());
    }
    const QString file = scratch.settings().embeddedFile;
    ASSERT_TRUE(testing_support::zeroThePageHolding(file, QStringLiteral("Сотрудник1500").toUtf8()));

    t.prompter.answerText(target.path());
    shell::runBackup(t.ctx);
    ASSERT_EQ(t.prompter.errors.size(), 1);
    EXPECT_TRUE(t.prompter.errors[0].startsWith(QStringLiteral("Архив базы не создан.\nБаза данных повреждена")))
        << t.prompter.errors[0].toStdString();
    EXPECT_TRUE(t.prompter.informed.isEmpty());
    EXPECT_TRUE(filesIn(target.path()).isEmpty()) << filesIn(target.path()).join(u' ').toStdString();
    EXPECT_TRUE(t.journalPhrases().isEmpty());
    EXPECT_EQ(t.errorLog().size(), 1);

    data::Connection c = scratch.db().connect();
    shell::warnIfDatabaseDamaged(t.ctx, c);
    ASSERT_EQ(t.reported.size(), 1);
    EXPECT_TRUE(t.reported[0].startsWith(QStringLiteral("Файл базы данных повреждён"))) << t.reported[0].toStdString();
    EXPECT_TRUE(t.reported[0].contains(QStringLiteral("Загрузка из архива"))) << "what the officer can do";
    EXPECT_EQ(t.errorLog().size(), 2);
}

TEST_F(SqliteBackup, AFolderThatCannotBeWrittenIsReportedAndNotJournalled)
{
    // A folder below a plain file cannot exist, whoever runs the test.
    QFile plain(QDir(target.path()).filePath(QStringLiteral("plain.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString folder = QDir(plain.fileName()).filePath(QStringLiteral("arch"));
    t.prompter.answerText(folder);
    shell::runBackup(t.ctx);

    ASSERT_EQ(t.prompter.errors.size(), 1);
    EXPECT_TRUE(t.prompter.errors[0].startsWith(QStringLiteral("Архив базы не создан.\n"))) << t.prompter.errors[0].toStdString();
    EXPECT_GT(t.prompter.errors[0].size(), QStringLiteral("Архив базы не создан.\n").size()) << "the reason is shown";
    EXPECT_TRUE(t.prompter.informed.isEmpty());
    EXPECT_TRUE(t.journalPhrases().isEmpty());
    EXPECT_EQ(filesIn(target.path()), QStringList{QStringLiteral("plain.txt")}) << "no partial file is left";
}

TEST_F(SqliteBackup, NoFolderChosenDoesNothing)
{
    shell::runBackup(t.ctx);
    EXPECT_TRUE(t.prompter.shown.isEmpty());
    EXPECT_TRUE(t.journalPhrases().isEmpty());
}

TEST_F(SqliteBackup, ASecondBackupUnderTheSameNameReplacesTheFirst)
{
    const QString file = QDir(target.path()).filePath(QStringLiteral("05_03_2024_14_07_09.bak"));
    {
        data::Connection c = scratch.db().connect();
        ASSERT_TRUE(scratch.db().dialect().backup(c, scratch.db().settings(), file).ok());
    }
    ASSERT_TRUE(data::updateRow(scratch.db(), *data::findTable(u"vade"), 1, {{QStringLiteral("family"), QStringLiteral("Петров")}}).ok());
    {
        data::Connection c = scratch.db().connect();
        const data::Status again = scratch.db().dialect().backup(c, scratch.db().settings(), file);
        ASSERT_TRUE(again.ok()) << again.message().toStdString();
    }
    EXPECT_EQ(rowsOf(file, QStringLiteral("SELECT family FROM vade")), QStringList{QStringLiteral("Петров")});
    EXPECT_EQ(filesIn(target.path()).size(), 1);
}

// A value another program wrote into the SQLite file past the program's checks (SQLite keeps
// no widths): the archive is written all the same, with the value, and the officer is told,
// in place of the success, what «Загрузка из архива» will refuse in it and in which row; the
// restore's own check of that archive refuses it in the same words.
struct RefusedCase {
    const char* name;
    const char* change;  // run on the live file by SQLite itself
    const char* kept;    // what the archive holds of it: a query and its one value
    const char* keptValue;
    const char* told;  // nothing: a plain success
};

class SqliteBackupOfARefusedValue : public SqliteBackup, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(SqliteBackupOfARefusedValue, KeepsTheArchiveAndTellsWhatTheRestoreWillRefuse)
{
    const RefusedCase& c = GetParam();
    {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            other.setDatabaseName(scratch.settings().embeddedFile);
            ASSERT_TRUE(other.open());
            QSqlQuery q(other);
            ASSERT_TRUE(q.exec(QString::fromUtf8(c.change))) << q.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(name);
    }
    t.prompter.answerText(target.path());
    shell::runBackup(t.ctx);

    const QStringList files = filesIn(target.path());
    ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
    const QString file = QDir(target.path()).filePath(files[0]);
    EXPECT_EQ(rowsOf(file, QString::fromUtf8(c.kept)), QStringList{QString::fromUtf8(c.keptValue)}) << "the data is kept as it is";
    // The journal's own table may hold the value changed.
    EXPECT_EQ(t.journalPhrases().count(QStringLiteral("создан архив в папке ") + target.path()), 1);
    if (!c.told) {
        EXPECT_TRUE(t.prompter.errors.isEmpty()) << t.prompter.errors.join(u'|').toStdString();
        EXPECT_EQ(t.prompter.informed.size(), 1);
        return;
    }
    const QString told = QString::fromUtf8(c.told);
    EXPECT_EQ(t.prompter.errors,
              QStringList{QStringLiteral("Архив базы создан, но «Загрузка из архива» его не примет: %1.\nАрхив: %2\n"
                                         "Исправьте это значение в базе и сделайте архив ещё раз.")
                              .arg(told, QDir::toNativeSeparators(file))});
    EXPECT_TRUE(t.prompter.informed.isEmpty()) << "no success is told";
    data::Connection connection = scratch.db().connect();
    const data::Status restored = scratch.db().dialect().checkBackup(connection, scratch.db().settings(), file);
    EXPECT_EQ(restored.serverText(), QStringLiteral("файл не является архивом базы Штатории (%1)").arg(told));
}

INSTANTIATE_TEST_SUITE_P(
    Values, SqliteBackupOfARefusedValue,
    ::testing::Values(
        RefusedCase{"TextOf1000InAColumnOf254", "UPDATE vade SET dopus = replace(hex(zeroblob(1000)), '00', 'я') WHERE nono = 1",
                    "SELECT length(dopus) FROM vade WHERE nono = 1", "1000",
                    "в столбце vade.dopus есть текст длиннее 254 символов, в строке nono = 1"},
        RefusedCase{"LogicalTwo", "UPDATE vade SET his = 2 WHERE nono = 1", "SELECT his FROM vade WHERE nono = 1", "2",
                    "в столбце vade.his значение «2» не отметка, в строке nono = 1"},
        // The key itself refused: the row is named by its place.
        RefusedCase{"KeyTooLong", "INSERT INTO doks (rowid, name) VALUES (40, replace(hex(zeroblob(300)), '00', 'k'))",
                    "SELECT length(name) FROM doks WHERE rowid = 40", "300",
                    "в столбце doks.name есть текст длиннее 255 символов, в строке № 40"},
        // A table without a key: the row by its place.
        RefusedCase{"TextTooLongInATableWithoutAKey",
                    "INSERT INTO syslog (rowid, usr) VALUES (1000, replace(hex(zeroblob(300)), '00', 'u'))",
                    "SELECT length(usr) FROM syslog WHERE rowid = 1000", "300",
                    "в столбце syslog.usr есть текст длиннее 254 символов, в строке № 1000"},
        RefusedCase{"TextOf254IsTakenAsItIs", "UPDATE vade SET dopus = replace(hex(zeroblob(254)), '00', 'я') WHERE nono = 1",
                    "SELECT length(dopus) FROM vade WHERE nono = 1", "254", nullptr}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

TEST(PgDumpCall, ThePasswordTravelsOnlyInTheChildsEnvironment)
{
    data::ConnectionSettings s;
    s.kind = data::ServerKind::PostgreSql;
    s.server = QStringLiteral("db.example, 5433");
    s.login = QStringLiteral("kadry");
    s.password = QStringLiteral("-p s;e\"cret");
    s.database = QStringLiteral("shtatoria");
    const data::PgDumpCall call = data::pgDumpCall(s, QStringLiteral("/srv/arch/05_03_2024_14_07_09.bak"));

    for (const QString& argument : call.arguments)
        EXPECT_FALSE(argument.contains(QStringLiteral("s;e"))) << argument.toStdString();
    EXPECT_TRUE(call.arguments.contains(QStringLiteral("--no-password"))) << "pg_dump must never wait for a typed password";
    EXPECT_TRUE(call.arguments.contains(QStringLiteral("--file=/srv/arch/05_03_2024_14_07_09.bak")));
    EXPECT_EQ(call.environment.value(QStringLiteral("PGPASSWORD")), s.password);
    EXPECT_EQ(call.environment.value(QStringLiteral("PGHOST")), QStringLiteral("db.example"));
    EXPECT_EQ(call.environment.value(QStringLiteral("PGPORT")), QStringLiteral("5433"));
    EXPECT_EQ(call.environment.value(QStringLiteral("PGUSER")), QStringLiteral("kadry"));
    EXPECT_EQ(call.environment.value(QStringLiteral("PGDATABASE")), QStringLiteral("shtatoria"));
}

// pg_dump's words when its wait for a table's lock ran out, as an English and a Russian
// server and client word them, beside failures of the same statement for another cause and
// a timeout of another statement.
TEST(PgDumpBusyTable, OnlyALockWaitThatRanOutIsATableBusyOnAnotherWorkstation)
{
    const std::pair<const char*, const char*> cases[] = {
        {"pg_dump: error: query failed: ERROR:  canceling statement due to statement timeout\n"
         "pg_dump: detail: Query was: LOCK TABLE public.vade IN ACCESS SHARE MODE",
         "Таблица «vade» занята на другом рабочем месте, и архив не может её прочитать. Повторите архивирование "
         "через несколько минут."},
        {"pg_dump: ошибка: сбой запроса: ОШИБКА:  выполнение оператора отменено из-за тайм-аута\n"
         "pg_dump: подробности: Выполнялся запрос: LOCK TABLE public.kff IN ACCESS SHARE MODE",
         "Таблица «kff» занята на другом рабочем месте, и архив не может её прочитать. Повторите архивирование "
         "через несколько минут."},
        {"pg_dump: error: query failed: ERROR:  canceling statement due to statement timeout\n"
         "pg_dump: detail: Query was: LOCK TABLE public.kff, public.vade IN ACCESS SHARE MODE",
         "Таблицы базы данных заняты на другом рабочем месте, и архив не может их прочитать. Повторите архивирование "
         "через несколько минут."},
        {"pg_dump: error: query failed: ERROR:  permission denied for table vade\n"
         "pg_dump: detail: Query was: LOCK TABLE public.vade IN ACCESS SHARE MODE",
         ""},
        {"pg_dump: error: Dumping the contents of table \"vade\" failed: PQgetResult() failed.\n"
         "pg_dump: detail: Error message from server: ERROR:  canceling statement due to statement timeout\n"
         "pg_dump: detail: Command was: COPY public.vade (nono, nfam) TO stdout;",
         ""},
    };
    for (const auto& [words, sentence] : cases)
        EXPECT_EQ(data::pgDumpBusyTable(QString::fromUtf8(words)), QString::fromUtf8(sentence)) << words;
}

class PostgresBackup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.error().isEmpty()) << scratch.error().toStdString();
        SHTATORIA_REQUIRE_DATABASE(scratch);
        SHTATORIA_REQUIRE_TOOL(testing_support::programInstalled(QStringLiteral("pg_dump")), "pg_dump (postgresql-client)");
    }

    data::Status backupTo(const data::ConnectionSettings& settings, const QString& file)
    {
        data::Connection c = scratch.db().connect();
        return scratch.db().dialect().backup(c, settings, file);
    }

    ScratchDatabase scratch{ScratchDatabase::Kind::Postgres, ScratchDatabase::Contents::Schema};
    QTemporaryDir target;
};

TEST_F(PostgresBackup, PgDumpWritesACustomFormatArchive)
{
    const QString file = QDir(target.path()).filePath(QStringLiteral("05_03_2024_14_07_09.bak"));
    const data::Status made = backupTo(scratch.settings(), file);
    ASSERT_TRUE(made.ok()) << made.message().toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.read(5), QByteArray("PGDMP"));
    EXPECT_EQ(written.permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(PostgresBackup, AWrongPasswordGivesTheServersReasonAndNoFile)
{
    data::ConnectionSettings wrong = scratch.settings();
    wrong.password = QStringLiteral("not-the-password");
    const QString file = QDir(target.path()).filePath(QStringLiteral("05_03_2024_14_07_09.bak"));
    const data::Status made = backupTo(wrong, file);
    ASSERT_FALSE(made.ok());
    EXPECT_TRUE(made.serverText().contains(QStringLiteral("password"), Qt::CaseInsensitive)) << made.serverText().toStdString();
    EXPECT_FALSE(made.serverText().contains(wrong.password));
    EXPECT_TRUE(filesIn(target.path()).isEmpty());
}

// PostgreSQL keeps the widths and the decimals, but a mark other than 0 or 1, or a text with
// a character the program keeps out, another program may write all the same: the archive is
// kept, with the value, and the officer told what «Загрузка из архива» will refuse and where.
TEST_F(PostgresBackup, AValueTheRestoreRefusesKeepsTheArchiveAndIsTold)
{
    const struct {
        const char* name;
        const char* change;
        const char* told;
    } cases[] = {
        {"a Logical 2", "UPDATE vade SET his = 2 WHERE nono = 7", "в столбце vade.his значение «2» не отметка, в строке nono = 7"},
        {"a byte order mark", "UPDATE vade SET family = U&'\\FEFFИванов' WHERE nono = 7",
         "в столбце vade.family есть текст, начинающийся с невидимого символа (код 65279), в строке nono = 7"},
    };
    ASSERT_TRUE(data::insertRow(scratch.db(), *data::findTable(u"vade"),
                                {{QStringLiteral("nono"), 7}, {QStringLiteral("nfam"), 7}, {QStringLiteral("family"), QStringLiteral("Петров")}})
                    .ok());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            data::Connection other = scratch.db().connect();
            QSqlQuery q(other.sql());
            ASSERT_TRUE(q.exec(QString::fromUtf8(c.change))) << q.lastError().text().toStdString();
        }
        QTemporaryDir folder;
        ShellTestContext t{scratch.db()};
        t.g.podrosos = 1;  // every journal phrase is written
        t.prompter.answerText(folder.path());
        shell::runBackup(t.ctx);

        const QStringList files = filesIn(folder.path());
        ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
        const QString file = QDir(folder.path()).filePath(files[0]);
        const QString told = QString::fromUtf8(c.told);
        EXPECT_EQ(t.prompter.errors,
                  QStringList{QStringLiteral("Архив базы создан, но «Загрузка из архива» его не примет: %1.\nАрхив: %2\n"
                                             "Исправьте это значение в базе и сделайте архив ещё раз.")
                                  .arg(told, QDir::toNativeSeparators(file))});
        EXPECT_TRUE(t.prompter.informed.isEmpty()) << "no success is told";
        EXPECT_EQ(t.journalPhrases().count(QStringLiteral("создан архив в папке ") + folder.path()), 1);
        data::Connection c2 = scratch.db().connect();
        const data::Status checked = scratch.db().dialect().checkBackup(c2, scratch.settings(), file);
        EXPECT_EQ(checked.serverText(), QStringLiteral("файл не является архивом базы Штатории (%1)").arg(told));
        // Set right again for the next case.
        QSqlQuery q(c2.sql());
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE vade SET his = 0, family = 'Петров' WHERE nono = 7")));
    }
}

// What psql needs to reach the scratch database, for a session beside the program's own.
QProcessEnvironment psqlEnvironment(const data::ConnectionSettings& s)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), s.server.section(u',', 0, 0));
    env.insert(QStringLiteral("PGPORT"), s.server.section(u',', 1, 1));
    env.insert(QStringLiteral("PGUSER"), s.login);
    env.insert(QStringLiteral("PGPASSWORD"), s.password);
    env.insert(QStringLiteral("PGDATABASE"), s.database);
    return env;
}

// The backup run as the menu runs it, while another session holds the employee table locked
// whole, and a timer of the interface thread, as the program's windows have, that fires only
// while the event loop runs; it notes the modal window up at its ticks.
struct BackupBesideAHeldTable {
    explicit BackupBesideAHeldTable(data::Database& db) : t{db}, holder{db.connect()}, lock{holder.sql()} {}

    void holdTheTable()
    {
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN")));
        ASSERT_TRUE(lock.exec(QStringLiteral("LOCK TABLE \"vade\" IN ACCESS EXCLUSIVE MODE")));
    }

    void run()
    {
        t.prompter.answerText(target.path());
        QTimer timer;
        timer.setInterval(100);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            ++ticks;
            if (QWidget* modal = QApplication::activeModalWidget())
                if (auto* text = modal->findChild<QLabel*>(QStringLiteral("ProgressText")))
                    modalText = text->text();
        });
        QElapsedTimer clock;
        clock.start();
        timer.start();
        shell::runBackup(t.ctx);
        waited = clock.elapsed();
    }

    // Told once, as `start` begins, with no archive, part file or journal entry left, and the
    // backup's window up and its timer firing all the while.
    void expectTold(const QString& start)
    {
        EXPECT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
        EXPECT_GE(ticks, waited / 100 / 2) << "the window's timer stood still for " << waited << " ms";
        EXPECT_TRUE(modalText.startsWith(QStringLiteral("Архивирование базы в папку ") + target.path()))
            << modalText.toStdString();
        ASSERT_EQ(t.prompter.errors.size(), 1);
        EXPECT_TRUE(t.prompter.errors[0].startsWith(start)) << t.prompter.errors[0].toStdString();
        EXPECT_TRUE(t.prompter.informed.isEmpty());
        EXPECT_TRUE(t.journalPhrases().isEmpty());
        EXPECT_TRUE(filesIn(target.path()).isEmpty()) << filesIn(target.path()).join(u' ').toStdString();
    }

    ShellTestContext t;
    data::Connection holder;
    QSqlQuery lock;
    QTemporaryDir target;
    qint64 waited = 0;
    int ticks = 0;
    QString modalText;
};

// Another workstation holds a table locked whole (a restore, a change of its structure):
// the backup waits for it as long as any statement waits for a lock another workstation
// holds, then tells the table as busy. The window lives meanwhile, modal, so that no
// second backup can be started from the menu behind it.
TEST(PostgresBackupWaits, ATableAnotherWorkstationHoldsIsToldBusyAfterTheLockBound)
{
    // The answer bound is short only so that a wait the lock bound does not end fails here
    // rather than hanging.
    constexpr data::ServerWaits waits{.connectSeconds = 5, .lockMs = 5000, .statementMs = 20'000, .answerMs = 20'000};
    ScratchDatabase scratch{ScratchDatabase::Kind::Postgres, ScratchDatabase::Contents::Schema, waits};
    ASSERT_TRUE(scratch.error().isEmpty()) << scratch.error().toStdString();
    SHTATORIA_REQUIRE_DATABASE(scratch);
    SHTATORIA_REQUIRE_TOOL(testing_support::programInstalled(QStringLiteral("pg_dump")), "pg_dump (postgresql-client)");

    BackupBesideAHeldTable backup{scratch.db()};
    ASSERT_NO_FATAL_FAILURE(backup.holdTheTable());
    backup.run();

    EXPECT_GE(backup.waited, 4'900) << "the lock is waited for up to the lock bound of 5 s";
    EXPECT_LT(backup.waited, 10'000) << "the lock bound is 5 s";
    backup.expectTold(QStringLiteral("Архив базы не создан.\nТаблица «vade» занята на другом рабочем месте"));
}

// The server process serving the backup stops while the backup waits for it, as on a
// server machine that hung: pg_dump would wait for ever, the officer with it. The backup is
// given up once nothing has come for the answer bound, told as a server that does not
// answer, and no archive is left; the window lives meanwhile. The dump is held on a table
// another session keeps locked until its server process is found and stopped; the lock
// bound is the longer one here, so that a process stopped late still meets the answer bound.
TEST(PostgresBackupWaits, AServerThatStopsAnsweringMidBackupIsToldWithinTheAnswerBound)
{
    constexpr data::ServerWaits shortWaits{.connectSeconds = 2, .lockMs = 10'000, .statementMs = 3000, .answerMs = 3000};
    ScratchDatabase scratch{ScratchDatabase::Kind::Postgres, ScratchDatabase::Contents::Schema, shortWaits};
    ASSERT_TRUE(scratch.error().isEmpty()) << scratch.error().toStdString();
    SHTATORIA_REQUIRE_DATABASE(scratch);
    SHTATORIA_REQUIRE_TOOL(testing_support::programInstalled(QStringLiteral("psql")), "psql (postgresql-client)");

    BackupBesideAHeldTable backup{scratch.db()};
    ASSERT_NO_FATAL_FAILURE(backup.holdTheTable());

    // psql, not the program's connections: this runs beside the backup, on a thread of its own.
    const QProcessEnvironment env = psqlEnvironment(scratch.settings());
    std::atomic<pid_t> stopped{0};
    std::atomic<bool> done{false};
    std::thread stopper([&] {
        while (!done && stopped == 0) {
            QProcess psql;
            psql.setProcessEnvironment(env);
            psql.start(QStringLiteral("psql"),
                       {QStringLiteral("-Atc"), QStringLiteral("SELECT pid FROM pg_stat_activity WHERE application_name = "
                                                               "'pg_dump' AND wait_event_type = 'Lock'")});
            psql.waitForFinished(5000);
            const pid_t pid = static_cast<pid_t>(psql.readAllStandardOutput().trimmed().toLongLong());
            if (pid > 0 && ::kill(pid, SIGSTOP) == 0)
                stopped = pid;
        }
    });
    backup.run();
    done = true;
    stopper.join();
    if (stopped != 0)
        ::kill(stopped, SIGCONT);

    ASSERT_NE(stopped, 0) << "the dump's server process was never found waiting";
    EXPECT_LT(backup.waited, 20'000) << "the answer bound is 3 s";
    backup.expectTold(QStringLiteral("Архив базы не создан.\nСервер базы данных не отвечает: проверьте его имя и порт"));
}

}  // namespace

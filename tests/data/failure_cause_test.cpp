/*
 * Checks that data::Status turns a database failure into a Russian sentence naming the cause,
 * followed by the server's own words, both for failures provoked in SQLite and for recorded server
 * texts. The expected sentences stand as constants at the top and are compared character for
 * character, so a change of wording in Status must be repeated here. The fixture installs Qt's
 * Russian translation and hands out throwaway SQLite connections. Its tests take a Status from a
 * failed query or from a bare string and compare serverText(). The plain tests after them check
 * how message(), purpose() and loggedText() are put together, and what at() and fullDiskAt()
 * change afterwards.
 */
#include "data/core/status.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString diskFull = QStringLiteral("На диске, где хранится база данных, не хватает места.");
// An I/O error does not prove that the disk is full, so this sentence only offers that as a
// possibility, while diskFull states it outright.
const QString diskError = QStringLiteral("Файл базы данных не удалось прочитать или записать на диске: возможно, на "
                                         "диске не осталось свободного места или диск недоступен.");
// Expected when SQLite reports the database locked, where one writer holds up the others for the
// whole file. A server's lock timeout gets rowBusy instead.
const QString busy = QStringLiteral(
    "База данных занята другим рабочим местом или программой. Ничего не сохранено; повторите действие через несколько "
    "секунд.");
const QString rowBusy = QStringLiteral(
    "Запись занята: её сейчас изменяет другое рабочее место. Ничего не сохранено; повторите действие через несколько "
    "секунд.");
// One sentence for several events: a refused connection, an expired timeout, a connection dropped
// in the middle of work and one ended by an administrator's command.
const QString serverDown = QStringLiteral(
    "Сервер базы данных не отвечает: проверьте его имя и порт в параметрах подключения и то, что он запущен. Ничего не "
    "сохранено; повторите действие, когда сервер ответит.");
// Kept apart from serverDown because here the name could not be turned into an address at all, so
// the advice is to check the name and not whether the server runs.
const QString unknownHost =
    QStringLiteral("Имя сервера базы данных не найдено в сети: проверьте его в параметрах подключения.");
const QString badEncoding = QStringLiteral("В тексте есть символы, которые база данных не может сохранить в своей кодировке.");
const QString damaged = QStringLiteral("Файл базы данных повреждён.");
const QString noDatabase = QStringLiteral("Указанной базы данных нет на сервере: проверьте её имя в параметрах подключения.");
const QString badLogin = QStringLiteral("Сервер не принял имя пользователя или пароль: проверьте их.");
// This and noFreeConnection both come from a server that answered but turned the connection away.
// They differ in what the user waits for: the administrator here, a free connection there.
const QString databaseClosed = QStringLiteral(
    "База данных закрыта для подключений её администратором. Ничего не сохранено; повторите действие, когда "
    "администратор снова откроет её.");
const QString noFreeConnection = QStringLiteral(
    "У сервера базы данных нет свободных подключений: их заняли другие рабочие места. Ничего не сохранено; повторите "
    "действие позже.");

// True if at least one letter lies in the range. The letter ё lies outside it, which does not
// matter for whole Russian phrases.
bool hasCyrillic(const QString& text) { return text.contains(QRegularExpression(QStringLiteral("[А-Яа-я]"))); }

// The program speaks with Qt's Russian translation installed, as main installs it: the
// drivers' own words around the server's are then Russian.
class RussianDriverWords : public testing::Test {
protected:
    // A fatal assertion here makes GoogleTest skip the test body, so without the translation file
    // the tests fail at this point and not with puzzling text mismatches.
    void SetUp() override
    {
        // Qt builds the file name from the parts and falls back from the full locale to the
        // language, so qtbase_ru.qm is found when there is no qtbase_ru_RU.qm.
        ASSERT_TRUE(translator_.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            << "Qt's Russian translation is not installed";
        // The application keeps only a pointer to the translator, so translator_ has to be a
        // member that lives until TearDown.
        QCoreApplication::installTranslator(&translator_);
    }
    // Takes the translation out again, so that later tests in the same process do not inherit it.
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }

    // Opens a SQLite file under a fresh connection name. Qt replaces a connection when its name is
    // used again, so the locked case, which needs two connections to one file at once, depends on
    // the names being unique. The names are remembered for the destructor.
    QSqlDatabase open(const QString& file, const QString& options = {})
    {
        const QString name = QUuid::createUuid().toString();
        names_ << name;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // Connection options take effect only if they are set before open().
        db.setConnectOptions(options);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one. SQLite does not read the file's content on opening, so even
        // the garbage file passes here and fails at its first query.
        EXPECT_TRUE(db.open());
        return db;
    }
    // Runs after the test body, when the handles and queries made there are gone, as
    // removeDatabase() requires. The members are destroyed only after this body, so the
    // connections are closed before dir_ deletes the files under them.
    ~RussianDriverWords() override
    {
        for (const QString& name : names_)
            QSqlDatabase::removeDatabase(name);
    }

    QTemporaryDir dir_;

private:
    QTranslator translator_;
    QStringList names_;
};

// Each failure the embedded database reports with a known result code begins with its
// Russian sentence, though the driver's own words in the text are Russian already.
TEST_F(RussianDriverWords, TheEmbeddedDatabasesFailuresBeginWithTheirCause)
{
    // One way to make SQLite fail. The function runs in the loop below and returns the Status by
    // value, built while its query is still alive, since the error is read from that query.
    struct Case {
        const char* name;
        QString sentence;
        std::function<data::Status()> fail;
    };
    const Case cases[] = {
        {"full", diskFull,
         [&] {
             QSqlDatabase db = open(dir_.filePath(QStringLiteral("full.db")));
             QSqlQuery q(db);
             // The limit holds for this connection only, so the table and the insert must use the
             // same one. With SQLite's default page of 4096 bytes, 8 pages make 32768 bytes, far
             // less than the 200000 of the blob, so the insert fails as on a full disk without
             // filling a real one.
             EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA max_page_count = 8")));
             EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (b BLOB)")));
             EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO t VALUES (zeroblob(200000))")));
             return data::Status::failure(QStringLiteral("запись сотрудника"), q);
         }},
        {"locked", busy,
         [&] {
             const QString file = dir_.filePath(QStringLiteral("busy.db"));
             QSqlDatabase writer = open(file);
             QSqlQuery w(writer);
             // Committed by itself before the transaction begins. Otherwise the second connection
             // would not see the table, and its insert would fail for another reason than the
             // lock.
             EXPECT_TRUE(w.exec(QStringLiteral("CREATE TABLE t (a INTEGER)")));
             // IMMEDIATE takes the write lock at once; a plain BEGIN would take none until the
             // first statement that needs it.
             EXPECT_TRUE(w.exec(QStringLiteral("BEGIN IMMEDIATE")));
             // With a timeout of 0 the insert fails immediately instead of waiting for the writer.
             // The temporary handle may go: the connection stays registered under its name.
             QSqlQuery q(open(file, QStringLiteral("QSQLITE_BUSY_TIMEOUT=0")));
             EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
             data::Status s = data::Status::failure(QStringLiteral("запись сотрудника"), q);
             // The caller learns from busy(), and not from the text, that trying again may help.
             EXPECT_TRUE(s.busy());
             // Releases the lock only after the failure has been recorded.
             w.exec(QStringLiteral("ROLLBACK"));
             return s;
         }},
        {"not a database", damaged,
         [&] {
             const QString file = dir_.filePath(QStringLiteral("garbage.db"));
             QFile f(file);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             // The content must not be empty, because SQLite takes an empty file for a new
             // database. These bytes do not begin with SQLite's header, so the file is refused as
             // no database.
             f.write(QByteArray(8192, '\x5a'));
             // Closing flushes the bytes to disk before SQLite opens the file.
             f.close();
             QSqlQuery q(open(file));
             // Any read would do: it makes SQLite look at the header, which opening alone did not.
             EXPECT_FALSE(q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")));
             return data::Status::failure(QStringLiteral("открытие базы данных"), q);
         }},
    };
    for (const Case& c : cases) {
        const data::Status s = c.fail();
        ASSERT_FALSE(s.ok()) << c.name;
        // Skips the length of the expected sentence, which is Russian itself, so the Cyrillic
        // found must come from the words after it. This shows that the translation really was in
        // effect.
        EXPECT_TRUE(hasCyrillic(s.serverText().mid(c.sentence.size()))) << c.name << ": the driver's words are translated";
        EXPECT_TRUE(s.serverText().startsWith(c.sentence + u' ')) << c.name << ": " << s.serverText().toStdString();
        // In the message the sentence stands on a line of its own, while serverText() joins it to
        // the server's words with a space.
        EXPECT_TRUE(s.message().contains(u'\n' + c.sentence + QStringLiteral("\nОтвет сервера: "))) << c.name;
    }
}

// The server's words as the ODBC driver hands them on, with the driver's Russian words after
// them, or in Russian when the server itself speaks Russian: the cause is in the server's part.
TEST_F(RussianDriverWords, AServersWordsNameTheirCauseInEitherLanguage)
{
    // Many of these texts share the opening "connection to server at … failed" yet lead to five
    // different sentences, so that opening alone must not decide the cause. A new pattern in
    // Status should be tried against the whole table, since one that is too broad would claim a
    // neighbour's text.
    const std::pair<const char*, QString> cases[] = {
        {"ERROR: could not extend file \"base/16384/16390\": No space left on device;\nError while executing the query "
         "QODBC: Невозможно выполнить выражение",
         diskFull},
        {"ОШИБКА: не удалось расширить файл \"base/16384/16390\": На устройстве не осталось свободного места "
         "QODBC: Невозможно выполнить выражение",
         diskFull},
        {"disk I/O error Невозможно получить строку", diskError},
        {"ERROR: invalid byte sequence for encoding \"UTF8\": 0xff;\nError while executing the query QODBC: Невозможно "
         "выполнить выражение",
         badEncoding},
        {"ОШИБКА: неверная последовательность байт для кодировки \"UTF8\": 0xff", badEncoding},
        {"connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  database \"kadry\" does not exist\n "
         "QODBC: Невозможно соединиться",
         noDatabase},
        {"connection to server at \"127.0.0.1\", port 5432 failed: ВАЖНО:  база данных \"kadry\" не существует",
         noDatabase},
        {"connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  password authentication failed for user "
         "\"hr\"\n QODBC: Невозможно соединиться",
         badLogin},
        {"[Microsoft][ODBC Driver 18 for SQL Server][SQL Server]Login failed for user 'hr'. QODBC: Невозможно соединиться",
         badLogin},
        {"ERROR: invalid page in block 4 of relation base/16384/16390 QODBC: Невозможно выполнить выражение", damaged},
        {"connection to server at \"10.0.0.5\", port 5432 failed: Connection refused\n\tIs the server running on that "
         "host and accepting TCP/IP connections? QODBC: Невозможно соединиться",
         serverDown},
        {"подключиться к серверу \"10.0.0.5\", порту 5432 не удалось: В соединении отказано", serverDown},
        {"could not connect to server: Connection refused", serverDown},
        {"could not translate host name \"kadry-srv\" to address: Name or service not known QODBC: Невозможно "
         "соединиться",
         unknownHost},
        {"преобразовать имя \"kadry-srv\" в адрес не удалось: Неизвестное имя или служба", unknownHost},
        {"connection to server at \"10.0.0.5\", port 5432 failed: timeout expired", serverDown},
        {"server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally "
         "QODBC: Невозможно выполнить выражение",
         serverDown},
        {"FATAL: terminating connection due to administrator command;\nError while executing the query", serverDown},
        {"ВАЖНО: закрытие подключения по команде администратора", serverDown},
        {"no connection to the server\n QODBC: Невозможно выполнить выражение", serverDown},
        {"[Microsoft][ODBC Driver 18 for SQL Server]TCP Provider: Error code 0x2749 QODBC: Невозможно соединиться",
         serverDown},
        {"ERROR: canceling statement due to lock timeout;\nError while executing the query", rowBusy},
        {"ОШИБКА: выполнение оператора отменено из-за тайм-аута блокировки", rowBusy},
        {"connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  database \"shtat\" is not currently "
         "accepting connections\n QODBC: Невозможно соединиться",
         databaseClosed},
        {"connection to server at \"127.0.0.1\", port 5432 failed: ВАЖНО:  база \"shtat\" не принимает подключения в "
         "данный момент",
         databaseClosed},
        {"[Microsoft][ODBC Driver 18 for SQL Server][SQL Server]Database 'shtat' cannot be opened because it is "
         "offline. QODBC: Невозможно соединиться",
         databaseClosed},
        {"connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  sorry, too many clients already", noFreeConnection},
        {"connection to server at \"127.0.0.1\", port 5432 failed: ВАЖНО:  извините, уже слишком много клиентов",
         noFreeConnection},
        {"connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  too many connections for database \"shtat\"",
         noFreeConnection},
        {"connection to server at \"127.0.0.1\", port 5432 failed: ВАЖНО:  слишком много подключений к БД \"shtat\"",
         noFreeConnection},
        {"connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  remaining connection slots are reserved for "
         "non-replication superuser connections",
         noFreeConnection},
        {"connection to server at \"127.0.0.1\", port 5432 failed: ВАЖНО:  оставшиеся слоты подключений "
         "зарезервированы для подключений суперпользователя (не для репликации)",
         noFreeConnection},
        {"[Microsoft][ODBC Driver 18 for SQL Server][SQL Server]Could not connect because the maximum number of '100' "
         "user connections has already been reached.",
         noFreeConnection},
    };
    for (const auto& [words, sentence] : cases) {
        const QString server = QString::fromUtf8(words);
        const data::Status s = data::Status::failure(QStringLiteral("запись сотрудника"), server);
        // Line breaks and double spaces inside the server's words must survive; trimmed() drops
        // whitespace only at the two ends.
        EXPECT_EQ(s.serverText(), sentence + u' ' + server.trimmed()) << words;
    }
    // Another reason, in whatever language, is the server's alone; a reason the program
    // worded itself, quoting the server, already says what is wrong (an archive that is no
    // database is not the live database damaged).
    for (const QString& kept :
         {QStringLiteral("ERROR: deadlock detected QODBC: Невозможно выполнить выражение"),
          QStringLiteral("файл не является архивом базы Штатории (file is not a database Невозможно выполнить выражение)"),
          QStringLiteral("База данных повреждена: часть её записей не читается.\nПроверка базы: database disk image is "
                         "malformed")})
        EXPECT_EQ(data::Status::failure(QString(), kept).serverText(), kept);
}

// What the user reads: first what failed, in the user's words (a table's internal name is
// for the log only), then the cause in Russian, then the server's own words.
TEST(ServerFailure, TheMessageSaysWhatFailedThenTheCauseThenTheServersWords)
{
    // The purpose ends with the table in parentheses. The message drops that part, and purpose()
    // still returns it whole.
    const data::Status full = data::Status::failure(QStringLiteral("сохранение изменений (vade)"),
                                                    QStringLiteral("database or disk is full Unable to fetch row"));
    EXPECT_EQ(full.message(), QStringLiteral("Не удалось выполнить операцию с базой данных: сохранение изменений.\n") + diskFull
                                  + QStringLiteral("\nОтвет сервера: database or disk is full Unable to fetch row"));
    EXPECT_EQ(full.purpose(), QStringLiteral("сохранение изменений (vade)")) << "the log keeps the table";

    const data::Status cut = data::Status::failure(QStringLiteral("чтение данных (koma)"),
                                                   QStringLiteral("server closed the connection unexpectedly"));
    EXPECT_EQ(cut.message(), QStringLiteral("Не удалось выполнить операцию с базой данных: чтение данных.\n") + serverDown
                                 + QStringLiteral("\nОтвет сервера: server closed the connection unexpectedly"));

    // A table with its column in the parentheses is dropped in the same way as a table alone.
    const data::Status column = data::Status::failure(
        QStringLiteral("добавление столбца в таблицу базы данных (vade.okl)"), QStringLiteral("disk I/O error"));
    EXPECT_TRUE(column.message().startsWith(
        QStringLiteral("Не удалось выполнить операцию с базой данных: добавление столбца в таблицу базы данных.\n")))
        << column.message().toStdString();

    // No sentence is known for a deadlock, so the line with the server's answer follows directly
    // after what failed.
    const data::Status other = data::Status::failure(QStringLiteral("удаление записи (koma)"),
                                                     QStringLiteral("ERROR: deadlock detected"));
    EXPECT_EQ(other.message(), QStringLiteral("Не удалось выполнить операцию с базой данных: удаление записи.\nОтвет "
                                              "сервера: ERROR: deadlock detected"));
    // Here busy() has to be worked out from the text alone, as there is no query to take an error
    // code from.
    EXPECT_TRUE(data::Status::failure(QString(), QStringLiteral("ERROR: canceling statement due to lock timeout")).busy())
        << "another workstation's lock: the same step tried again may succeed";
}

// Where a failure happened, added to it later (the rows of a file being loaded), makes its
// purpose more exact and changes nothing else: a refused value is still told as the
// program's refusal, not as the server's words, and a known cause keeps its sentence.
TEST(ServerFailure, APlaceAddedToAFailureKeepsItsCause)
{
    data::Status refused = data::Status::refusal(QStringLiteral("запись строк (vade)"),
                                                 QStringLiteral("Слишком большое число: допустимо не более 99 999"),
                                                 QStringLiteral("okl"));
    // The place goes in before the parentheses, so "запись строк (vade)" becomes "запись строк,
    // строка 12 файла (vade)" and the table can still be cut off for the user. The text brings its
    // own leading comma.
    refused.at(QStringLiteral(", строка 12 файла"));
    EXPECT_TRUE(refused.refused());
    EXPECT_EQ(refused.purpose(), QStringLiteral("запись строк, строка 12 файла (vade)"));
    // A refusal's reason follows without the "Ответ сервера" label, and the message closes it with
    // a full stop that the reason was given without.
    EXPECT_EQ(refused.message(), QStringLiteral("Не удалось выполнить операцию с базой данных: запись строк, строка 12 "
                                                "файла.\nСлишком большое число: допустимо не более 99 999."));
    EXPECT_EQ(refused.loggedText(), QStringLiteral("Слишком большое число: допустимо не более 99 999 (поле okl)"))
        << "the log names the column the user is not shown";

    data::Status full = data::Status::failure(QStringLiteral("запись строк"),
                                              QStringLiteral("database or disk is full Unable to fetch row"));
    // With no table in parentheses, the place is simply added at the end of the purpose.
    full.at(QStringLiteral(", строки 1–500 файла"));
    EXPECT_EQ(full.known(), data::Status::Known::DiskFull);
    EXPECT_EQ(full.message(), QStringLiteral("Не удалось выполнить операцию с базой данных: запись строк, строки 1–500 файла.\n")
                                  + diskFull + QStringLiteral("\nОтвет сервера: database or disk is full Unable to fetch row"));
}

// A backup that found its archive's disk full names that disk's folder, not the database's;
// a failure of another cause is left as it was.
TEST(FullDisk, ABackupsFullDiskNamesTheArchivesFolder)
{
    data::Status full = data::Status::failure(QStringLiteral("архивирование базы"),
                                              QStringLiteral("database or disk is full Невозможно выполнить выражение"));
    // Replaces only the Russian sentence; the server's words after it stay as they were.
    full.fullDiskAt(QStringLiteral("/mnt/archive"));
    EXPECT_EQ(full.serverText(), QStringLiteral("На диске, где находится папка /mnt/archive, не хватает места. "
                                                "database or disk is full Невозможно выполнить выражение"));
    data::Status broken = data::Status::failure(QStringLiteral("архивирование базы"), QStringLiteral("disk I/O error"));
    // A disk I/O error names the folder too, but keeps its more cautious wording: the disk may be
    // full or unavailable.
    broken.fullDiskAt(QStringLiteral("/mnt/archive"));
    EXPECT_EQ(broken.serverText(), QStringLiteral("Файл не удалось записать на диск, где находится папка /mnt/archive: "
                                                  "возможно, на нём не осталось свободного места или он недоступен. "
                                                  "disk I/O error"));
    data::Status other = data::Status::failure(QStringLiteral("архивирование базы"), QStringLiteral("ERROR: deadlock detected"));
    other.fullDiskAt(QStringLiteral("/mnt/archive"));
    EXPECT_EQ(other.serverText(), QStringLiteral("ERROR: deadlock detected"));
}

}  // namespace

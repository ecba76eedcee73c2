#include "data/core/error_handler.h"
#include "data/core/status.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ErrorHandler, GuardedStepReportsAndTheCallerGoesOn)
{
    QTemporaryDir dir;
    QStringList shown;
    data::ErrorHandler err(dir.filePath(QStringLiteral("err.log")), [&](const QString& m) { shown << m; });
    err.addSecret(QStringLiteral("Pa55word"));

    bool ranNext = false;
    EXPECT_FALSE(data::guarded(err, QStringLiteral("копирование файла"),
                               [] { throw std::runtime_error("login failed for PWD=Pa55word"); }));
    ranNext = data::guarded(err, QStringLiteral("следующий шаг"), [] {});
    EXPECT_TRUE(ranNext);

    err.report(data::Status::failure(QStringLiteral("сохранение изменений (vade)"), QStringLiteral("deadlock Pa55word")));
    err.logOnly(QStringLiteral("запись в журнал"), QStringLiteral("table is locked"));
    const data::Status refused = data::Status::failure(QStringLiteral("запись сотрудника"), QStringLiteral("PWD=Pa55word refused"));
    err.report(refused, QStringLiteral("Сотрудник не создан.\n") + refused.message());
    err.report(data::Status{});
    err.report(data::Status{}, QStringLiteral("не показывается"));

    ASSERT_EQ(shown.size(), 3) << "the log-only failure and the successes are not shown";
    EXPECT_TRUE(shown[0].contains(QStringLiteral("копирование файла")));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Не удалось выполнить операцию с базой данных: сохранение изменений.\n")))
        << "the table's internal name is not shown";
    EXPECT_TRUE(shown[2].startsWith(QStringLiteral("Сотрудник не создан.\nНе удалось выполнить операцию с базой данных: запись сотрудника.")))
        << shown[2].toStdString();

    QFile log(err.logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_EQ(text.count(QLatin1Char('\n')), 4);
    EXPECT_TRUE(text.contains(QStringLiteral("table is locked")));
    EXPECT_TRUE(text.contains(QStringLiteral("запись сотрудника\tPWD=***"))) << text.toStdString();
    for (const QString& s : shown + QStringList{text})
        EXPECT_FALSE(s.contains(QStringLiteral("Pa55word"))) << "the password must never be written or shown";
}

// The SQL password is not a secret the handler looks for: it could be any word. What it
// blots out is the password attribute of a connection string; the log is the owner's only.
TEST(ErrorHandler, MasksTheConnectionPasswordWhereItStandsAndKeepsTheLogPrivate)
{
    QTemporaryDir dir;
    QStringList shown;
    data::ErrorHandler err(dir.filePath(QStringLiteral("err.log")), [&](const QString& m) { shown << m; });
    err.report(QStringLiteral("соединение с базой данных"),
               QStringLiteral("password authentication failed for user \"postgres\" (UID=postgres;PWD=postgres)"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("for user \"postgres\" (UID=postgres;PWD=***"))) << shown[0].toStdString();

    QFile log(err.logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("for user \"postgres\" (UID=postgres;PWD=***")));
    EXPECT_EQ(log.permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);

    // A log left readable by others is tightened by the next entry.
    ASSERT_TRUE(log.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    err.logOnly(QStringLiteral("запись в журнал"), QStringLiteral("table is locked"));
    EXPECT_EQ(QFileInfo(err.logFile()).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
}

// A link planted in the log's place (to a file of the user's, elsewhere) is neither written
// through nor has its target's permissions changed; the handler still tells the user.
TEST(ErrorHandler, DoesNotWriteTheLogThroughAPlantedLink)
{
    QTemporaryDir dir, elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("notes.txt"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("мои заметки\n");
    }
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    ASSERT_TRUE(QFile::link(target, dir.filePath(QStringLiteral("err.log"))));

    QStringList shown;
    data::ErrorHandler err(dir.filePath(QStringLiteral("err.log")), [&](const QString& m) { shown << m; });
    err.report(QStringLiteral("запись в журнал"), QStringLiteral("table is locked"));

    EXPECT_EQ(shown.size(), 1);
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("мои заметки\n"));
    EXPECT_TRUE(f.permissions() & QFile::ReadOther) << "the link's target keeps its permissions";
}

// The server words a cause the officer can act on in English: the message names it in
// Russian first and keeps the server's words after it for the administrator.
TEST(ServerFailure, AKnownCauseIsToldInRussianBeforeTheServersWords)
{
    const std::pair<const char*, const char*> cases[] = {
        {"database or disk is full Unable to fetch row", "На диске, где хранится база данных, не хватает места."},
        {"ERROR: could not extend file \"base/16384/16390\": No space left on device",
         "На диске, где хранится база данных, не хватает места."},
        {"ERROR:  invalid byte sequence for encoding \"UTF8\": 0xff",
         "В тексте есть символы, которые база данных не может сохранить в своей кодировке."},
        {"database disk image is malformed Unable to execute statement", "Файл базы данных повреждён."},
    };
    for (const auto& [server, sentence] : cases) {
        const data::Status s = data::Status::failure(QStringLiteral("запись сотрудника"), QString::fromUtf8(server));
        EXPECT_EQ(s.serverText(), QString::fromUtf8(sentence) + u' ' + QString::fromUtf8(server)) << server;
        EXPECT_TRUE(s.message().endsWith(QString::fromUtf8(sentence) + QStringLiteral("\nОтвет сервера: ")
                                         + QString::fromUtf8(server)))
            << s.message().toStdString();
    }
    // Any other reason is the server's alone, and an explained one is not explained twice.
    EXPECT_EQ(data::Status::failure(QString(), QStringLiteral("deadlock detected")).serverText(),
              QStringLiteral("deadlock detected"));
    const data::Status once = data::Status::failure(QString(), QStringLiteral("database or disk is full"));
    EXPECT_EQ(data::Status::failure(QString(), once.serverText()).serverText(), once.serverText());
}

// A failure deep in a long routine names in the log the steps it happened in, outer first;
// the user is shown the operation's own message, as without them.
TEST(ErrorHandler, LogsTheStepsAFailureHappenedIn)
{
    QTemporaryDir dir;
    QStringList shown;
    data::ErrorHandler err(dir.filePath(QStringLiteral("err.log")), [&](const QString& m) { shown << m; });
    data::Status failed = data::Status::failure(QStringLiteral("создание таблицы vade"), QStringLiteral("disk full"));
    const QString plainMessage = failed.message();
    failed.inStep(QStringLiteral("создание таблиц")).inStep(QStringLiteral("запуск программы"));
    err.report(failed);
    data::Status fine;
    EXPECT_TRUE(fine.inStep(QStringLiteral("шаг")).step().isEmpty()) << "a success names no step";

    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], plainMessage);
    QFile log(err.logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll())
                    .contains(QStringLiteral("\tзапуск программы: создание таблиц: создание таблицы vade\tdisk full")));
}

}  // namespace

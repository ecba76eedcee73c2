#include "shell/startup.h"

#include "data/core/private_files.h"
#include "shell/first_start.h"
#include "ui/prompter.h"

#include "form_driving.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::child;

struct StartupRun {
    ui::ScriptedPrompter prompter;
    shell::Application app{prompter};

    shell::StartupOutcome start(int screenHeight, const QString& folder)
    {
        return shell::startUp(app, {QStringLiteral("shtatoria"), QStringLiteral("--home"), folder},
                              QSize(1280, screenHeight));
    }
};

// Runs `step` with the process allowed to write no file larger than `bytes`, as on a disk
// that has that much room left.
template <class Step>
void withFileSizeLimit(rlim_t bytes, Step step)
{
    rlimit unlimited{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = unlimited;
    limited.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    step();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, previousSignal);
}

// What a first start cut short leaves, and the start after it. The first start filled the
// folder (README.txt, dervo.dbc) and was killed while it wrote the database beside its place,
// or met a full disk there (here the process may write no file larger than a few
// kilobytes: the folder's small files fit, the database does not). The next start is still a
// first start: it makes the database with its organisation, without a question, and
// removes what the cut-short one left.
TEST(Startup, AFirstStartCutShortIsDoneAgainByTheNextStartWithoutAQuestion)
{
    const auto killedWhileMakingTheDatabase = [](const QString& folder) {
        shell::fillProgramFolder(folder);
        QFile part(data::partFileBeside(QDir(folder).filePath(QStringLiteral("shtatoria.db"))));
        ASSERT_TRUE(part.open(QIODevice::WriteOnly));
        part.write(QByteArray("SQLite format 3\0", 16) + QByteArray(3000, '\x01'));
    };
    const auto metAFullDisk = [](const QString& folder) {
        StartupRun first;
        shell::StartupOutcome outcome = shell::StartupOutcome::Running;
        withFileSizeLimit(8192, [&] { outcome = first.start(700, folder); });
        EXPECT_EQ(outcome, shell::StartupOutcome::Ended);
        ASSERT_FALSE(first.prompter.errors.isEmpty()) << "the failed first start is told";
        // In the user's words: the server's own follow «Ответ сервера:», no table's name before.
        const QString told = first.prompter.errors.first();
        const QString ours = told.left(told.indexOf(QStringLiteral("Ответ сервера:")));
        EXPECT_TRUE(ours.contains(QStringLiteral("диск"))) << first.prompter.errors.join(u'|').toStdString();
        EXPECT_FALSE(ours.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << told.toStdString();
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("dervo.dbc"))));
    };
    const std::pair<const char*, std::function<void(const QString&)>> cases[] = {
        {"killed while making the database", killedWhileMakingTheDatabase},
        {"a full disk while making the database", metAFullDisk},
    };
    for (const auto& [name, cutShort] : cases) {
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        const QString database = QDir(folder.path()).filePath(QStringLiteral("shtatoria.db"));
        cutShort(folder.path());
        ASSERT_FALSE(QFileInfo::exists(database));

        {
            StartupRun next;
            ASSERT_EQ(next.start(700, folder.path()), shell::StartupOutcome::Running);
            EXPECT_TRUE(next.prompter.errors.isEmpty()) << next.prompter.errors.join(u'\n').toStdString();
            EXPECT_TRUE(next.prompter.yesNoDefaults.empty()) << "no question";
            EXPECT_FALSE(next.prompter.forms.contains(QStringLiteral("loginsql")));
            EXPECT_TRUE(QFileInfo(database).isFile());
            EXPECT_EQ(next.app.g.upravl, QStringLiteral("1")) << "the database has its organisation";
            EXPECT_FALSE(QFileInfo::exists(data::partFileBeside(database))) << "the part file is removed";
        }

        // From now on the database is the office's: a missing one is told, not made anew.
        ASSERT_TRUE(QFile::remove(database));
        StartupRun later;
        later.prompter.onForm([](QDialog& d) { child<QPushButton>(d, "cancelButton")->click(); });
        EXPECT_EQ(later.start(700, folder.path()), shell::StartupOutcome::Ended);
        ASSERT_FALSE(later.prompter.errors.isEmpty());
        EXPECT_TRUE(later.prompter.errors.front().startsWith(QStringLiteral("База данных не найдена")))
            << later.prompter.errors.front().toStdString();
        EXPECT_FALSE(QFileInfo::exists(database));
    }
}

// A first start in a folder whose disk takes no more bytes: the lock file cannot be written,
// and the user is told the disk is full, not that the folder forbids writing.
TEST(Startup, AFirstStartOnAFullDiskIsToldAsAFullDisk)
{
    QTemporaryDir folder;
    StartupRun run;
    shell::StartupOutcome outcome = shell::StartupOutcome::Running;
    withFileSizeLimit(0, [&] { outcome = run.start(700, folder.path()); });

    EXPECT_EQ(outcome, shell::StartupOutcome::Ended);
    ASSERT_EQ(run.prompter.errors.size(), 1);
    const QString told = run.prompter.errors.front();
    EXPECT_TRUE(told.contains(QStringLiteral("на её диск нельзя записать"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Освободите место на диске"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("в неё нельзя записать файл"))) << told.toStdString();
}

// Files planted in the program folder in place of the small ones the start reads: a
// README.txt that is a link to /dev/zero or a very large file, a README.txt or a dervo.dbc
// that is a FIFO nobody writes. The start neither hangs (a watchman opens a FIFO for
// writing every few seconds, and says so) nor swells, and goes on as its settings allow.
TEST(FirstStart, APlantedOutsideFileNeitherHangsNorSwellsTheStart)
{
    const auto linkToZero = [](const QString& file) { return QFile::link(QStringLiteral("/dev/zero"), file); };
    const auto fifo = [](const QString& file) { return ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0; };
    const auto hugeFile = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.resize(qint64(1) << 30);  // sparse: no room taken
    };
    const struct {
        const char* file;
        std::function<bool(const QString&)> plant;
    } cases[] = {
        {"README.txt", linkToZero},
        {"README.txt", fifo},
        {"README.txt", hugeFile},
        {"dervo.dbc", fifo},
        {"dervo.dbc", linkToZero},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        {
            StartupRun first;
            ASSERT_EQ(first.start(700, folder.path()), shell::StartupOutcome::Running);
        }
        const QString planted = QDir(folder.path()).filePath(QString::fromLatin1(c.file));
        ASSERT_TRUE(QFile::remove(planted));
        ASSERT_TRUE(c.plant(planted)) << c.file;

        std::mutex m;
        std::condition_variable done;
        bool finished = false;
        std::atomic<bool> hung{false};
        std::thread watchman([&] {
            std::unique_lock lock(m);
            while (!done.wait_for(lock, std::chrono::seconds(5), [&] { return finished; })) {
                hung = true;
                const int fd = ::open(QFile::encodeName(planted).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        });
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        StartupRun next;
        // Unreadable settings open the connection form; it is closed.
        next.prompter.onForm([](QDialog& d) {
            if (d.objectName() == QStringLiteral("loginsql"))
                child<QPushButton>(d, "cancelButton")->click();
        });
        (void)next.start(700, folder.path());
        {
            const std::lock_guard lock(m);
            finished = true;
        }
        done.notify_one();
        watchman.join();
        rusage after{};
        getrusage(RUSAGE_SELF, &after);

        SCOPED_TRACE(std::string(c.file) + " planted");
        EXPECT_FALSE(hung) << "the start waited for a FIFO";
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 200 * 1024) << "kilobytes the start grew by";
    }
}

}  // namespace

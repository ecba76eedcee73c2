// The program's start on a large embedded database, read cold: the time to the first
// window and to the register, with the database's quick check (as the program starts) and
// without it (raw). The check runs once the register is shown, on a connection of its own,
// so both figures should be those of the raw start. For comparison, the check's own time
// and a start that waited for it before its first window (as the program once did).
// Then the check while saves go on, from its start and every two seconds, by the program
// itself or by a second program on the same file: when it ends, and how long the second
// program's save waits for it. backup_restore_bench gives these figures after the backup's
// and the restore's.

#include "startup_figures.h"

#include "bench_database.h"

#include "data/connection/connection.h"
#include "data/core/connection_settings.h"
#include "data/rows/statements.h"
#include "data/update/intact_check.h"
#include "register/register_form.h"
#include "register/register_loading.h"
#include "shell/main_window.h"
#include "shell/settings_file.h"
#include "shell/startup.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTextStream>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kRuns = 3;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

QString ms(double value) { return QString::number(value, 'f', value < 100 ? 1 : 0) + QStringLiteral(" ms"); }

double elapsedMs(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// The file's pages dropped from the system's cache, as after a reboot or a night: the
// start reads it from the disk. Only this file's pages; other programs keep theirs.
void dropFromCache(const QString& file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// Notes when the first window of the process is first drawn (a window shown by a thread
// that does not come back to its event loop stays black).
class FirstWindow : public QObject {
public:
    explicit FirstWindow(const QElapsedTimer& clock) : clock_(clock) { qApp->installEventFilter(this); }
    ~FirstWindow() override { qApp->removeEventFilter(this); }
    std::optional<double> at;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!at && event->type() == QEvent::Paint && qobject_cast<QWidget*>(watched))
            at = elapsedMs(clock_);
        return false;
    }

private:
    const QElapsedTimer& clock_;
};

struct StartTimes {
    double firstWindow = 0;
    double registerShown = 0;
};

enum class Check { None, AfterTheRegister, BeforeTheWindows };

// One start of the program on the program folder `folder`, its database read cold.
std::optional<StartTimes> startOnce(const QString& folder, const QString& database, Check check)
{
    dropFromCache(database);
    ui::ScriptedPrompter prompter;
    std::optional<StartTimes> times;
    {
        shell::Application app(prompter);
        app.checkDatabase = check == Check::AfterTheRegister;
        std::optional<double> registerAt;
        QElapsedTimer clock;
        app.hooks.prepareRegister = [](data::Connection& c) { reg::prepareRegisterLoading(c); };
        app.hooks.openRegister = [&](shell::Context& c) {
            reg::openRegister(c);
            QCoreApplication::processEvents();
            registerAt = elapsedMs(clock);
        };
        clock.start();
        if (check == Check::BeforeTheWindows) {
            data::ConnectionSettings s;
            s.kind = data::ServerKind::Embedded;
            s.embeddedFile = database;
            data::IntactCheck(s, [](const data::Status&) {}).wait();
        }
        FirstWindow first(clock);
        const shell::StartupOutcome outcome =
            shell::startUp(app, {QStringLiteral("backup_restore_bench"), QStringLiteral("--home"), folder}, QSize(1280, 1024));
        if (outcome != shell::StartupOutcome::Running || !registerAt || !first.at) {
            out() << "sqlite  start: the program did not reach its register"
                  << (prompter.errors.isEmpty() ? QString() : QStringLiteral(": ") + prompter.errors.join(u' ')) << Qt::endl;
            return std::nullopt;
        }
        times = StartTimes{*first.at, *registerAt};
        if (app.databaseCheck)
            app.databaseCheck->wait();
        QCoreApplication::processEvents();
        // The register goes before the context it works in, as at the program's exit.
        qDeleteAll(app.window->findChildren<reg::RegisterForm*>());
    }
    return times;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void figure(const QString& what, int employees, double value, double raw)
{
    out() << "sqlite  " << what << "  " << employees << " employees  " << ms(value) << " (raw " << ms(raw)
          << ")  ratio to raw: " << QString::number(raw > 0 ? value / raw : 0, 'f', 1) << Qt::endl;
}

data::ConnectionSettings embedded(const QString& database)
{
    data::ConnectionSettings s;
    s.kind = data::ServerKind::Embedded;
    s.embeddedFile = database;
    return s;
}

// An officer at the register leaves a cell every two seconds.
constexpr int kSaveEveryMs = 2000;

// A save of one field, as leaving a cell of the register makes it.
bool saveOnce(data::Database& db)
{
    data::Connection c = db.connect();
    return data::exec(c, QStringLiteral("сохранение"),
                      QStringLiteral("UPDATE \"vade\" SET \"family\" = \"family\" WHERE \"nono\" = "
                                     "(SELECT min(\"nono\") FROM \"vade\")"))
        .ok();
}

enum class Saver { ThisProgram, SecondProgram };

struct SavedWhileChecked {
    double checkMs = 0;        // until the check ended, or the time saved without it
    double longestSaveMs = 0;  // of the saves made in that time
};

// The file read cold by the start-up check (or, `check` false, by nothing for as long as
// four saves) while `saver`, if any, saves into it as the check starts and every two
// seconds after: a check shorter than two seconds meets a save too.
std::optional<SavedWhileChecked> checkWhileSaving(bench::BenchDatabase& bench, std::optional<Saver> saver, bool check)
{
    const QString database = bench.db().settings().embeddedFile;
    QProcess second;
    if (saver == Saver::SecondProgram) {
        second.start(QStringLiteral(SHTATORIA_SECOND_PROGRAM),
                     {database, QString::number(kSaveEveryMs), QStringLiteral("employee")});
        if (!second.waitForReadyRead(30'000) || !second.readLine().startsWith("ready")) {
            out() << "sqlite  the second program did not start: " << second.readAllStandardError() << Qt::endl;
            return std::nullopt;
        }
    }
    dropFromCache(database);
    SavedWhileChecked run;
    bool saved = true;
    QElapsedTimer clock;
    clock.start();
    {
        std::optional<data::IntactCheck> running;
        if (check)
            running.emplace(embedded(database), [](const data::Status&) {});
        if (saver == Saver::SecondProgram) {
            second.write("begin\n");
            second.waitForBytesWritten(1000);
        }
        QElapsedTimer sinceSave;
        bool due = saver == Saver::ThisProgram;
        while (check ? !running->ended() : clock.elapsed() < 3 * kSaveEveryMs + 500) {
            if (due) {
                sinceSave.start();
                QElapsedTimer took;
                took.start();
                saved = saveOnce(bench.db()) && saved;
                run.longestSaveMs = std::max(run.longestSaveMs, elapsedMs(took));
            }
            QThread::msleep(2);
            due = saver == Saver::ThisProgram && sinceSave.elapsed() >= kSaveEveryMs;
        }
        run.checkMs = elapsedMs(clock);
    }
    if (saver == Saver::SecondProgram) {
        // A save that waited for the check is told once it is made.
        QThread::msleep(kSaveEveryMs + 500);
        saved = second.state() == QProcess::Running;
        second.kill();
        second.waitForFinished();
        for (const QByteArray& line : second.readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                run.longestSaveMs = std::max(run.longestSaveMs, line.trimmed().toDouble());
    }
    if (!saved) {
        out() << "sqlite  a save failed while the file was checked" << Qt::endl;
        return std::nullopt;
    }
    return run;
}

// The start-up check while the officer works, against the check of a file no one writes,
// and the second program's longest save against the same saves without the check. The
// kinds of run take turns, so that the machine's load weighs on each alike.
bool checkWhileSavingFigures(bench::BenchDatabase& bench, int employees)
{
    std::vector<double> quiet, byProgram, bySecond, secondSave, secondSaveAlone;
    for (int i = 0; i < kRuns; ++i) {
        const auto none = checkWhileSaving(bench, std::nullopt, true);
        const auto program = checkWhileSaving(bench, Saver::ThisProgram, true);
        const auto other = checkWhileSaving(bench, Saver::SecondProgram, true);
        const auto alone = checkWhileSaving(bench, Saver::SecondProgram, false);
        if (!none || !program || !other || !alone)
            return false;
        quiet.push_back(none->checkMs);
        byProgram.push_back(program->checkMs);
        bySecond.push_back(other->checkMs);
        secondSave.push_back(other->longestSaveMs);
        secondSaveAlone.push_back(alone->longestSaveMs);
    }
    const double quietMs = median(quiet);
    figure(QStringLiteral("start-up check, cold, saves from its start every 2 s by the program"), employees,
           median(byProgram), quietMs);
    figure(QStringLiteral("start-up check, cold, saves from its start every 2 s by a second program"), employees,
           median(bySecond), quietMs);
    figure(QStringLiteral("a second program's longest save during the check"), employees, median(secondSave),
           median(secondSaveAlone));
    return true;
}

}  // namespace

bool startupFigures(bench::BenchDatabase& bench, int employees)
{
    const QString database = bench.db().settings().embeddedFile;
    {
        // The start goes straight to the register: no splash, no notice, no login.
        data::Connection c = bench.db().connect();
        if (data::Status s = data::exec(c, QStringLiteral("start without its windows"),
                                        QStringLiteral("UPDATE \"nast\" SET \"kl\" = 1, \"pernap\" = 1, \"kl1\" = 1"),
                                        {}, data::ZeroRows::Allowed);
            !s) {
            out() << "sqlite  " << s.message() << Qt::endl;
            return false;
        }
    }
    QTemporaryDir folder;
    shell::SettingsValues settings = shell::embeddedDefaults();
    settings.database = database;
    if (const QString problem = shell::writeSettingsFile(folder.path(), settings, QByteArray()); !problem.isEmpty()) {
        out() << "sqlite  settings file: " << problem << Qt::endl;
        return false;
    }

    std::vector<double> rawFirst, rawRegister, checkedFirst, checkedRegister, beforeFirst, beforeRegister, checkOnly;
    for (int i = 0; i < kRuns; ++i) {
        const auto raw = startOnce(folder.path(), database, Check::None);
        const auto checked = startOnce(folder.path(), database, Check::AfterTheRegister);
        const auto before = startOnce(folder.path(), database, Check::BeforeTheWindows);
        if (!raw || !checked || !before)
            return false;
        rawFirst.push_back(raw->firstWindow);
        rawRegister.push_back(raw->registerShown);
        checkedFirst.push_back(checked->firstWindow);
        checkedRegister.push_back(checked->registerShown);
        beforeFirst.push_back(before->firstWindow);
        beforeRegister.push_back(before->registerShown);
        dropFromCache(database);
        QElapsedTimer clock;
        clock.start();
        data::ConnectionSettings s;
        s.kind = data::ServerKind::Embedded;
        s.embeddedFile = database;
        data::IntactCheck(s, [](const data::Status&) {}).wait();
        checkOnly.push_back(elapsedMs(clock));
    }
    const double raw1 = median(rawFirst);
    const double raw2 = median(rawRegister);
    figure(QStringLiteral("start to the first window, with the check"), employees, median(checkedFirst), raw1);
    figure(QStringLiteral("start to the register, with the check"), employees, median(checkedRegister), raw2);
    figure(QStringLiteral("start to the first window, check before it (former start)"), employees, median(beforeFirst),
           raw1);
    figure(QStringLiteral("start to the register, check before the windows (former start)"), employees,
           median(beforeRegister), raw2);
    out() << "sqlite  quick check alone, cold  " << employees << " employees  " << ms(median(checkOnly)) << Qt::endl;
    return checkWhileSavingFigures(bench, employees);
}

// The whole of "Загрузка из архива" as the officer waits for it: from the archive chosen in
// the running program to its register shown again after the restart, against the database
// tool's own restore and the program's start; then what each step of that path costs.

#include "restore_path_figures.h"

#include "bench_database.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/statements.h"
#include "data/update/intact_check.h"
#include "data/update/schema_update.h"
#include "register/register_form.h"
#include "register/register_loading.h"
#include "reminders/reminder_programs.h"
#include "shell/database_restore.h"
#include "shell/main_window.h"
#include "shell/password_seal.h"
#include "shell/settings_file.h"
#include "shell/startup.h"
#include "ui/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kRuns = 3;
// What a program started by newProgramToRegister says once its register is shown.
constexpr char kRegisterShown[] = "register shown\n";
constexpr char kProgramToRegister[] = "--program-to-register";

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

double elapsedMs(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString ms(double value) { return QString::number(value, 'f', 0) + QStringLiteral(" ms"); }

// The scripted answers, with the moments on the path's clock at which the officer is asked
// (the check is over) and told (the restore is over).
class TimedPrompter final : public ui::Prompter {
public:
    explicit TimedPrompter(const QElapsedTimer& clock) : clock_(clock) {}

    ui::ScriptedPrompter scripted;
    std::optional<double> asked, told;

    void message(const QString& text, double seconds) override { scripted.message(text, seconds); }
    std::unique_ptr<ui::StandingNotice> notice(const QString& text) override { return scripted.notice(text); }
    void error(const QString& text) override { scripted.error(text); }
    void inform(const QString& title, const QString& text) override
    {
        told = elapsedMs(clock_);
        scripted.inform(title, text);
    }
    bool yesNo(const QString& title, const QString& text, bool defaultYes) override
    {
        asked = elapsedMs(clock_);
        return scripted.yesNo(title, text, defaultYes);
    }
    int exec(QDialog& dialog) override { return scripted.exec(dialog); }
    QString chooseFolder(const QString& title, const QString& start) override { return scripted.chooseFolder(title, start); }
    QString chooseOpenFile(const QString& title, const QString& start, const QString& filter) override
    {
        return scripted.chooseOpenFile(title, start, filter);
    }
    QString chooseSaveFile(const QString& title, const QString& start, const QString& filter) override
    {
        return scripted.chooseSaveFile(title, start, filter);
    }
    std::optional<QString> inputText(const QString& title, const QString& label, const QString& value) override
    {
        return scripted.inputText(title, label, value);
    }

private:
    const QElapsedTimer& clock_;
};

// The program as it runs, started on a program folder and shown up to its register.
struct Program {
    explicit Program(ui::Prompter& prompter) : app(prompter) {}
    shell::Application app;
    std::optional<double> registerAt;  // on the clock the start was given
};

// The program started on `folder` to its register, the moment it was shown read on `clock`;
// nothing, the reason printed, when it did not get there.
std::unique_ptr<Program> start(const QString& base, ui::Prompter& prompter, const QString& folder, const QElapsedTimer& clock)
{
    auto program = std::make_unique<Program>(prompter);
    Program* p = program.get();
    p->app.hooks.prepareRegister = [](data::Connection& c) { reg::prepareRegisterLoading(c); };
    p->app.hooks.openRegister = [p, &clock](shell::Context& c) {
        reg::openRegister(c);
        QCoreApplication::processEvents();
        p->registerAt = elapsedMs(clock);
    };
    const shell::StartupOutcome outcome =
        shell::startUp(p->app, {QStringLiteral("backup_restore_bench"), QStringLiteral("--home"), folder}, QSize(1280, 1024));
    if (outcome != shell::StartupOutcome::Running || !p->registerAt) {
        out() << base << "  start: the program did not reach its register" << Qt::endl;
        return nullptr;
    }
    return program;
}

// The program ended as it ends: its database check (which a start leaves running) over, the
// register gone before the context it works in.
void end(std::unique_ptr<Program>& program)
{
    if (program->app.databaseCheck)
        program->app.databaseCheck->wait();
    QCoreApplication::processEvents();
    qDeleteAll(program->app.window->findChildren<reg::RegisterForm*>());
    program.reset();
}

// The program started anew, in a process of its own on `folder`, as the officer starts it
// (its start-up reminders included), to its register: the reading of `clock` when the
// register is shown; nothing, the reason printed, when it did not get there. The process then
// ends as the program ends.
std::optional<double> newProgramToRegister(const QString& base, const QString& folder, const QElapsedTimer& clock)
{
    QProcess program;
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kProgramToRegister), folder});
    QByteArray said;
    while (!said.contains(kRegisterShown)) {
        if (!program.waitForReadyRead(120000)) {
            out() << base << "  start of a new program: it did not reach its register" << Qt::endl;
            program.kill();
            program.waitForFinished(-1);
            return std::nullopt;
        }
        said += program.readAllStandardOutput();
    }
    const double shown = elapsedMs(clock);
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
        out() << base << "  start of a new program: it did not end as the program ends" << Qt::endl;
        program.kill();
        program.waitForFinished(-1);
        return std::nullopt;
    }
    return shown;
}

// A program folder whose settings file names the benchmark's database, connected to without
// the connection form.
QString programFolderFor(const QString& folder, const data::ConnectionSettings& s)
{
    shell::SettingsValues v = shell::embeddedDefaults();
    if (s.kind == data::ServerKind::PostgreSql) {
        v.server = s.server;
        v.login = s.login;
        v.password = s.password;
        v.database = s.database;
        v.databaseKind = QStringLiteral("pgsql:") + s.odbcDriver;
    } else {
        v.database = s.embeddedFile;
    }
    return shell::writeSettingsFile(folder, v, shell::workstationKey());
}

// One walk of the path: the times on its clock when the officer is asked, when told, and when
// the register is shown again.
struct PathTimes {
    double asked = 0, told = 0, shown = 0;
};

std::optional<PathTimes> walk(const QString& base, const QString& folder, const QString& archive)
{
    QElapsedTimer clock;
    clock.start();
    TimedPrompter prompter(clock);
    std::unique_ptr<Program> running = start(base, prompter, folder, clock);
    if (!running)
        return std::nullopt;
    // The officer has worked a while: the check the start began has ended.
    if (running->app.databaseCheck)
        running->app.databaseCheck->wait();
    prompter.scripted.answerText(archive);
    prompter.scripted.answer(true);
    clock.restart();
    shell::restoreFromArchive(*running->app.ctx);
    if (!prompter.asked || !prompter.told || !prompter.scripted.errors.isEmpty()) {
        out() << base << "  the restore did not succeed: " << prompter.scripted.errors.join(u' ') << Qt::endl;
        return std::nullopt;
    }
    end(running);
    const std::optional<double> shown = newProgramToRegister(base, folder, clock);
    if (!shown)
        return std::nullopt;
    return PathTimes{*prompter.asked, *prompter.told, *shown};
}

// The state each walk kept beside the archive: the next walk keeps its own.
void removeKeptStates(const QString& archive)
{
    const QDir beside = QFileInfo(archive).dir();
    for (const QString& f : beside.entryList({QStringLiteral("before_restore_*")}, QDir::Files))
        QFile::remove(beside.filePath(f));
}

std::optional<double> timedStep(const QString& base, const QString& what, const std::function<data::Status()>& step)
{
    QElapsedTimer clock;
    clock.start();
    const data::Status s = step();
    const double took = elapsedMs(clock);
    if (!s.ok()) {
        out() << base << "  " << what << ": " << s.message() << Qt::endl;
        return std::nullopt;
    }
    return took;
}

}  // namespace

std::optional<int> programToRegister(const QStringList& arguments)
{
    if (arguments.size() != 3 || arguments[1] != QLatin1String(kProgramToRegister))
        return std::nullopt;
    // As the program's own main wires it, for what its start reaches before the register.
    ui::QtPrompter prompter;
    shell::Application program(prompter);
    bool shown = false;
    program.hooks.prepareRegister = [](data::Connection& c) { reg::prepareRegisterLoading(c); };
    program.hooks.openRegister = [&shown](shell::Context& c) {
        reg::openRegister(c);
        QCoreApplication::processEvents();
        std::fputs(kRegisterShown, stdout);
        std::fflush(stdout);
        shown = true;
    };
    reminders::provideReminderPrograms(program.hooks);
    const shell::StartupOutcome outcome =
        shell::startUp(program, {arguments[0], QStringLiteral("--home"), arguments[2]}, QSize(1280, 1024));
    if (program.databaseCheck)
        program.databaseCheck->wait();
    QCoreApplication::processEvents();
    if (program.window)
        qDeleteAll(program.window->findChildren<reg::RegisterForm*>());
    return outcome == shell::StartupOutcome::Running && shown ? 0 : 1;
}

bool restorePathFigures(bench::BenchDatabase& bench, int employees, double rawRestoreMs, const QString& rawRestoreName)
{
    const QString base = bench.label();
    data::Database& db = bench.db();
    {
        // The start goes straight to the register: no splash, no notice, no login. Set
        // before the archive is made, which brings the settings row back.
        data::Connection c = db.connect();
        if (data::Status s = data::exec(c, QStringLiteral("start without its windows"),
                                        QStringLiteral("UPDATE \"nast\" SET \"kl\" = 1, \"pernap\" = 1, \"kl1\" = 1"), {},
                                        data::ZeroRows::Allowed);
            !s) {
            out() << base << "  " << s.message() << Qt::endl;
            return false;
        }
    }
    QTemporaryDir home, archives;
    if (const QString problem = programFolderFor(home.path(), db.settings()); !problem.isEmpty()) {
        out() << base << "  settings file: " << problem << Qt::endl;
        return false;
    }
    const QString archive = QDir(archives.path()).filePath(QStringLiteral("path.bak"));
    {
        data::Connection c = db.connect();
        if (const data::Status s = db.dialect().backup(c, db.settings(), archive); !s) {
            out() << base << "  backup: " << s.message() << Qt::endl;
            return false;
        }
    }

    std::vector<double> asked, afterAnswer, restarted, whole, startAlone;
    for (int i = 0; i < kRuns; ++i) {
        const std::optional<PathTimes> t = walk(base, home.path(), archive);
        removeKeptStates(archive);
        if (!t)
            return false;
        asked.push_back(t->asked);
        afterAnswer.push_back(t->told - t->asked);
        restarted.push_back(t->shown - t->told);
        whole.push_back(t->shown);
        // The raw's start: the program's own to its register on the restored database, a new
        // process as the user starts it.
        QElapsedTimer clock;
        clock.start();
        const std::optional<double> shown = newProgramToRegister(base, home.path(), clock);
        if (!shown)
            return false;
        startAlone.push_back(*shown);
    }
    const double raw = rawRestoreMs + median(startAlone);
    out() << base << "  restore from the choice of the archive to the register shown again  " << employees << " employees  "
          << ms(median(whole)) << "  (" << rawRestoreName << " " << ms(rawRestoreMs) << " and the start to the register "
          << ms(median(startAlone)) << ", " << ms(raw) << ")  ratio to raw: "
          << QString::number(median(whole) / std::max(raw, 1.0), 'f', 1) << Qt::endl;
    out() << base << "  restore path: the check, to the question  " << ms(median(asked)) << Qt::endl;
    out() << base << "  restore path: after the answer, to the message  " << ms(median(afterAnswer)) << Qt::endl;
    out() << base << "  restore path: the program closed and started again, to its register  " << ms(median(restarted))
          << Qt::endl;

    // The steps after the answer one by one, on the same database.
    const data::Dialect& dialect = db.dialect();
    const auto intact = timedStep(base, QStringLiteral("the live database's check"), [&] {
        data::Connection c = db.connect();
        // Its outcome only words the message; a damaged file is kept all the same.
        (void)dialect.checkIntact(c);
        return data::Status();
    });
    const QString kept = QDir(archives.path()).filePath(QStringLiteral("kept.bak"));
    const auto keep = timedStep(base, QStringLiteral("the former state kept"), [&] {
        data::Connection c = db.connect();
        return dialect.keepFormerState(c, db.settings(), kept);
    });
    data::CheckedArchive checked(archive);
    {
        data::Connection c = db.connect();
        if (const data::Status s = dialect.prepareRestore(c, db.settings(), checked); !s) {
            out() << base << "  check: " << s.message() << Qt::endl;
            return false;
        }
    }
    const auto restore = timedStep(base, QStringLiteral("the restore"), [&] {
        data::Connection c = db.connect();
        return dialect.restorePrepared(c, db.settings(), checked);
    });
    const auto update = timedStep(base, QStringLiteral("the schema update"), [&] { return data::obnovlenie(db).status; });
    if (!intact || !keep || !restore || !update)
        return false;
    out() << base << "  restore path, after the answer: the live database's check " << ms(*intact) << ", the former state kept "
          << ms(*keep) << ", the restore " << ms(*restore) << ", the schema update " << ms(*update) << Qt::endl;
    return true;
}

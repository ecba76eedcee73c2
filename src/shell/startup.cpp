#include "shell/startup.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/connection/odbc_part_connections.h"
#include "data/core/private_files.h"
#include "data/rows/loaders.h"
#include "data/update/embedded_database.h"
#include "data/update/intact_check.h"
#include "data/update/schema_update.h"
#include "shell/connection_form.h"
#include "shell/database_check.h"
#include "shell/database_kind.h"
#include "shell/exit_program.h"
#include "shell/first_start.h"
#include "shell/globals_copy.h"
#include "shell/history_clearing.h"
#include "shell/launchers.h"
#include "shell/login_form.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "shell/password_seal.h"
#include "shell/program_folder.h"
#include "shell/settings_file.h"
#include "shell/splash_form.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QTemporaryFile>

#include <optional>

namespace shell {

Application::Application(ui::Prompter& p)
    : prompter(p), errors(QString(), [&p](const QString& text) { p.error(text); })
{
}

Application::~Application()
{
    // The reading connections made or kept for the server go with the program's database, and
    // before the application object whose event loop was to close them on time.
    data::closeKeptPartConnections();
}

namespace {

const QString unfinishedDatabaseNotice = QStringLiteral(
    "В базе данных не было ни организации, ни пользователей: похоже, её создание при первом запуске "
    "было прервано. База подготовлена как новая: добавлена организация, вход по паролю отключён.");

// Whether a file of a few kilobytes can be written in `folder`: not when its disk is full.
bool canWriteIn(const QString& folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("shtatoria-XXXXXX.probe")));
    if (!probe.open())
        return false;
    const QByteArray block(4096, '\0');
    return probe.write(block) == block.size() && probe.flush();
}

QString folderInUse(QLockFile& lock, const QString& folder)
{
    const QString where = QDir::toNativeSeparators(folder);
    const QString fullDisk = QStringLiteral("Не удалось занять папку программы %1: на её диск нельзя записать (возможно, "
                                            "на нём не осталось свободного места), поэтому %2.\nОсвободите место на "
                                            "диске и запустите программу снова.");
    if (lock.error() != QLockFile::LockFailedError) {
        // A folder the user may write in whose disk takes no file is full, not forbidden.
        if (QFileInfo(folder).isWritable() && !canWriteIn(folder))
            return fullDisk.arg(where, QStringLiteral("файл shtatoria.lock не удалось записать"));
        return QStringLiteral("Не удалось занять папку программы %1: в неё нельзя записать файл shtatoria.lock.")
            .arg(where);
    }
    // A lock left by a program that ended is replaced by a new file: on a full disk that
    // fails as if its owner still ran.
    if (!canWriteIn(folder))
        return fullDisk.arg(where,
                            QStringLiteral("файл shtatoria.lock, оставшийся от прежнего запуска, не удалось заменить"));
    QString text = QStringLiteral("Папкой программы %1 уже пользуется другая запущенная программа Штатория")
                       .arg(QDir::toNativeSeparators(folder));
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application) && !host.isEmpty())
        text += QStringLiteral(" (компьютер %1, процесс %2)").arg(host).arg(pid);
    return text + QStringLiteral(". Одновременно одной папкой может пользоваться только одна программа.");
}

// Start-up as the error log names it: a failure says in which of its steps it ended.
const QString startUpStep = QStringLiteral("запуск программы");
QString startUpStepOf(const QString& step) { return startUpStep + QStringLiteral(": ") + step; }

void loadDefaultOrganisationAndSettings(Application& app)
{
    Context& ctx = *app.ctx;
    // The organisation and the settings are read each on a connection of its own; a
    // missing row leaves empty texts, zeros and false flags.
    if (data::Status s = data::zapros(*app.db, app.ws, u"chtek"); !s)
        app.errors.report(s.inStep(startUpStepOf(QStringLiteral("организация по умолчанию"))));
    else
        copyDefaultOrganisation(app.g, app.ws.table(u"chtek"));
    app.g.lalala = 0;
    ctx.cleanUp();
    if (data::Status s = data::zapros(*app.db, app.ws, u"nast"); !s)
        app.errors.report(s.inStep(startUpStepOf(QStringLiteral("настройки программы"))));
    else
        copySettings(app.g, app.ws.table(u"nast"));
}

// Process defaults and the screen layout. Needs the primary screen's size; leaves
// the main window shown, the prompter's messages parented to it.
void setUpProcess(Application& app, QSize primaryScreen)
{
    Globals& g = app.g;
    g.sq = 1;
    g.tkyes = QStringLiteral("Yes");
    g.usid.clear();
    g.lev = QStringLiteral("1");
    g.v1 = screenHeight(primaryScreen.height());
    g.h1 = primaryScreen.width();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    app.window = std::make_unique<MainWindow>(g.v1);
    app.window->showMaximized();
    if (auto* qt = dynamic_cast<ui::QtPrompter*>(&app.prompter))
        qt->setParent(app.window.get());
}

// The program folder. Needs the command line; leaves the folder chosen (`progdir`,
// `pth`), the error log there, the folder locked for this program and filled with what it
// must hold. False (the user told) when another program holds the folder.
bool takeProgramFolder(Application& app, const QStringList& arguments)
{
    Globals& g = app.g;
    g.progdir = resolveProgramFolder(arguments, QApplication::applicationDirPath());
    g.pth = QDir::toNativeSeparators(g.progdir + QLatin1Char('/'));
    app.errors = data::ErrorHandler(QDir(g.progdir).filePath(QStringLiteral("err.log")),
                                    [&app](const QString& text) { app.prompter.error(text); });
    // Two programs on one folder would overwrite each other's settings file, caches and
    // outputs. A lock left by a program that crashed is taken over: its process is gone.
    app.folderLock = std::make_unique<QLockFile>(QDir(g.progdir).filePath(QStringLiteral("shtatoria.lock")));
    app.folderLock->setStaleLockTime(0);
    if (!app.folderLock->tryLock()) {
        app.prompter.error(folderInUse(*app.folderLock, g.progdir));
        return false;
    }
    app.newProgramFolder = fillProgramFolder(g.progdir);
    return true;
}

// The connection's values, from the settings file or the connection form. Needs the
// program folder; leaves `dazap` 1 and the values in the globals with the kind of database,
// or nothing when the user closed the form.
std::optional<QString> chooseConnection(Application& app)
{
    Globals& g = app.g;
    g.dazap = 0;
    const auto stored = readStartUpSettings(g, app.prompter, workstationKey());
    QString databaseKind = stored ? stored->databaseKind : QString();
    bool fromForm = false;
    for (;;) {
        if (g.dazap != 1) {
            runConnectionForm(g, app.prompter, &databaseKind);
            fromForm = true;
        }
        if (g.dazap != 1)
            return std::nullopt;
        // An embedded database that is not where the settings name it (the file moved, a
        // shared folder not mounted) is not made anew behind the user's back: the office
        // would go on typing into an empty database. Only the first start of a new folder
        // makes it at once; otherwise the user asks for it.
        const data::ConnectionSettings settings = connectionSettings(g, databaseKind);
        const QFileInfo file(settings.embeddedFile);
        if (settings.kind != data::ServerKind::Embedded || file.exists() || file.isSymLink() || app.newProgramFolder)
            return databaseKind;
        const QString where = QDir::toNativeSeparators(settings.embeddedFile);
        if (!fromForm) {
            app.prompter.error(QStringLiteral("База данных не найдена там, где её указывают настройки подключения: файла "
                                              "%1 нет.\nВозможно, файл перенесён или сетевая папка не подключена. "
                                              "Укажите расположение базы данных в форме подключения.")
                                   .arg(where));
        } else if (app.prompter.yesNo(QStringLiteral("Подключение к базе данных"),
                                      QStringLiteral("Файла базы данных %1 нет.\nСоздать в нём новую пустую базу данных?")
                                          .arg(where),
                                      false)) {
            return databaseKind;
        }
        g.dazap = 0;
    }
}

// The embedded database's file, made when missing. Needs the connection's values;
// leaves the file there, the owner's only and writable (for a server nothing is done).
// False (the user told, the log naming the step) when it cannot be made or written.
bool prepareDatabaseFile(Application& app, const data::ConnectionSettings& settings)
{
    if (data::Status made = data::createEmbeddedDatabase(settings); !made) {
        app.errors.report(made.inStep(startUpStepOf(QStringLiteral("файл базы данных"))));
        return false;
    }
    // A database an older version made readable by everyone is the owner's only from now;
    // one made read-only stays so, and the user is told the program cannot work in it.
    if (settings.kind == data::ServerKind::Embedded && QFileInfo(settings.embeddedFile).isFile()) {
        data::removeOthersAccess(settings.embeddedFile);
        if (!QFileInfo(settings.embeddedFile).isWritable()) {
            app.prompter.error(QStringLiteral("Файл базы данных %1 доступен только для чтения: программа не может "
                                              "сохранять в нём изменения.\nРазрешите запись в этот файл (или "
                                              "обратитесь к администратору компьютера) и запустите программу снова.")
                                   .arg(QDir::toNativeSeparators(settings.embeddedFile)));
            return false;
        }
    }
    return true;
}

// The program's database and the context every form is handed. Needs the
// connection's values and the main window; leaves `app.db` and `app.ctx`, and the main
// window's close asking as the exit command does.
void openDatabase(Application& app, const data::ConnectionSettings& settings)
{
    app.db = std::make_unique<data::Database>(settings);
    app.ctx = std::make_unique<Context>(
        Context{app.g, *app.db, app.ws, app.prompter, app.errors, app.window.get(), app.hooks});
    // Closing the main window (or a system shutdown) asks as the exit command does.
    Context* ctxp = app.ctx.get();
    app.window->setCloseRequest([ctxp] { exitProgram(*ctxp); });
}

// The first connection, and the database brought up to the program's schema. Needs
// `app.db`; leaves `sq` the connection's handle, every table and column there, a database
// whose first start was cut short completed, and the captions of `oboz` read. False (the
// user told, the log naming the step) when the server cannot be reached or updated.
bool bringDatabaseUpToDate(Application& app)
{
    Globals& g = app.g;
    data::Connection test = app.db->connect();
    g.sq = test.handle();
    if (!test.isOpen()) {
        app.errors.logOnly(startUpStepOf(QStringLiteral("соединение с базой данных")), test.error());
        // The cause in Russian where it is known (the server does not answer, its name is
        // not found, the login is refused); the server's own words are in the error log.
        const QString cause = data::Status::failure(QString(), test.error()).cause();
        app.prompter.message(QStringLiteral("Не удалось соединиться с базой данных!")
                                 + (cause.isEmpty() ? QString() : QLatin1Char('\n') + cause),
                             4);
        return false;
    }
    if (app.hooks.prepareRegister)
        app.hooks.prepareRegister(test);
    // A database that lacks tables or columns gets them before anything is read from it.
    if (auto updated = data::obnovlenie(*app.db, data::NewDatabaseEntries::Usual); !updated.ok()) {
        app.errors.report(updated.status.inStep(startUpStep));
        return false;
    }
    // A restore killed midway on another start left its copy of an archive's personal data
    // on the server; the program works on without it either way.
    if (const data::Status dropped = app.db->dialect().dropRestoreLeftovers(test, app.db->settings()); !dropped.ok())
        app.errors.logOnly(startUpStepOf(QStringLiteral("удаление базы прерванной загрузки из архива")), dropped.serverText());
    if (auto completed = data::completeUnfinishedDatabase(*app.db, data::NewDatabaseEntries::Usual);
        !completed.ok()) {
        app.errors.report(completed.status.inStep(startUpStepOf(QStringLiteral("завершение создания базы"))));
        return false;
    } else if (completed.value) {
        app.prompter.message(unfinishedDatabaseNotice, 10);
    }
    if (data::zapros0h(test, app.ws, u"oboz").ok())
        copyOboz(g, app.ws.table(u"oboz"));
    app.ctx->cleanUp();
    return true;
}

// What the settings table says about the start's own windows.
struct StartUpChoices {
    bool noSplash = false;
    bool noNotice = false;
    bool loginOff = false;
    bool clearOldHistory = false;  // `ochs`, with the days of history kept `ochs1`
    int historyDaysKept = 0;
};

// The default organisation and the settings. Needs the database up to date; leaves
// them in the globals and the working tables closed, and returns what the start shows.
StartUpChoices readOrganisationAndSettings(Application& app)
{
    loadDefaultOrganisationAndSettings(app);
    data::WorkTable& nast = app.ws.table(u"nast");
    StartUpChoices choices;
    choices.noSplash = nast.logical(u"kl");
    choices.noNotice = nast.logical(u"pernap");
    choices.loginOff = nast.logical(u"kl1");
    choices.clearOldHistory = nast.logical(u"ochs");
    choices.historyDaysKept = static_cast<int>(nast.integer(u"ochs1"));
    app.ws.closeAll();
    return choices;
}

// The splash, the reminders' notice and the login. Needs the settings; leaves the
// user and the level (`usid`, `lev`, `nal`) and the login in the journal. False when the
// user gave up the login.
bool greetAndLogIn(Application& app, const StartUpChoices& choices)
{
    Globals& g = app.g;
    Context& ctx = *app.ctx;
    if (!choices.noSplash)
        showSplash(ctx);
    if (!choices.noNotice && ctx.hooks.remindersNotice)
        ctx.hooks.remindersNotice(ctx);
    if (!choices.loginOff) {
        g.nal = runLogin(ctx);
        if (g.nal == 0)
            return false;
    } else {
        g.usid.clear();
        g.lev = QStringLiteral("1");
        ctx.journal(QStringLiteral("вход"));
    }
    app.ws.closeAll();
    return true;
}

// The start-up reminders, the menu and the launcher of the user's level. Needs the
// level; leaves the menu installed (for a level of 1 to 4).
void startPrograms(Application& app)
{
    Globals& g = app.g;
    Context& ctx = *app.ctx;
    const QString level = g.lev.trimmed();
    if ((level == QLatin1String("1") || level == QLatin1String("3")) && ctx.hooks.startupReminders)
        ctx.hooks.startupReminders(ctx);
    if (level >= QLatin1String("1") && level <= QLatin1String("4") && level.size() == 1) {
        ctx.cleanUp();
        installMenu(*app.window, level, g.v1, menuPrograms(ctx));
        runLauncher(ctx, level);
    }
}

// The automatic history clearing, when the settings switch it on: the snapshots older than
// the days kept go, with the journal entry of a clearing. Needs the user known (the entry
// is theirs).
void clearOldHistoryAtStart(Application& app, const StartUpChoices& choices)
{
    if (!choices.clearOldHistory)
        return;
    data::Result<OldHistoryCleared> cleared = clearOldHistory(*app.db, choices.historyDaysKept, QDate::currentDate());
    if (!cleared.ok()) {
        app.errors.report(cleared.status.inStep(startUpStepOf(QStringLiteral("автоматическая очистка истории"))));
        return;
    }
    if (cleared.value.deleted > 0)
        app.ctx->journal(clearingPhrase(cleared.value.first, cleared.value.last));
}

}  // namespace

StartupOutcome startUp(Application& app, const QStringList& arguments, QSize primaryScreen)
{
    setUpProcess(app, primaryScreen);
    if (!takeProgramFolder(app, arguments))
        return StartupOutcome::Ended;
    const std::optional<QString> databaseKind = chooseConnection(app);
    if (!databaseKind)
        return StartupOutcome::Ended;
    // The connection: never a driver prompt; a failure ends the program.
    const data::ConnectionSettings settings = connectionSettings(app.g, *databaseKind);
    app.g.kostra = data::kostra(settings);
    if (!prepareDatabaseFile(app, settings))
        return StartupOutcome::Ended;
    openDatabase(app, settings);
    if (!bringDatabaseUpToDate(app))
        return StartupOutcome::Ended;
    if (app.newProgramFolder)
        finishFirstStart(app.g.progdir);
    const StartUpChoices choices = readOrganisationAndSettings(app);
    if (!greetAndLogIn(app, choices))
        return StartupOutcome::Ended;
    startPrograms(app);
    // With the register shown, as the database check below.
    clearOldHistoryAtStart(app, choices);
    // The check reads the whole embedded file: seconds when it is large and not yet in the
    // cache. It runs beside the register, and tells the user when it finds damage. (Only
    // the embedded database has such a check.)
    if (app.checkDatabase && settings.kind == data::ServerKind::Embedded)
        app.databaseCheck = startDatabaseCheck(*app.ctx, *app.window);
    return StartupOutcome::Running;
}

}  // namespace shell

#include "shell/startup.h"

#include "data/connection.h"
#include "data/embedded_database.h"
#include "data/loaders.h"
#include "data/odbc_part_connections.h"
#include "data/private_files.h"
#include "data/schema_update.h"
#include "shell/connection_form.h"
#include "shell/database_check.h"
#include "shell/database_kind.h"
#include "shell/exit_program.h"
#include "shell/first_start.h"
#include "shell/globals_copy.h"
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
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>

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

QString folderInUse(QLockFile& lock, const QString& folder)
{
    if (lock.error() != QLockFile::LockFailedError)
        return QStringLiteral("Не удалось занять папку программы %1: в неё нельзя записать файл shtatoria.lock.")
            .arg(QDir::toNativeSeparators(folder));
    QString text = QStringLiteral("Папкой программы %1 уже пользуется другая запущенная программа Штатория")
                       .arg(QDir::toNativeSeparators(folder));
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application) && !host.isEmpty())
        text += QStringLiteral(" (компьютер %1, процесс %2)").arg(host).arg(pid);
    return text + QStringLiteral(". Одновременно одной папкой может пользоваться только одна программа.");
}

void loadDefaultOrganisationAndSettings(Application& app)
{
    Context& ctx = *app.ctx;
    // The organisation and the settings are read each on a connection of its own; a
    // missing row leaves empty texts, zeros and false flags.
    if (data::Status s = data::zapros(*app.db, app.ws, u"chtek"); !s)
        app.errors.report(s);
    else
        copyDefaultOrganisation(app.g, app.ws.table(u"chtek"));
    app.g.lalala = 0;
    ctx.cleanUp();
    if (data::Status s = data::zapros(*app.db, app.ws, u"nast"); !s)
        app.errors.report(s);
    else
        copySettings(app.g, app.ws.table(u"nast"));
}

}  // namespace

StartupOutcome startUp(Application& app, const QStringList& arguments, QSize primaryScreen)
{
    Globals& g = app.g;

    // Process defaults and the screen layout.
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

    // The program folder and its settings file.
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
        return StartupOutcome::Ended;
    }
    fillProgramFolder(g.progdir);
    g.dazap = 0;
    const auto stored = readStartUpSettings(g, app.prompter, workstationKey());
    QString databaseKind = stored ? stored->databaseKind : QString();
    if (g.dazap != 1)
        runConnectionForm(g, app.prompter, &databaseKind);
    if (g.dazap != 1)
        return StartupOutcome::Ended;

    // The connection: never a driver prompt; a failure ends the program.
    const data::ConnectionSettings settings = connectionSettings(g, databaseKind);
    g.kostra = data::kostra(settings);
    if (data::Status made = data::createEmbeddedDatabase(settings); !made) {
        app.errors.report(made);
        return StartupOutcome::Ended;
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
            return StartupOutcome::Ended;
        }
    }
    app.db = std::make_unique<data::Database>(settings);
    app.ctx = std::make_unique<Context>(
        Context{g, *app.db, app.ws, app.prompter, app.errors, app.window.get(), app.hooks});
    // Closing the main window (or a system shutdown) asks as the exit command does.
    Context* ctxp = app.ctx.get();
    app.window->setCloseRequest([ctxp] { exitProgram(*ctxp); });
    {
        data::Connection test = app.db->connect();
        g.sq = test.handle();
        if (!test.isOpen()) {
            app.errors.logOnly(QStringLiteral("соединение с базой данных"), test.error());
            app.prompter.message(QStringLiteral("Не удалось соединиться с базой данных!"), 4);
            return StartupOutcome::Ended;
        }
        warnIfDatabaseDamaged(*app.ctx, test);
        if (app.hooks.prepareRegister)
            app.hooks.prepareRegister(test);
        // A database that lacks tables or columns gets them before anything is read from it.
        if (auto updated = data::obnovlenie(*app.db, data::NewDatabaseEntries::Usual); !updated.ok()) {
            app.errors.report(updated.status);
            return StartupOutcome::Ended;
        }
        if (auto completed = data::completeUnfinishedDatabase(*app.db, data::NewDatabaseEntries::Usual);
            !completed.ok()) {
            app.errors.report(completed.status);
            return StartupOutcome::Ended;
        } else if (completed.value) {
            app.prompter.message(unfinishedDatabaseNotice, 10);
        }
        if (data::zapros0h(test, app.ws, u"oboz").ok())
            copyOboz(g, app.ws.table(u"oboz"));
        app.ctx->cleanUp();
    }

    loadDefaultOrganisationAndSettings(app);
    data::WorkTable& nast = app.ws.table(u"nast");
    const bool noSplash = nast.logical(u"kl");
    const bool noNotice = nast.logical(u"pernap");
    const bool loginOff = nast.logical(u"kl1");
    app.ws.closeAll();

    Context& ctx = *app.ctx;
    if (!noSplash)
        showSplash(ctx);
    if (!noNotice && ctx.hooks.remindersNotice)
        ctx.hooks.remindersNotice(ctx);
    if (!loginOff) {
        g.nal = runLogin(ctx);
        if (g.nal == 0)
            return StartupOutcome::Ended;
    } else {
        g.usid.clear();
        g.lev = QStringLiteral("1");
        ctx.journal(QStringLiteral("вход"));
    }
    app.ws.closeAll();

    const QString level = g.lev.trimmed();
    if ((level == QLatin1String("1") || level == QLatin1String("3")) && ctx.hooks.startupReminders)
        ctx.hooks.startupReminders(ctx);
    if (level >= QLatin1String("1") && level <= QLatin1String("4") && level.size() == 1) {
        ctx.cleanUp();
        installMenu(*app.window, level, g.v1, menuPrograms(ctx));
        runLauncher(ctx, level);
    }
    return StartupOutcome::Running;
}

}  // namespace shell

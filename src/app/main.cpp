#include "data/connection.h"
#include "data/error_handler.h"
#include "data/loaders.h"
#include "data/schema_update.h"
#include "data/workspace.h"
#include "shell/globals.h"
#include "shell/globals_copy.h"
#include "shell/main_window.h"
#include "shell/program_folder.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Штатория"));
    QApplication::setOrganizationName(QStringLiteral("Штатория"));
    QApplication::setApplicationVersion(QStringLiteral(SHTATORIA_VERSION));

    shell::Globals g;
    const QSize screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->size() : QSize(1024, 768);
    g.v1 = shell::screenHeight(screen.height());
    g.h1 = screen.width();
    g.progdir = shell::resolveProgramFolder(QApplication::arguments(), QApplication::applicationDirPath());
    g.pth = QDir::toNativeSeparators(g.progdir + QLatin1Char('/'));

    ui::QtPrompter prompter;
    data::ErrorHandler errors(QDir(g.progdir).filePath(QStringLiteral("err.log")),
                              [&prompter](const QString& text) { prompter.error(text); });

    data::ConnectionSettings settings;
    settings.kind = data::ServerKind::Embedded;
    settings.embeddedFile = QDir(g.progdir).filePath(QStringLiteral("shtatoria.db"));
    data::Database db(settings);

    if (auto updated = data::obnovlenie(db); !updated.ok()) {
        errors.report(updated.status);
        prompter.message(QStringLiteral("Не удалось соединиться с базой данных!"), 4);
        return 1;
    }
    data::Workspace ws;
    if (data::Status s = data::zapros(db, ws, u"chtek"); !s)
        errors.report(s);
    else
        shell::copyDefaultOrganisation(g, ws.table(u"chtek"));
    if (data::Status s = data::zapros(db, ws, u"nast"); !s)
        errors.report(s);
    else
        shell::copySettings(g, ws.table(u"nast"));
    ws.closeAll();

    shell::MainWindow window(g.v1);
    prompter.setParent(&window);
    window.showMaximized();
    return QApplication::exec();
}

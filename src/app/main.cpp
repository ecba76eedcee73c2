#include "card/card_opening.h"
#include "mail/mail_programs.h"
#include "register/card_programs.h"
#include "register/cross_search_form.h"
#include "register/register_form.h"
#include "register/register_loading.h"
#include "register/workbook_import.h"
#include "reminders/reminder_programs.h"
#include "shell/startup.h"
#include "ui/prompter.h"
#include "ui/qt_translation.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Штатория"));
    QApplication::setOrganizationName(QStringLiteral("Штатория"));
    QApplication::setApplicationVersion(QStringLiteral(SHTATORIA_VERSION));
    ui::installQtRussian();
    // The program ends through its exit command, not when a window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);

    ui::QtPrompter prompter;
    shell::Application shtatoria(prompter);
    shtatoria.hooks.openRegister = [](shell::Context& c) { reg::openRegister(c); };
    shtatoria.hooks.prepareRegister = [](data::Connection& c) { reg::prepareRegisterLoading(c); };
    shtatoria.hooks.workbookImport = [](shell::Context& c) { reg::runWorkbookImport(c); };
    shtatoria.hooks.crossSearch = [](shell::Context& c) { reg::openCrossSearch(c); };
    reg::provideCardPrograms(shtatoria.hooks);
    mail::provideMailPrograms(shtatoria.hooks);
    reminders::provideReminderPrograms(shtatoria.hooks);
    shtatoria.hooks.openCard = [](shell::Context& c, bool editCard, shell::FormVariant variant) {
        card::openCard(c, editCard, variant);
    };
    const QSize screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->size() : QSize(1024, 768);
    if (shell::startUp(shtatoria, QApplication::arguments(), screen) == shell::StartupOutcome::Ended)
        return 0;
    return QApplication::exec();
}

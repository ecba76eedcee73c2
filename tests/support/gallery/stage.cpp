#include "stage.h"

#include "data/update/schema_update.h"
#include "register/card_programs.h"
#include "shell/program_folder.h"
#include "ui/qt_translation.h"

#include <QDir>
#include <QLocale>

#include <cstdio>

namespace gallery {

namespace {

data::ConnectionSettings embeddedIn(const QTemporaryDir& home)
{
    data::ConnectionSettings settings;
    settings.embeddedFile = QDir(home.path()).filePath(QStringLiteral("shtatoria.db"));
    return settings;
}

}  // namespace

Stage::Stage(Use use)
    : db(embeddedIn(home)),
      errors(QDir(home.path()).filePath(QStringLiteral("err.log")),
             [](const QString& m) { std::fprintf(stderr, "error: %s\n", qPrintable(m)); }),
      ctx{g, db, ws, use == Use::ByHand ? static_cast<ui::Prompter&>(shownPrompter) : prompter, errors, nullptr, {}}
{
    // The program's language, as its start sets it: numbers and dates in the Russian
    // forms, Qt's own dialogs and buttons in Russian.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    ui::installQtRussian();
    g.v1 = shell::screenHeight(768);
    g.h1 = g.v1 >= 1024 ? 1280 : (g.v1 >= 768 ? 1024 : 800);
    g.progdir = home.path();
    g.pth = home.path() + QLatin1Char('/');
    if (use == Use::ByHand)
        reg::provideCardPrograms(ctx.hooks);
    ready_ = data::obnovlenie(db).ok();
}

}  // namespace gallery

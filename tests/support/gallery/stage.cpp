#include "stage.h"

#include "data/update/schema_update.h"
#include "shell/program_folder.h"

#include <QDir>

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

Stage::Stage()
    : db(embeddedIn(home)),
      errors(QDir(home.path()).filePath(QStringLiteral("err.log")),
             [](const QString& m) { std::fprintf(stderr, "error: %s\n", qPrintable(m)); }),
      ctx{g, db, ws, prompter, errors, nullptr, {}}
{
    g.v1 = shell::screenHeight(768);
    g.h1 = g.v1 >= 1024 ? 1280 : (g.v1 >= 768 ? 1024 : 800);
    g.progdir = home.path();
    g.pth = home.path() + QLatin1Char('/');
    ready_ = data::obnovlenie(db).ok();
}

}  // namespace gallery

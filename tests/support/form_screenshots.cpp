// Renders every form of the gallery to PNG files under the offscreen platform, on a fresh
// embedded database, so that a developer can look at each form as a user would see it.
// Usage: form_screenshots OUTDIR [NAME…]   (SHTATORIA_SCREEN_HEIGHT chooses the layout)
#include "gallery/gallery.h"

#include "data/connection.h"
#include "data/error_handler.h"
#include "data/schema_update.h"
#include "data/workspace.h"
#include "shell/globals.h"
#include "shell/program_folder.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>

namespace gallery {
std::vector<Entry>& entries()
{
    static std::vector<Entry> all;
    return all;
}
}  // namespace gallery

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    const QStringList args = QApplication::arguments();
    const QDir out(args.value(1, QStringLiteral(".")));
    const QStringList only = args.mid(2);
    QDir().mkpath(out.path());

    QTemporaryDir home;
    shell::Globals g;
    g.v1 = shell::screenHeight(768);
    g.h1 = g.v1 >= 1024 ? 1280 : (g.v1 >= 768 ? 1024 : 800);
    g.progdir = home.path();
    g.pth = home.path() + QLatin1Char('/');
    data::ConnectionSettings settings;
    settings.embeddedFile = QDir(home.path()).filePath(QStringLiteral("shtatoria.db"));
    data::Database db(settings);
    if (!data::obnovlenie(db).ok()) {
        std::fprintf(stderr, "cannot create the database\n");
        return 1;
    }
    data::Workspace ws;
    ui::ScriptedPrompter prompter;
    data::ErrorHandler errors(QDir(home.path()).filePath(QStringLiteral("err.log")),
                              [](const QString& m) { std::fprintf(stderr, "error: %s\n", qPrintable(m)); });
    shell::Context ctx{g, db, ws, prompter, errors, nullptr, {}};

    for (const gallery::Entry& e : gallery::entries()) {
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(e.name)))
            continue;
        auto w = e.make(ctx);
        w->show();
        QApplication::processEvents();
        const QString file = out.filePath(QString::fromLatin1(e.name) + QLatin1Char('_') + QString::number(g.v1)
                                          + QStringLiteral(".png"));
        if (!w->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s  %dx%d  \"%s\"\n", qPrintable(file), w->width(), w->height(), qPrintable(w->windowTitle()));
        if (auto* d = qobject_cast<QDialog*>(w.get()))
            d->reject();
    }
    return 0;
}

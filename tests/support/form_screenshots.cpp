// Renders every form of the gallery to PNG files under the offscreen platform, on a fresh
// embedded database, so that a developer can look at each form as a user would see it.
// Usage: form_screenshots OUTDIR [NAME…]   (SHTATORIA_SCREEN_HEIGHT chooses the layout)
#include "gallery/gallery.h"

#include "gallery/stage.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    const QStringList args = QApplication::arguments();
    const QDir out(args.value(1, QStringLiteral(".")));
    const QStringList only = args.mid(2);
    QDir().mkpath(out.path());

    gallery::Stage stage;
    if (!stage.ready()) {
        std::fprintf(stderr, "cannot create the database\n");
        return 1;
    }
    shell::Context& ctx = stage.ctx;
    const shell::Globals& g = stage.g;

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

// Renders every form of the gallery to PNG files under the offscreen platform, on a fresh
// embedded database, so that a developer can look at each form as a user would see it.
// Usage: form_screenshots OUTDIR [NAME…]   (SHTATORIA_SCREEN_HEIGHT chooses the layout;
//        SHTATORIA_GALLERY_VARIANTS, a list of "civil-service", "address-lookup" and "word",
//        switches on the civil-service variant, the address lookup, documents for Word)
//        form_screenshots --live NAME…   shows each form on the display of the session and
//        waits until it is closed, then prints what its boxes hold: a form tried by hand or
//        typed into by a tool (xdotool) as a user types. The directories, questions and
//        messages it opens are shown as the program shows them.
#include "gallery/gallery.h"

#include "gallery/stage.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

#include <cstdio>
#include <string>

namespace {

int showLive(shell::Context& ctx, const QStringList& names)
{
    for (const gallery::Entry& e : gallery::entries()) {
        if (!names.contains(QString::fromLatin1(e.name)))
            continue;
        auto w = e.make(ctx);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QEventLoop shown;
        if (auto* d = qobject_cast<QDialog*>(w.get()))
            QObject::connect(d, &QDialog::finished, &shown, &QEventLoop::quit);
        QObject::connect(qApp, &QApplication::lastWindowClosed, &shown, &QEventLoop::quit);
        w->show();
        w->activateWindow();
        shown.exec();
        for (const QLineEdit* box : w->findChildren<QLineEdit*>())
            if (!box->objectName().isEmpty())
                std::printf("%s=%s\n", qPrintable(box->objectName()), qPrintable(box->text()));
        for (const QPlainTextEdit* box : w->findChildren<QPlainTextEdit*>())
            std::printf("%s=%s\n", qPrintable(box->objectName()), qPrintable(box->toPlainText()));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool live = argc > 1 && std::string(argv[1]) == "--live";
    if (!live)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    const QStringList args = QApplication::arguments();
    const QDir out(args.value(1, QStringLiteral(".")));
    const QStringList only = args.mid(2);
    if (!live)
        QDir().mkpath(out.path());

    gallery::Stage stage(live ? gallery::Stage::Use::ByHand : gallery::Stage::Use::Scripted);
    if (!stage.ready()) {
        std::fprintf(stderr, "cannot create the database\n");
        return 1;
    }
    shell::Context& ctx = stage.ctx;
    const shell::Globals& g = stage.g;
    const QStringList variants =
        QString::fromLocal8Bit(qgetenv("SHTATORIA_GALLERY_VARIANTS")).split(u',', Qt::SkipEmptyParts);
    stage.g.lalala = variants.contains(QStringLiteral("civil-service")) ? 1 : 0;
    stage.g.ddtyes = variants.contains(QStringLiteral("address-lookup"));
    gallery::samplesOffice() = variants.contains(QStringLiteral("word")) ? 0 : 1;
    if (live)
        return showLive(ctx, args.mid(2));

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

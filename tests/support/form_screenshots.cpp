// Renders the program's forms to PNG files under the offscreen platform, so that a
// developer can look at each form as a user would see it.
// Usage: form_screenshots OUTDIR   (SHTATORIA_SCREEN_HEIGHT chooses the layout)
#include "shell/main_window.h"
#include "shell/program_folder.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>

#include <cstdio>
#include <functional>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    const QStringList args = QApplication::arguments();
    const QDir out(args.value(1, QStringLiteral(".")));
    QDir().mkpath(out.path());
    const int height = shell::screenHeight(768);

    struct Form {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    const std::vector<Form> forms = {
        {"main_window", [height] { return std::make_unique<shell::MainWindow>(height); }},
    };
    for (const Form& f : forms) {
        auto w = f.make();
        w->show();
        QApplication::processEvents();
        const QString file = out.filePath(QString::fromLatin1(f.name) + QStringLiteral("_") + QString::number(height) + QStringLiteral(".png"));
        if (!w->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s  %dx%d  \"%s\"\n", qPrintable(file), w->width(), w->height(), qPrintable(w->windowTitle()));
    }
    return 0;
}

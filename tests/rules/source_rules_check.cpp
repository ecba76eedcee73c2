// Checks the sources of src/ against the house rules (the layers, how project headers are
// included, no forms below ui/, no SQL in widget files); prints each breach as file:line and
// fails when there is any.
#include "source_rules.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: source_rules_check SRC_DIR QT_WIDGETS_INCLUDE_DIR\n");
        return 2;
    }
    const QSet<QString> widgetHeaders = rules::widgetHeadersIn(args[2]);
    if (widgetHeaders.isEmpty() || !QDir(args[1]).exists()) {
        std::fprintf(stderr, "source_rules_check: no sources in %s or no Qt Widgets headers in %s\n",
                     qPrintable(args[1]), qPrintable(args[2]));
        return 2;
    }
    const std::vector<rules::Breach> breaches = rules::checkTree(args[1], widgetHeaders);
    for (const rules::Breach& b : breaches)
        std::printf("src/%s:%d: %s\n", qPrintable(b.file), b.line, qPrintable(b.what));
    if (!breaches.empty())
        std::printf("%zu breaches of the source rules (DESIGN.md, Layout: the layers, \"folder/file.h\", no forms "
                    "below ui/, widgets never build SQL, values bound, never pasted into SQL)\n",
                    breaches.size());
    return breaches.empty() ? 0 : 1;
}

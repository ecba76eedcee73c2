#include "shell/viewer_program.h"

#include <QSettings>

namespace shell {

namespace {

const QString kViewerKey = QStringLiteral("files/viewerProgram");

}  // namespace

QString viewerProgram()
{
    return QSettings().value(kViewerKey).toString().trimmed();
}

void setViewerProgram(const QString& program)
{
    QSettings().setValue(kViewerKey, program.trimmed());
}

}  // namespace shell

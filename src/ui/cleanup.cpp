#include "ui/cleanup.h"

#include "data/core/error_handler.h"
#include "data/work/workspace.h"

#include <QApplication>
#include <QWidget>

namespace ui {

void cleanUpBeforeTopLevel(QWidget* mainWindow, data::Workspace& workspace, data::ErrorHandler& errors)
{
    data::guarded(errors, QStringLiteral("закрытие окон"), [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != mainWindow && w->isVisible())
                w->close();
        workspace.closeAll();
    });
}

}  // namespace ui

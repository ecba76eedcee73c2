/*
 * Sets up the look of the main window and lets the program take over its closing. Once a close
 * request is set, the window no longer closes by itself; the request decides what happens.
 */
#include "shell/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QStatusBar>

namespace shell {

// The limits are inclusive and tested from the largest down: a height of 900 fails 1024, passes
// 768 and gives 1015 by 705.
QSize mainWindowSize(int screenHeight)
{
    if (screenHeight >= 1024)
        return {1210, 950};
    if (screenHeight >= 768)
        return {1015, 705};
    return {790, 545};
}

QString mainWindowCaption()
{
    return QStringLiteral("Штатория ") + QCoreApplication::applicationVersion()
           + QStringLiteral(" версия MS SQL (www.shtatoria.ru)");
}

MainWindow::MainWindow(int screenHeight, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(mainWindowCaption());
    resize(mainWindowSize(screenHeight));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    statusBar()->hide();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!closeRequest_) {
        QMainWindow::closeEvent(event);
        return;
    }
    // Refused before the request runs, so the window stays open whatever the request does.
    event->ignore();
    closeRequest_();
}

}  // namespace shell

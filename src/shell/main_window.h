#pragma once

#include <QMainWindow>
#include <QSize>
#include <QString>

namespace shell {

// Size of the main window when restored, by screen height (it opens maximised).
QSize mainWindowSize(int screenHeight);
QString mainWindowCaption();

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(int screenHeight, QWidget* parent = nullptr);
};

}  // namespace shell

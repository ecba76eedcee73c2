#pragma once

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <functional>

namespace shell {

// Size of the main window when restored, by screen height (it opens maximised).
QSize mainWindowSize(int screenHeight);
QString mainWindowCaption();

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(int screenHeight, QWidget* parent = nullptr);

    // `qwt`: a request to close the window runs this instead of closing it; the program
    // ends only through the exit command.
    void setCloseRequest(std::function<void()> request) { closeRequest_ = std::move(request); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> closeRequest_;
};

}  // namespace shell

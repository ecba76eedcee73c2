#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace ui {

// The window of a long job (an import, a history clearing, a list of every employee):
// a caption, a line saying what is being done and a bar. The job runs on the interface
// thread, so each step lets the window repaint; the user's clicks and keys wait until
// the job is over, and the window cannot be closed by the user. A job that can stop at
// any moment (one waiting on a server) offers "Отмена" (`offerCancel`). It shows itself
// with the first step and closes when it is destroyed or `finish()`ed.
class ProgressForm final : public QDialog {
    Q_OBJECT
public:
    ProgressForm(QWidget* parent, const QString& caption, const QString& text);

    void setText(const QString& text);
    // `done` of `total` steps; a job of no steps shows as complete.
    void setValue(int done, int total);
    void finish();
    // Shows "Отмена", which (as Esc) calls `cancel` once; the job's own loop has to let the
    // user's input through for it, the window being modal.
    void offerCancel(std::function<void()> cancel);

    QString text() const;
    int value() const;
    int maximum() const;

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void repaintNow();

    QLabel* label_;
    QProgressBar* bar_;
    QPushButton* cancelButton_ = nullptr;
    std::function<void()> cancel_;
    bool finished_ = false;
};

}  // namespace ui

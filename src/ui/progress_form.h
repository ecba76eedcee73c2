#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace ui {

// The window of a long job (an import, a history clearing, a list of every employee):
// a caption, a line saying what is being done and a bar. The job runs on the interface
// thread, so each step lets the window repaint; the user's clicks and keys wait until
// the job is over, and the window has no Cancel and cannot be closed by the user. It
// shows itself with the first step and closes when it is destroyed or `finish()`ed.
class ProgressForm final : public QDialog {
    Q_OBJECT
public:
    ProgressForm(QWidget* parent, const QString& caption, const QString& text);

    void setText(const QString& text);
    // `done` of `total` steps; a job of no steps shows as complete.
    void setValue(int done, int total);
    void finish();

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
    bool finished_ = false;
};

}  // namespace ui

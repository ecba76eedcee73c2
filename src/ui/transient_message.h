#pragma once

#include <QDialog>

class QLabel;

namespace ui {

// A short message in a framed window centred over its parent (over the screen when it
// has none). It closes itself after the given time, or sooner on any key or click, so a
// user who has read it need not wait.
class TransientMessage final : public QDialog {
    Q_OBJECT
public:
    TransientMessage(QWidget* parent, const QString& text);

    // Shows the message modally and returns when it has closed.
    void showFor(double seconds);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void centreOverParent();
};

}  // namespace ui

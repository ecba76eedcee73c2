#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace card {

// A box with an input mask reads back the mask's separators ("--") when nothing was
// typed into it, which would be stored as the value. The guard keeps the mask only while
// the box is being typed into: a box left without a digit or letter holds the empty text.
// A click puts the cursor where the mouse was, which in a masked box may lie among the
// blanks past what was typed; the guard brings it back to just after the last character
// entered (the first position of an empty box), so typing goes on from there.
class BlankMaskGuard final : public QObject {
public:
    explicit BlankMaskGuard(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dropMaskWhenBlank();
    void keepCursorAtTheEntered();

    QLineEdit* box_;
    QString mask_;
};

}  // namespace card

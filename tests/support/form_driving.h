#pragma once

// Driving a form as a user does: controls found by their object names, boxes left so that
// their save-on-leave runs.

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace testing_support {

template <class W>
W* child(QWidget& parent, const char* name)
{
    W* w = parent.findChild<W*>(QString::fromLatin1(name));
    if (!w)
        throw std::logic_error(std::string("no control ") + name);
    return w;
}

inline void leaveFocus(QWidget* w)
{
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &leave);
}

// Enters a box, types `text` as the user does (replacing what it held) and leaves it.
inline void typeAndLeave(QLineEdit* box, const QString& text)
{
    QFocusEvent enter(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &enter);
    box->selectAll();
    box->del();
    box->insert(text);
    leaveFocus(box);
}

}  // namespace testing_support

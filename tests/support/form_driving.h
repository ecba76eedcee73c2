#pragma once

// Driving a form as a user does: controls found by their object names, boxes left so that
// their save-on-leave runs.

#include <QApplication>
#include <QFocusEvent>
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

}  // namespace testing_support

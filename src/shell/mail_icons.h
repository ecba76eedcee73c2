#pragma once

#include <QIcon>

namespace shell {

// A letter: the button that writes a message to the employee.
QIcon letterIcon();
// A pile of letters: the button that lists the messages sent to the employee.
QIcon sentLettersIcon();
// A globe: the button that opens the employee's web address.
QIcon webIcon();

}  // namespace shell

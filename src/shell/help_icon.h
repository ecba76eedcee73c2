#pragma once

#include <QIcon>

namespace shell {

// The picture of a help button: a question mark in a blue circle.
QIcon helpIcon();

}  // namespace shell

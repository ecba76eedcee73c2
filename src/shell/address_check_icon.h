#pragma once

#include <QIcon>

namespace shell {

// The picture of the buttons that check an address with the address service: a house under
// a magnifying glass.
QIcon addressCheckIcon();

}  // namespace shell

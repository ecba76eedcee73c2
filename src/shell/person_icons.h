#pragma once

#include <QIcon>

namespace shell {

// The personal card: a card with a photograph and lines of text (the T-2 and T-2GS buttons,
// the full report of the large cards).
QIcon personalCardIcon();
// A user with a green plus, a pencil or a red cross: the users form's buttons that create,
// edit and delete a user.
QIcon newUserIcon();
QIcon editUserIcon();
QIcon deleteUserIcon();

}  // namespace shell

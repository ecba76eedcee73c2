#pragma once

#include "data/core/status.h"
#include "shell/user_values.h"

namespace shell {

struct Context;

// The routines of the users form over the working tables `login`, `achba` and `chbas`
// (loaded by the form) and the server. Each writes the server first and changes its
// working table only when the server took the change.

// A new user's number from `lon0`, and one access row allowing each organisation, made
// before the dialog opens (they stay when the dialog is cancelled, and so does the number).
data::Result<qint64> prepareNewUser(Context& ctx);

// Inserts the user's row (the password as its hash) and appends it to `login`, current.
data::Status insertUser(Context& ctx, const UserDialogValues& v);

// A change that may take level 1 from a user. It is refused, with nothing written, when
// that user is the last one of level 1 on the server: without one nobody could manage
// the users again.
struct UserChange {
    data::Status status;
    bool lastAdministrator = false;  // refused for that reason
};

// Writes the dialog's values into the user's row `recno` of `login`; the password only
// when one was typed.
UserChange updateUser(Context& ctx, int recno, const UserDialogValues& v);

// Deletes the user's row `recno`; the user's access rows stay.
UserChange deleteUser(Context& ctx, int recno);

// The access list of user `n0`: every organisation, allowed when an access row allows it.
AccessChoices accessChoices(Context& ctx, qint64 n0);

// Brings the user's access rows in line with `choices`: a changed row is updated; an
// organisation that has no row yet gets one when it is allowed.
data::Status saveAccess(Context& ctx, qint64 n0, const AccessChoices& choices);

// Users of level '1' on the server other than user `n0` (-1: count them all), for the
// form to refuse before it asks; updateUser and deleteUser check again as they write.
data::Result<qint64> administratorsBesides(Context& ctx, qint64 n0);

// The settings row's switch that turns password login off.
data::Status savePasswordLoginOff(Context& ctx, bool off);

}  // namespace shell

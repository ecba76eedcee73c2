#pragma once

#include "data/work/work_table.h"

#include <QString>

namespace shell {

struct Globals;

enum class LoginVerdict { Accepted, UnknownUser, WrongPassword };

struct LoginCheck {
    LoginVerdict verdict = LoginVerdict::UnknownUser;
    int recno = 0;  // the user's row in `login`; 0 when no user has the name
};

// The user is the first live row of `login` (in the order it was loaded) whose name,
// trimmed and in upper case, is the typed name trimmed and in upper case: a name that is
// only the beginning of a user's name is not his. Only that row's password is checked.
LoginCheck checkLogin(const data::WorkTable& login, const QString& name, const QString& password);

// The current-user globals from the user's row; `oof` follows the user's own choice of
// office programs. No copy of the password is kept.
void takeUser(Globals& g, const data::WorkTable& login, int recno);

// Whether an access row of user `n0` allows organisation `nn`.
bool mayWorkIn(const data::WorkTable& achba, qint64 n0, qint64 nn);

// The organisation the user starts in: the `chbas` row of `lastpodr` when his access rows
// allow it, otherwise the last organisation (in the order of `achba`) that they allow and
// that exists. A user never starts in an organisation he has no access to. Returns the
// row's record number, 0 when there is none.
int startOrganisation(const data::WorkTable& chbas, const data::WorkTable& achba, qint64 n0, qint64 lastpodr);

}  // namespace shell

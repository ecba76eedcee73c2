/*
 * Finds the typed user in `login` and checks the password, copies the user's row into the globals,
 * and picks the organisation to start in. The functions only read the tables they are given and
 * pass rows on as record numbers, where 0 means none. takeUser() does no checking itself, so it
 * must follow an accepted checkLogin(), whose record number it takes.
 */
#include "shell/login_check.h"

#include "shell/globals.h"
#include "shell/password_hash.h"

namespace shell {

namespace {

// Every live row, whatever filter the table has: the login looks at all of them.
template <class Visit>
void forEachLiveRow(const data::WorkTable& t, Visit visit)
{
    // Record numbers start at 1. The visitor returns true to go on and false to stop, and it is
    // not called for deleted rows.
    for (int recno = 1; recno <= t.recordCount(); ++recno)
        if (!t.isDeleted(recno) && !visit(recno))
            return;
}

int organisationRow(const data::WorkTable& chbas, qint64 nn)
{
    int found = 0;
    forEachLiveRow(chbas, [&](int recno) {
        if (chbas.valueAt(recno, u"nn").toLongLong() != nn)
            return true;
        found = recno;
        return false;
    });
    return found;
}

}  // namespace

LoginCheck checkLogin(const data::WorkTable& login, const QString& name, const QString& password)
{
    const QString wanted = name.trimmed().toUpper();
    LoginCheck out;
    forEachLiveRow(login, [&](int recno) {
        if (login.valueAt(recno, u"userid").toString().trimmed().toUpper() != wanted)
            return true;
        out.recno = recno;
        return false;
    });
    // The verdict is still the initial `UnknownUser` here, so no password is compared for a name
    // that was not found.
    if (out.recno == 0)
        return out;
    out.verdict = passwordMatches(login.valueAt(out.recno, u"password").toString(), password)
                      ? LoginVerdict::Accepted
                      : LoginVerdict::WrongPassword;
    return out;
}

void takeUser(Globals& g, const data::WorkTable& login, int recno)
{
    const QString userid = login.valueAt(recno, u"userid").toString().trimmed();
    // `usid` is in upper case while `ispp7` keeps the stored spelling: a `userid` of " Anna "
    // gives "ANNA" and "Anna".
    g.usid = userid.toUpper();
    g.ussver = g.usid;
    g.ispp7 = userid;
    g.nal = 1;
    g.lev = login.valueAt(recno, u"level").toString().trimmed();
    g.cuser = g.lev;
    g.noum = login.valueAt(recno, u"n0").toLongLong();
    g.popkorn = g.noum;
    g.lpp1 = login.valueAt(recno, u"lastpodr").toLongLong();
    g.lpp2 = login.valueAt(recno, u"lastpodr1").toString();
    g.podpispolz = login.valueAt(recno, u"podp").toString().trimmed();
    g.oof = login.valueAt(recno, u"msopen").toBool() ? 1 : 0;
    g.svrsv = login.valueAt(recno, u"svov").toBool() ? 1 : 0;
    g.pid.clear();
}

bool mayWorkIn(const data::WorkTable& achba, qint64 n0, qint64 nn)
{
    bool allowed = false;
    forEachLiveRow(achba, [&](int recno) {
        // Each row overwrites the result and the scan stops at the first true, so a row with `vib`
        // off does not cancel a later one that allows the organisation. Without rows the answer is
        // false.
        allowed = achba.valueAt(recno, u"n0").toLongLong() == n0 && achba.valueAt(recno, u"nn").toLongLong() == nn
                  && achba.valueAt(recno, u"vib").toBool();
        return !allowed;
    });
    return allowed;
}

int startOrganisation(const data::WorkTable& chbas, const data::WorkTable& achba, qint64 n0, qint64 lastpodr)
{
    // Access alone is not enough: if the organisation has no live row in `chbas`, the search below
    // goes on.
    if (mayWorkIn(achba, n0, lastpodr))
        if (const int last = organisationRow(chbas, lastpodr))
            return last;
    int chosen = 0;
    // The visitor does not stop early, so a later hit replaces an earlier one. If the user's rows
    // allow 3, 5 and 8 in this order and 8 is not in `chbas`, the row of 5 is returned.
    forEachLiveRow(achba, [&](int recno) {
        if (achba.valueAt(recno, u"n0").toLongLong() == n0 && achba.valueAt(recno, u"vib").toBool())
            if (const int row = organisationRow(chbas, achba.valueAt(recno, u"nn").toLongLong()))
                chosen = row;
        return true;
    });
    return chosen;
}

}  // namespace shell

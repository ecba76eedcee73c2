#pragma once

#include <QString>

#include <vector>

namespace shell {

// What the user dialogs show and hand back: filled from the user's row before a change
// (blank for a new user) and read after the dialog was confirmed. The names are those the
// users form has always exchanged with its dialogs.
struct UserDialogValues {
    qint64 npopolz = 0;             // the user's number `n0`
    QString popo1;                  // user name
    QString popo2;                  // password typed; on a change, empty keeps the old one
    QString bbb = QStringLiteral("1");  // level '1' to '4'
    QString aaa;                    // interface text (`opis`)
    int oof2 = 0;                   // documents: 1 the office suite, 0 Microsoft Office
    QString emella0;                // `email`
    QString emella00;               // `email1`
    bool neppa0 = false;            // `nepok`
    QString podpo0;                 // signature text (`podp`)
};

// One organisation of the access list: whether the user may work in it (`achba.vib`).
struct AccessChoice {
    qint64 nn = 0;
    QString name;
    bool vib = false;
};

using AccessChoices = std::vector<AccessChoice>;

}  // namespace shell

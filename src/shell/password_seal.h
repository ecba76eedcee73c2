#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QSettings;

namespace shell {

// The key that seals the SQL password kept in the settings file. It lives in the user's
// own settings of this workstation and is made on first use, so a settings file copied
// to another workstation (or to another user) carries no password that can be read there.
QByteArray workstationKey();
QByteArray workstationKey(QSettings& store);

// The password as the settings file keeps it: "sb1:" and the base64 of a fresh nonce and
// the secret box. An empty password stays empty. Nothing when it cannot be sealed (no
// usable key): the caller must not write the password at all then.
std::optional<QString> sealPassword(const QString& password, const QByteArray& key);

struct OpenedPassword {
    QString password;
    bool lost = false;  // sealed under a key this workstation does not hold, or damaged
};

// A sealed text that the key does not open reads as an empty password marked lost. A text
// without the prefix is a password kept unsealed (a file written by hand) and is taken as
// it stands.
OpenedPassword openPassword(const QString& stored, const QByteArray& key);

}  // namespace shell

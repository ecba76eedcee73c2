#pragma once

#include "shell/password_seal.h"

#include <QByteArray>
#include <QString>

namespace shell {

// The password of the outgoing mail server is this workstation's, kept like the database
// password: sealed under the workstation key, in a file of the program folder that only
// its owner reads. It is never shown, logged or written to the database.
QString mailPasswordFile(const QString& progdir);
bool hasMailPassword(const QString& progdir);
// An empty password removes the stored one. False when it could not be sealed or written.
bool saveMailPassword(const QString& progdir, const QString& password, const QByteArray& key);
OpenedPassword readMailPassword(const QString& progdir, const QByteArray& key);

}  // namespace shell

/*
 * Keeps one sealed password under a single key of `mail.ini` in the program folder. Saving seals
 * first and then writes; reading hands the stored text to `openPassword` with the same workstation
 * key.
 */
#include "shell/mail_password.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace shell {

namespace {

const QString passwordKey = QStringLiteral("smtp/password");

}  // namespace

QString mailPasswordFile(const QString& progdir) { return QDir(progdir).filePath(QStringLiteral("mail.ini")); }

bool hasMailPassword(const QString& progdir)
{
    // Looks only at whether sealed text is stored; no key is needed, and a true answer does not
    // mean that the text can be opened.
    const QSettings store(mailPasswordFile(progdir), QSettings::IniFormat);
    return !store.value(passwordKey).toString().isEmpty();
}

bool saveMailPassword(const QString& progdir, const QString& password, const QByteArray& key)
{
    // Sealed before the file is touched, so a failure here leaves the earlier password in place.
    const std::optional<QString> sealed = sealPassword(password, key);
    if (!sealed)
        return false;
    QSettings store(mailPasswordFile(progdir), QSettings::IniFormat);
    if (sealed->isEmpty())
        store.remove(passwordKey);
    else
        store.setValue(passwordKey, *sealed);
    // Writes the file now: the permissions need an existing file, and the status read below must
    // cover this write.
    store.sync();
    QFile::setPermissions(store.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return store.status() == QSettings::NoError;
}

OpenedPassword readMailPassword(const QString& progdir, const QByteArray& key)
{
    const QSettings store(mailPasswordFile(progdir), QSettings::IniFormat);
    return openPassword(store.value(passwordKey).toString(), key);
}

}  // namespace shell

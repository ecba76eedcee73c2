/*
 * Saves a mail password in a temporary folder and checks that it can be read back with the same
 * key only, and that the file neither shows it in plain text nor opens to other accounts.
 */
#include "shell/mail_password.h"

#include <QFile>
#include <QTemporaryDir>

#include <sodium.h>

#include <gtest/gtest.h>

namespace {

TEST(MailPassword, KeptSealedForTheOwnerOnly)
{
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure.
    ASSERT_GE(sodium_init(), 0);
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
    QTemporaryDir dir;
    EXPECT_FALSE(shell::hasMailPassword(dir.path()));
    ASSERT_TRUE(shell::saveMailPassword(dir.path(), QStringLiteral("пароль-почты"), key));
    EXPECT_TRUE(shell::hasMailPassword(dir.path()));
    EXPECT_EQ(shell::readMailPassword(dir.path(), key).password, QStringLiteral("пароль-почты"));

    QFile file(shell::mailPasswordFile(dir.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    EXPECT_FALSE(stored.contains(QStringLiteral("пароль-почты").toUtf8()));
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                    | QFileDevice::WriteOther),
              QFileDevice::Permissions{});

    QByteArray otherKey = key;
    // One flipped bit makes a different key, and the read must then report the password as lost.
    otherKey[0] = static_cast<char>(otherKey[0] ^ 1);
    EXPECT_TRUE(shell::readMailPassword(dir.path(), otherKey).lost) << "another workstation cannot read it";

    // Saving an empty password counts as removing it.
    ASSERT_TRUE(shell::saveMailPassword(dir.path(), QString(), key));
    EXPECT_FALSE(shell::hasMailPassword(dir.path()));
}

}  // namespace

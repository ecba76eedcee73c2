#include "shell/password_seal.h"

#include <QFile>
#include <QSettings>

#include <sodium.h>

namespace shell {

namespace {

const QString sealPrefix = QStringLiteral("sb1:");
const QString keyName = QStringLiteral("connection/passwordKey");

bool sodiumReady() { return sodium_init() >= 0; }

unsigned char* bytes(QByteArray& a) { return reinterpret_cast<unsigned char*>(a.data()); }
const unsigned char* bytes(const QByteArray& a) { return reinterpret_cast<const unsigned char*>(a.constData()); }

}  // namespace

QByteArray workstationKey(QSettings& store)
{
    if (!sodiumReady())
        return {};
    QByteArray key = QByteArray::fromBase64(store.value(keyName).toString().toLatin1());
    if (key.size() == crypto_secretbox_KEYBYTES)
        return key;
    key.resize(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(bytes(key));
    store.setValue(keyName, QString::fromLatin1(key.toBase64()));
    store.sync();
    // The key opens the password of every settings file of this user: nobody else reads it.
    QFile::setPermissions(store.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return key;
}

QByteArray workstationKey()
{
    QSettings store(QStringLiteral("Штатория"), QStringLiteral("Штатория"));
    return workstationKey(store);
}

std::optional<QString> sealPassword(const QString& password, const QByteArray& key)
{
    if (password.isEmpty())
        return QString();
    if (!sodiumReady() || key.size() != crypto_secretbox_KEYBYTES)
        return std::nullopt;
    QByteArray plain = password.toUtf8();
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), Qt::Uninitialized);
    randombytes_buf(bytes(box), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(bytes(box) + crypto_secretbox_NONCEBYTES, bytes(plain),
                          static_cast<unsigned long long>(plain.size()), bytes(box), bytes(key));
    sodium_memzero(plain.data(), static_cast<size_t>(plain.size()));
    return sealPrefix + QString::fromLatin1(box.toBase64());
}

OpenedPassword openPassword(const QString& stored, const QByteArray& key)
{
    if (!stored.startsWith(sealPrefix))
        return {stored, false};
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(sealPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& box = decoded.decoded;
    constexpr qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (!decoded || box.size() < overhead || !sodiumReady() || key.size() != crypto_secretbox_KEYBYTES)
        return {QString(), true};
    QByteArray plain(box.size() - overhead, Qt::Uninitialized);
    const int failed = crypto_secretbox_open_easy(bytes(plain), bytes(box) + crypto_secretbox_NONCEBYTES,
                                                  static_cast<unsigned long long>(box.size() - crypto_secretbox_NONCEBYTES),
                                                  bytes(box), bytes(key));
    if (failed != 0)
        return {QString(), true};
    OpenedPassword opened{QString::fromUtf8(plain), false};
    sodium_memzero(plain.data(), static_cast<size_t>(plain.size()));
    return opened;
}

}  // namespace shell

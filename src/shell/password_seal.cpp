#include "shell/password_seal.h"

#include "data/core/private_files.h"

#include <QFileInfo>
#include <QSettings>

#include <sodium.h>

namespace shell {

namespace {

const QString sealPrefix = QStringLiteral("sb1:");
const QString keyName = QStringLiteral("connection/passwordKey");

bool sodiumReady() { return sodium_init() >= 0; }

unsigned char* bytes(QByteArray& a) { return reinterpret_cast<unsigned char*>(a.data()); }
const unsigned char* bytes(const QByteArray& a) { return reinterpret_cast<const unsigned char*>(a.constData()); }

// The key opens the password of every settings file of this user, so nobody else may read
// the file that keeps it at any moment: a new one is made owner-only from its first byte,
// in a folder of the user's (made 0700, the folder above it left as it is), and one an
// older version left readable is narrowed before the key goes in. The settings' own
// write then replaces the file keeping its permissions. False when it is not so: a link
// planted in its place, or a folder that cannot be made.
bool ownerOnlyStore(const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    const QString root = QFileInfo(folder).absolutePath();
    if (!data::unsafeTarget(root, file).isEmpty())
        return false;
    if (!QFileInfo::exists(file))
        return data::writePrivateFile(root, file, {}).isEmpty();
    data::restrictFolderBelow(root, folder);
    return data::restrictToOwner(file);
}

}  // namespace

QByteArray workstationKey(QSettings& store)
{
    if (!sodiumReady())
        return {};
    QByteArray key = QByteArray::fromBase64(store.value(keyName).toString().toLatin1());
    if (key.size() == crypto_secretbox_KEYBYTES)
        return key;
    if (!ownerOnlyStore(store.fileName()))
        return {};
    key.resize(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(bytes(key));
    store.setValue(keyName, QString::fromLatin1(key.toBase64()));
    store.sync();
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

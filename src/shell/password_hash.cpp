/*
 * Turns passwords into libsodium hash texts and checks typed passwords against them, with both
 * functions initialising the library first.
 */
#include "shell/password_hash.h"

#include <sodium.h>

#include <QByteArray>

#include <array>
#include <mutex>
#include <stdexcept>

namespace shell {

namespace {

void initialiseSodium()
{
    static std::once_flag once;
    // If the initialisation throws, call_once leaves the flag unset, so the next call tries again.
    std::call_once(once, [] {
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium could not be initialised");
    });
}

}  // namespace

std::optional<QString> hashPassword(const QString& password)
{
    initialiseSodium();
    const QByteArray clear = password.trimmed().toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str(out.data(), clear.constData(), static_cast<unsigned long long>(clear.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return std::nullopt;
    // libsodium ends the text with a zero byte, where the conversion stops, so the unused rest of
    // the buffer is left out.
    return QString::fromLatin1(out.data());
}

bool passwordMatches(const QString& stored, const QString& typed)
{
    initialiseSodium();
    const QByteArray hash = stored.trimmed().toLatin1();
    // The verifier reads a terminated string of at most STRBYTES; anything longer is no hash of ours.
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray clear = typed.trimmed().toUtf8();
    // Salt and limits are read from the stored text, so hashes made under other limits still
    // verify if those in hashPassword change.
    return crypto_pwhash_str_verify(hash.constData(), clear.constData(),
                                    static_cast<unsigned long long>(clear.size()))
           == 0;
}

}  // namespace shell

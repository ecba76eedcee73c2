#pragma once

#include <QString>

#include <optional>

namespace shell {

// User passwords are kept only as salted one-way hashes (Argon2id with the interactive
// limits, in the self-describing text form that carries its own salt and parameters).
// The password is trimmed of blanks at both ends before hashing and before checking, so
// blanks typed around it never matter; letter case does.

// Nothing when the hash could not be made (the machine is out of memory).
std::optional<QString> hashPassword(const QString& password);

// Whether `typed` is the password behind `stored`. A stored text that is not a hash of
// this kind (empty, damaged, a clear-text password) never matches.
bool passwordMatches(const QString& stored, const QString& typed);

}  // namespace shell

#pragma once

#include "documents/petrovich_rules.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace documents {

// What one part of a name tells of the sex: whole names (an entry "-ага" is an ending
// among them) and then endings, each a list for men, for women and for names either may
// bear.
struct PartGenderRules {
    // Indexed male, female, either.
    std::array<QStringList, 3> names;
    std::array<QStringList, 3> endings;
};

struct GenderRules {
    PartGenderRules family;
    PartGenderRules first;
    PartGenderRules patronymic;
};

// Reads gender rules in the petrovich project's form (an object with `lastname`,
// `firstname` and `middlename`, each with `exceptions` and `suffixes` objects holding the
// lists `male`, `female` and `androgynous`). Malformed data gives no rules and the reason
// in `error`.
std::optional<GenderRules> parseGenderRules(const QByteArray& json, QString* error = nullptr);

// The rules compiled into the program, read once. Should they be unreadable the reason is
// logged and no name tells anything.
const GenderRules& embeddedGenderRules();

// The sex a name tells, for a row whose sex is not given: the patronymic first ("-ич",
// "-на", and the Turkic "оглы", "кызы" and their other spellings, as a last word or
// hyphenated), then a first name the rules list whole, then the family name's ending,
// then the first name's ending. A part that fits the rules of both sexes tells nothing;
// Unknown when no part tells.
Gender genderOfName(const QString& family, const QString& name, const QString& patronymic,
                    const GenderRules& rules = embeddedGenderRules());

}  // namespace documents

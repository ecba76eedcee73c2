#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace documents {

// The grammatical gender a name is declined for. A name whose gender is not known is
// declined only by the rules that hold for both.
enum class Gender { Male, Female, Unknown };

// One declension rule: the endings (or, for an exception, the whole lower-case words) it
// applies to, and how each of the five oblique cases is formed from the nominative. A
// form is a string of steps: '-' drops the word's last letter, '.' keeps the word as it
// stands, any other letter is appended.
struct DeclensionRule {
    // Male, Female, or Unknown for a rule that holds for either gender.
    Gender gender = Gender::Unknown;
    QStringList tests;
    // Genitive, dative, accusative, instrumental, prepositional.
    std::array<QString, 5> forms;
    // The rule applies only to the first word of a compound name ("Бонч" of
    // "Бонч-Бруевич").
    bool firstWordOnly = false;
};

// The rules of one part of a full name: the exceptions are tried first, whole word
// against whole word, then the endings, each list in its order; the first rule that fits
// the gender and the word wins.
struct NamePartRules {
    std::vector<DeclensionRule> exceptions;
    std::vector<DeclensionRule> suffixes;
};

struct PetrovichRules {
    NamePartRules family;
    NamePartRules first;
    NamePartRules patronymic;
};

// Reads rule data in the petrovich format (an object with `lastname`, `firstname` and
// `middlename`, each with `exceptions` and `suffixes` lists of {gender, test, mods,
// tags}). Malformed data gives no rules and the reason in `error`.
std::optional<PetrovichRules> parsePetrovichRules(const QByteArray& json, QString* error = nullptr);

// The rules compiled into the program, read once, with our corrections tried first
// (patronymics stressed on the ending). Should they be unreadable the reason is
// logged and no rule applies: every name then stays as typed.
const PetrovichRules& embeddedPetrovichRules();

}  // namespace documents

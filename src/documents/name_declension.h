#pragma once

#include "documents/name_gender.h"
#include "documents/petrovich_rules.h"

#include <QString>

#include <array>

namespace documents {

// The oblique cases in the order of the employee row's columns `rpad`, `dpad`, `vpadeg`,
// `tpadeg`, `predfio`.
enum class NameCase { Genitive, Dative, Accusative, Instrumental, Prepositional };

enum class NamePart { Family, First, Patronymic };

// A full name "Фамилия Имя Отчество" in the five oblique cases.
struct NameCases {
    QString genitive;
    QString dative;
    QString accusative;
    QString instrumental;
    QString prepositional;

    // The forms in the order of NameCase.
    std::array<QString, 5> list() const { return {genitive, dative, accusative, instrumental, prepositional}; }
};

// The gender by the row's sex text: 'муж' male, 'жен' female; any other text (an empty
// sex) takes the one the name tells (genderOfName), else Unknown.
Gender genderFromSex(const QString& sex, const QString& family, const QString& name, const QString& patronymic);

// One part of a name in a case. Each word of a compound part (joined by hyphens or
// blanks) is declined on its own; a word no rule knows stays as typed, and so does the
// part for a gender no rule fits. Endings follow the word's letters: a word typed in
// capitals gets a capital ending.
QString declineNamePart(const QString& text, NamePart part, Gender gender, NameCase nameCase,
                        const PetrovichRules& rules = embeddedPetrovichRules());

// The full name in the five cases: the trimmed parts declined and joined by single
// blanks; an empty part is left out (a name without a patronymic is "Фамилия Имя").
NameCases declineFullName(const QString& family, const QString& name, const QString& patronymic, Gender gender,
                          const PetrovichRules& rules = embeddedPetrovichRules());

}  // namespace documents

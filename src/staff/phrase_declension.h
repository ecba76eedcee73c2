#pragma once

#include <QString>

namespace staff {

// The five oblique case forms of a department or position name, in the order of the
// directory columns `rodit`, `dat`, `vinit`, `tvorit`, `predl`.
struct CaseForms {
    QString genitive;
    QString dative;
    QString accusative;
    QString instrumental;
    QString prepositional;
};

// Departments are things and positions are people: the accusative of a masculine head
// noun is the nominative for a department ("Отдел кадров") and the genitive for a person
// ("Главного бухгалтера").
enum class Animacy { Inanimate, Animate };

// A best guess at the case forms of a department or position phrase, for the user to
// correct. The leading adjectives and the head noun are declined and the rest of the
// phrase is kept as typed, since it is already in an oblique case or behind a preposition:
// "Отдел кадров" → "Отдела кадров", "Главный бухгалтер" → "Главного бухгалтера",
// "Менеджер по продажам" → "Менеджера по продажам". Both parts of a hyphenated noun are
// declined ("Инженер-программист" → "Инженера-программиста"), only the last part of a
// hyphenated adjective ("Планово-экономический"). The rules know no stress and no
// irregular nouns; an empty phrase gives empty forms.
CaseForms guessCaseForms(const QString& phrase, Animacy animacy);

}  // namespace staff

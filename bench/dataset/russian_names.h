#pragma once

#include "random.h"

#include <QString>

namespace bench {

enum class Sex { Male, Female };

// The employee row's `pol`: 'муж' or 'жен'.
QString polText(Sex sex);

struct FullName {
    QString family;
    QString name;
    QString patronymic;
};

// A man's first name with the patronymics formed from it, so that a child's patronymic
// follows from its father's name.
struct MaleName {
    const char* name;
    const char* sonPatronymic;
    const char* daughterPatronymic;
};

const MaleName& randomMaleName(Random& random);
QString randomFemaleName(Random& random);
QString patronymicFrom(const MaleName& father, Sex sex);

// A surname in its man's form (Иванов, Островский, Шевченко).
QString randomSurname(Random& random);
// The surname as a person of `sex` carries it: Иванов → Иванова, Ильин → Ильина,
// Островский → Островская, Толстой → Толстая; Шевченко and Черных do not change.
QString surnameForm(const QString& maleSurname, Sex sex);

// A whole name of the given sex: the surname in its form, a first name, and a patronymic
// from a random father's name.
FullName randomFullName(Random& random, Sex sex);

}  // namespace bench

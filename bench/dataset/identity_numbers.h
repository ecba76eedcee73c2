#pragma once

#include "random.h"

#include <QString>

namespace bench {

// Document numbers in their real forms, check digits included, so that a check the program
// may make on them accepts the generated ones.

// A person's taxpayer number (ИНН): 12 digits, the region's two first, two check digits last.
QString personalInn(Random& random, const QString& region);
// An insurance number (СНИЛС) "###-###-### ##" with its check number.
QString snils(Random& random);

}  // namespace bench

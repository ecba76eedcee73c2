#pragma once

#include <QString>
#include <QStringView>

namespace documents {

// The Russian form of a noun after a count: the first form when the count ends in 1 but
// not in 11 (1, 21, 101), the second when it ends in 2, 3 or 4 but not in 12, 13 or 14
// (2, 22, 104), the third otherwise (0, 5, 11, 12, 111, 115). A negative count takes the
// form of its magnitude. The word returned is one of the three views given.
QStringView countWord(qint64 n, QStringView one, QStringView few, QStringView many);

// The count and its word: countText(21, u"год", u"года", u"лет") is "21 год".
QString countText(qint64 n, QStringView one, QStringView few, QStringView many);

}  // namespace documents

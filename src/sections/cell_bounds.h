#pragma once

#include "data/tables/schema.h"
#include "sections/section_spec.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace sections {

// The earliest and latest date a section cell takes: a year typed with a digit too many or
// too few is refused rather than stored as another year.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2100;

// Why `value`, typed into the cell `cell` of a section whose server column is `column`,
// cannot be stored, or nothing when it can: a date outside kFirstYear..kLastYear, a
// negative number, or one above what its column holds (a whole number, above what the
// program counts in 32 bits: a number of days or a row's place), a text longer than its
// column or holding a character no database stores. Checked before anything is written, for
// every section, and told with the cell's caption.
std::optional<QString> outOfBounds(const data::ColumnDef& column, const SectionColumn& cell, const QVariant& value);

// The same for a whole number of days that has to lie in 0..`most` (the days of a
// vacation): the message names the cell and the bounds.
std::optional<QString> daysOutOfBounds(const QString& caption, const QVariant& value, qint64 most);

}  // namespace sections

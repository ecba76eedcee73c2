#pragma once

#include "data/core/status.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <optional>

namespace data {

// Value forms on the server: dates as 'dd.mm.yyyy' text, date-times as
// 'dd.mm.yyyy hh:mm:ss', logicals as 0/1, numbers written as text with a point and two
// decimals. An empty date is '' when written; '', NULL and the blank mask "  .  .    "
// all read back as an empty date.
QString dateText(const QDate& date);
QDate parseDateText(QStringView text);
QString dateTimeText(const QDateTime& moment);
QDateTime parseDateTimeText(const QString& text);
QString numberText(double value, int decimals = 2);

// A number as the program shows it on screen (grids, the card's boxes, dialogs), the same
// whatever the workstation's regional settings: a decimal comma and the digits in groups
// of three (no-break blanks), "12 345,50". The form of an open editor has no groups,
// "12345,50". Both read back through parseUserNumber as the number shown.
QString shownNumber(double value, int decimals = 2);
QString editedNumber(double value, int decimals = 2);

// A number as a person types it: either decimal separator, blanks as group separators.
std::optional<double> parseUserNumber(QString typed, const QLocale& locale = QLocale());

FieldKind fieldKind(ColumnKind kind);

// Why `fieldValue` cannot be stored in `column`, in words for the user with the column's
// limits; empty when it can. The same on every database: SQLite keeps what the others
// refuse, a server cuts a text at a NUL character without a word, and half of a surrogate
// pair or a byte order mark at a text's start is stored differently by each. `caption`, when given, names the field as the user
// sees it ("Слишком длинный текст в поле «Основание»: …").
QString valueRefusal(const ColumnDef& column, const QVariant& fieldValue, QStringView caption = {});
// The same as the refusal of `purpose`, naming the column; success when the value fits.
Status checkValue(const ColumnDef& column, const QVariant& fieldValue, const QString& purpose);

// Converts a working-table value to what the column stores, and back.
QVariant toServer(const ColumnDef& column, const QVariant& fieldValue);
QVariant fromServer(const ColumnDef& column, const QVariant& serverValue);

}  // namespace data

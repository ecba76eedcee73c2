#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace reg {

// The day an Excel serial number stands for, in the workbook's date system (serial 1 is
// 1 January 1900, or with the 1904 system serial 0 is 1 January 1904). A fraction is the
// time of day and is dropped. Nothing for a serial that is no day: below 1, the 29 February
// 1900 that Excel counts but that never was, or past the year 9999.
std::optional<QDate> excelSerialDay(double serial, bool system1904);

// The text of a date cell as the import stores it. An empty cell is an empty date; a day
// written 'dd.mm.yyyy' (also 'd.m.yyyy') or 'yyyy-mm-dd' (a time after it is dropped) is that
// day. Nothing for any other text, 31.02.2020 among them: an impossible date.
std::optional<QDate> readDateCell(const QString& text);

// The number of a number cell: 0 when empty, a comma or a point as the decimal separator,
// blanks between digit groups allowed. Nothing for a text that is no number.
std::optional<double> readNumberCell(const QString& text);

// The sex and trade-union cells, read without regard to letter case.
QString readSexCell(const QString& text);
QString readUnionCell(const QString& text);

}  // namespace reg

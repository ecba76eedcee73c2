#pragma once

#include "data/connection/connection.h"
#include "data/core/status.h"

#include <QString>

#include <optional>

namespace data {
class Database;
class WorkTable;
}  // namespace data

namespace shell {
struct Context;
}

namespace orders {

// The number series an organisation row of `chbas` keeps. Each stores the number the next
// order (or contract) will carry.
enum class Series {
    General,       // nompri, prefpri1, prefpri2
    BusinessTrip,  // nompri1, prefpri3, prefpri4
    Contract,      // nomdog, prefdog1, prefdog2
};

struct SeriesColumns {
    QString number;
    QString prefix;
    QString suffix;
};
SeriesColumns seriesColumns(Series series);

// Business-trip orders have a series of their own only when `bezkom` is off.
Series tripOrderSeries(bool bezkom);

// An order number as printed: the trimmed prefix, the number in digits and the trimmed
// suffix, with nothing between them (К-, 15, /у give К-15/у).
QString orderNumberText(const QString& prefix, qint64 number, const QString& suffix);

struct SeriesNumber {
    qint64 value = 1;
    QString prefix;
    QString suffix;
    // False when the organisation has no row: the number is then 1 with the prefix and
    // suffix of the previous numbering, and no series moves.
    bool fromSeries = false;
    QString text() const { return orderNumberText(prefix, value, suffix); }
};

// The number the series would issue next, read from the working table `chbas` without
// writing anything: what a form shows before the user confirms.
SeriesNumber peekNumber(const data::WorkTable& chbas, qint64 organisation, Series series,
                        const QString& lastPrefix = {}, const QString& lastSuffix = {});

// The number the series would issue next as the server holds it now, read without writing
// anything (another workstation may have taken numbers since this one loaded `chbas`); the
// working table `chbas`, where open, is brought in step. A failed read is reported and the
// working table's number is given in its place.
SeriesNumber readNextNumber(shell::Context& ctx, Series series);

// What an order's dialog offers as its number with automatic numbering: the next number of
// the current organisation's series, read from the server as the dialog opens. A
// registration given this number back untouched takes it from the series
// (`OrderRequest::offeredNumber`). Nothing without automatic numbering: the number is then
// the one the user types, and the series is not the user's to move.
std::optional<QString> offeredNumber(shell::Context& ctx, Series series);

// After a registration from the series: when the number issued is not the one the dialog
// showed (another workstation took that one meanwhile), tells the user the number the
// document now carries. `what` is "Приказ" or "Договор".
void tellIssuedNumber(shell::Context& ctx, const std::optional<QString>& offered,
                      const std::optional<SeriesNumber>& taken, const QString& what);

// Takes the next number of the series on the server: one UPDATE that adds 1 and a read of
// the value back, inside the caller's transaction on `connection`, so two workstations can
// never take one number (the row stays locked until the caller commits or rolls back).
data::Result<SeriesNumber> takeNumber(data::Connection& connection, qint64 organisation, Series series,
                                      const QString& lastPrefix = {}, const QString& lastSuffix = {});
// The same in a transaction of its own.
data::Result<SeriesNumber> takeNumber(data::Database& db, qint64 organisation, Series series,
                                      const QString& lastPrefix = {}, const QString& lastSuffix = {});

// After the server took a number: the working table `chbas` (when open) shows the series
// as the server now holds it.
void showTakenNumber(data::WorkTable& chbas, qint64 organisation, Series series, const SeriesNumber& taken);

// Issues the next personnel number of the current organisation: `tabno` holds the last
// number issued, so the new one is `tabno` + 1, stored back in the same transaction. The
// working table `chbas`, when open, is brought in step. Whether the organisation numbers
// its employees automatically (`tabn`) is the caller's question. Fails when the current
// organisation has no row.
data::Result<qint64> drawPersonnelNumber(shell::Context& ctx);

}  // namespace orders

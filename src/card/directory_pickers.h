#pragma once

#include <QString>
#include <QStringView>

namespace card {

class CardSession;

// Opens the directory `picker` (`spstpod`, `spdoll`, `spmro`, `spgr` …) for the card's
// employee; a choice is put into `field` of `table` and written. Returns whether the
// user chose something. The departments and positions directories also fill and write
// their further columns themselves.
bool runDirectoryPicker(CardSession& session, QStringView picker, const QString& table, const QString& field);

}  // namespace card

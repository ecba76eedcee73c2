#pragma once

#include <QString>

namespace data {

class Database;
class ErrorHandler;

// Who writes journal entries and whether the detailed journal is on (`usid`, `podrosos`).
struct JournalContext {
    QString usid;
    bool detailed = false;
};

// Writes one `syslog` row on a connection of its own. Apart from "вход", nothing is
// written while the detailed journal is off. A failure never stops the action it reports:
// it goes to the error log only. Returns whether a row was written.
bool journal(Database& db, const JournalContext& context, const QString& phrase, ErrorHandler* errors = nullptr);

}  // namespace data

#pragma once

#include "data/core/status.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace data {
class Database;
class Workspace;
}  // namespace data

namespace mail {

// One row of the archive of sent e-mail (`mailarh`).
struct ArchivedMessage {
    QString nfil;      // the organisation the message was sent from
    qint64 nn = 0;     // the employee of a message to one employee; 0 for a mailing
    QDateTime when;
    QString user;      // who sent it
    QString from;
    QString to;        // the recipients as the archive lists them
    QString subject;
    QString text;
    bool sent = false;
    QString result;    // "отправлено", or why not
};

// Writes the row under a key from its counter.
data::Status archiveMessage(data::Database& db, const ArchivedMessage& message);

// The organisation's archive, or one employee's part of it, into the working table
// `mailarh` of `workspace`, newest first.
data::Status loadMailArchive(data::Database& db, data::Workspace& workspace, const QString& nfil,
                             std::optional<qint64> employee);

}  // namespace mail

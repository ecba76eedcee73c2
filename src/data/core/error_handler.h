#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace data {

class Status;

// The general error handler `err`: writes what failed to the error log of the program
// folder (owner-only) and tells the user. A password attribute of a connection string is
// blotted out of everything it writes or shows (see maskPasswords); so are the service
// keys handed to it, wherever their text stands. A password is never handed to it: its text
// may be a common word ("postgres") of a driver's message, and blotting that out would show it.
class ErrorHandler {
public:
    using Notify = std::function<void(const QString& message)>;

    ErrorHandler(QString logFile, Notify notify);

    void report(const QString& step, const QString& detail);
    // A failed operation: its purpose and the server's reason go to the log, and the user
    // is shown `shown`, or the status's own message without it. Nothing for a success.
    void report(const Status& status);
    void report(const Status& status, const QString& shown);
    // Written to the log only: for failures the user must not be bothered with (a journal
    // entry that could not be written).
    void logOnly(const QString& step, const QString& detail);

    // A service key: a long random token that no ordinary text holds.
    void addSecret(const QString& secret);
    const QString& logFile() const { return logFile_; }
    void setNotify(Notify notify) { notify_ = std::move(notify); }

private:
    QString redact(QString text) const;
    void append(const QString& step, const QString& detail);

    QString logFile_;
    Notify notify_;
    QStringList secrets_;
};

// A guarded step: runs `step`; whatever it throws goes to the handler, and the caller
// goes on with its next step. Returns false when the step failed.
bool guarded(ErrorHandler& handler, const QString& stepName, const std::function<void()>& step);

}  // namespace data

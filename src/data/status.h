#pragma once

#include <QString>

#include <utility>

namespace data {

// The outcome of a database operation (or of a local step, see localFailure). A failure
// carries what the operation was for and the server's own reason, so the caller can tell
// the user and write the error log.
class [[nodiscard]] Status {
public:
    Status() = default;
    static Status failure(QString purpose, QString serverText)
    {
        Status s;
        s.ok_ = false;
        s.purpose_ = std::move(purpose);
        s.serverText_ = std::move(serverText);
        return s;
    }
    // A failure outside the database (a document that could not be made or written):
    // the user is shown `message` as it is; `purpose` names the step for the error log.
    static Status localFailure(QString purpose, QString message)
    {
        Status s = failure(std::move(purpose), std::move(message));
        s.local_ = true;
        return s;
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const QString& purpose() const { return purpose_; }
    // The server's reason; for a local failure, the message as the user is told it.
    const QString& serverText() const { return serverText_; }
    // What the user is shown: the action that failed and the server's reason.
    QString message() const;

private:
    bool ok_ = true;
    bool local_ = false;
    QString purpose_;
    QString serverText_;
};

// A value or the reason there is none. A failed Status converts to a Result of any kind,
// so a routine hands a failure on with `return status;`.
template <class T>
struct [[nodiscard]] Result {
    T value{};
    Status status;

    Result() = default;
    Result(T v, Status s = {}) : value(std::move(v)), status(std::move(s)) {}  // NOLINT(google-explicit-constructor)
    Result(Status failed) : status(std::move(failed)) {}                      // NOLINT(google-explicit-constructor)
    bool ok() const { return status.ok(); }
    explicit operator bool() const { return status.ok(); }
};

}  // namespace data

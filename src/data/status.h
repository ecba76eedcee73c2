#pragma once

#include <QString>

#include <utility>

namespace data {

// The outcome of a database operation. A failure carries what the operation was for and
// the server's own reason, so the caller can tell the user and write the error log.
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

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const QString& purpose() const { return purpose_; }
    const QString& serverText() const { return serverText_; }
    // What the user is shown: the action that failed and the server's reason.
    QString message() const;

private:
    bool ok_ = true;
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

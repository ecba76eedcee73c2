#pragma once

#include <QString>

namespace data {

// The outcome of a database operation. A failure carries what the operation was for and
// the reason: the server's own text, the program's refusal of a value before the server
// was asked, or a write by key that found its row gone.
class [[nodiscard]] Status {
public:
    Status() = default;
    static Status failure(QString purpose, QString serverText) { return make(Cause::Server, std::move(purpose), std::move(serverText)); }
    // A value the program will not send (out of its column's limits): `reason` says why, in
    // words for the user, with the limits.
    static Status refusal(QString purpose, QString reason) { return make(Cause::Refused, std::move(purpose), std::move(reason)); }
    // An UPDATE or DELETE by key that reached no row: another workstation deleted it.
    static Status rowGone(QString purpose);

    bool ok() const { return cause_ == Cause::None; }
    explicit operator bool() const { return ok(); }
    bool refused() const { return cause_ == Cause::Refused; }
    bool rowGone() const { return cause_ == Cause::RowGone; }
    const QString& purpose() const { return purpose_; }
    // The reason of the failure: the server's text, the refusal, or that the row is gone.
    const QString& serverText() const { return serverText_; }
    // What the user is shown: the action that failed and its reason.
    QString message() const;

private:
    enum class Cause { None, Server, Refused, RowGone };
    static Status make(Cause cause, QString purpose, QString reason)
    {
        Status s;
        s.cause_ = cause;
        s.purpose_ = std::move(purpose);
        s.serverText_ = std::move(reason);
        return s;
    }

    Cause cause_ = Cause::None;
    QString purpose_;
    QString serverText_;
};

// A value or the reason there is none.
template <class T>
struct [[nodiscard]] Result {
    T value{};
    Status status;
    bool ok() const { return status.ok(); }
    explicit operator bool() const { return status.ok(); }
};

}  // namespace data

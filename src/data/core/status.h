#pragma once

#include <QString>

#include <utility>

class QSqlDatabase;
class QSqlQuery;

namespace data {

// The outcome of a database operation (or of a local step, see localFailure). A failure
// carries what the operation was for and the reason: the server's own text, the program's
// refusal of a value before the server was asked, a write by key that found its row gone,
// or the message of a local step.
class [[nodiscard]] Status {
public:
    Status() = default;
    // A failure whose cause the user can act on (a full disk, a database another workstation
    // holds busy, a text the database's encoding cannot hold, a damaged file, a database missing
    // on the server, a wrong login) gets a sentence in Russian before the server's words. The
    // cause is read from the server's own words, whatever language the driver adds to them.
    static Status failure(QString purpose, QString serverText);
    // The same for a statement or a connection that failed: the driver's result code names
    // the cause where it has one (the embedded database's), else the server's words do.
    static Status failure(QString purpose, const QSqlQuery& failed);
    static Status failure(QString purpose, const QSqlDatabase& failed);
    // A value the program will not send (out of its column's limits): `reason` says why, in
    // words for the user, with the limits; `field` is the column's internal name, for the
    // error log and for a caller that can name the column as the user knows it.
    static Status refusal(QString purpose, QString reason, QString field = {})
    {
        Status s = make(Cause::Refused, std::move(purpose), std::move(reason));
        s.field_ = std::move(field);
        return s;
    }
    // An UPDATE or DELETE by key that reached no row: another workstation deleted it.
    static Status rowGone(QString purpose);
    // A failure outside the database (a document that could not be made or written):
    // the user is shown `message` as it is; `purpose` names the step for the error log.
    static Status localFailure(QString purpose, QString message) { return make(Cause::Local, std::move(purpose), std::move(message)); }
    // A success the user must still be told something about, in words for the user (an
    // archive written that «Загрузка из архива» will refuse: why it will).
    static Status successWithNotice(QString notice)
    {
        Status s;
        s.notice_ = std::move(notice);
        return s;
    }

    bool ok() const { return cause_ == Cause::None; }
    // What a success still has to tell the user, or an empty text.
    const QString& notice() const { return notice_; }
    explicit operator bool() const { return ok(); }
    bool refused() const { return cause_ == Cause::Refused; }
    bool rowGone() const { return cause_ == Cause::RowGone; }
    // What the operation was for. A table's internal name at its end, in parentheses
    // ("сохранение изменений (vade)"), is for the error log: the user is not shown it.
    const QString& purpose() const { return purpose_; }
    QString shownPurpose() const;
    // The purpose made more exact by where it failed ("строка 12 файла"), every other part
    // of the failure kept: its cause, the Russian sentence, the refused column.
    Status& at(const QString& place);
    // The step of a longer routine (start-up, a dismissal, the schema update) in which the
    // failure happened, for the error log; the user is shown the same message either way.
    // An outer routine's step goes before an inner one's: "запуск программы: подключение к
    // базе данных: обновление структуры базы: создание таблиц".
    Status& inStep(const QString& step);
    const QString& step() const { return step_; }
    // A full disk, or a write the disk failed, that is not the database's (the folder a
    // backup was written to): the sentence before the server's words names that folder's disk.
    Status& fullDiskAt(const QString& folder);
    // Another workstation held the database busy: the same step tried again may succeed.
    bool busy() const { return known_ == Known::Busy || known_ == Known::RowBusy; }
    // The reason of the failure: the server's text, the refusal, that the row is gone, or
    // for a local failure the message as the user is told it.
    const QString& serverText() const { return serverText_; }
    // The internal name of the column whose value was refused, or an empty text.
    const QString& refusedField() const { return field_; }
    // The reason as the error log keeps it: the refused column's internal name after it.
    QString loggedText() const;
    // What the user is shown: the action that failed, then its cause in Russian where it
    // is known, then «Ответ сервера:» with the server's own words.
    QString message() const;
    // The part of message() after the action: the Russian cause where it is known, then
    // «Ответ сервера:» with the server's words (for a failure that names no action).
    QString causeAndServerWords() const;
    // The cause in Russian alone, without the server's words, where it is known; else empty.
    QString cause() const;
    // What became of the action, told in place of the advice to repeat it, for an action
    // that cannot be repeated (a form that closes all the same): «Введённое значение не
    // сохранено; карточка закрыта.» The cause and the server's words stay.
    Status& withOutcome(QString outcome);

    // The causes told in Russian before the server's words.
    enum class Known {
        None,
        DiskFull,
        DiskError,
        Busy,
        RowBusy,
        BadEncoding,
        Damaged,
        NoDatabase,
        BadLogin,
        UnknownHost,
        ServerDown,
        DatabaseClosed,
        NoFreeConnection
    };
    Known known() const { return known_; }

private:
    enum class Cause { None, Server, Refused, RowGone, Local };
    static Status server(QString purpose, QString serverText, Known known);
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
    QString step_;
    Known known_ = Known::None;
    QString ownWords_;  // the server's words without the sentence before them
    QString outcome_;   // told in place of the advice to repeat the action
    QString field_;     // of a refusal
    QString notice_;    // of a success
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
    Result& inStep(const QString& step)
    {
        status.inStep(step);
        return *this;
    }
};

}  // namespace data

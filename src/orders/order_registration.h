#pragma once

#include "data/connection/connection.h"
#include "data/core/status.h"
#include "orders/number_series.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace data {
struct TableDef;
class WorkTable;
}  // namespace data

namespace shell {
struct Context;
}

namespace orders {

// The orders journals: `prikj` (key counter `priklnn`) for every order, `prikjko`
// (`priklnnko`) for business-trip orders when they have a series of their own, and the
// labour-contract journal `trudog` (`trulnn`).
enum class Journal { Orders, TripOrders, Contracts };
Journal tripOrderJournal(bool bezkom);
// The journal's server table and working table: `prikj`, `prikjko` or `trudog`.
QString journalTable(Journal journal);

// The journal's `nakogo` holds at most this many characters of the person.
constexpr int personWidth = 240;

// A text cut to `width` characters for a journal column: at the last blank that lets it
// fit, so no word is broken (a single word longer than the column is cut at the width).
QString journalText(const QString& text, int width);

// A labour-book event an order writes into `trud`.
enum class LabourEvent { Hire, Transfer, Dismissal };

struct LabourBookEntry {
    LabourEvent event = LabourEvent::Hire;
    qint64 employee = 0;  // vade.nfam
    QDate eventDate;      // dattr
    QString text;         // sveper
    QString position;     // dol
    QString department;   // otdel
    QString article;      // statuvol (dismissal)
    QString clause;       // punkt (dismissal)
    bool secondJob = false;  // sovmest (hire)
};

// "Зачисление в отдел … на должность …" of the hire entry, naming only the department or
// the position the card holds; "Зачисление на работу" when it holds neither.
QString hireEntryText(const QString& department, const QString& position);
// "Перевод в отдел … на должность …" of the transfer entry, likewise; "Перевод на другую
// работу" when neither is known.
QString transferEntryText(const QString& department, const QString& position);
// The hire entry marks a second job when the type of workplace says so.
bool isSecondJob(const QString& typeOfWorkplace);

// The row that carries the order's number and date (`npruvol`/`dapruv` of the employee,
// `ndoc`/`datpoo` of an award …). Its server row is found by the table's key.
struct OrderSource {
    const data::TableDef* table = nullptr;
    data::WorkTable* rows = nullptr;
    int recno = 0;
    QString numberField;
    QString dateField;
};

struct RegisteredOrder {
    QString number;
    QDate date;
    qint64 journalKey = 0;
    qint64 labourBookKey = 0;  // 0 when no entry was written
    int labourBookOrdinal = 0;
    std::optional<SeriesNumber> taken;  // the series number used, with automatic numbering
};

struct OrderRequest {
    QString title;   // namprik
    QString person;  // whom the order concerns; the journal keeps its first 240 characters
    QString number;  // as the user left it
    QDate date;      // as the user left it; empty becomes today with automatic numbering
    Series series = Series::General;
    Journal journal = Journal::Orders;
    bool automaticNumber = false;  // avtoprik
    // With automatic numbering, the series number a form showed before the user confirmed
    // (`offeredNumber`). A number the user typed over it stands as typed and the series does
    // not move, its number having not been used; an untouched one is replaced by the number
    // actually taken, which differs only when another workstation took the shown one
    // meanwhile. Without it, automatic numbering always replaces the typed number. Without
    // automatic numbering it is not read: the number is the one typed, the series stays.
    std::optional<QString> offeredNumber;
    OrderSource source;
    // Labour contracts only: the position and the contract's term (none for an open-ended one).
    QString contractPosition;
    QDate contractTerm;
    std::optional<LabourBookEntry> labourBook;
    // Writes of the calling form that belong to the same change (the dismissal marks the
    // employee, notes the contract …). They run in the order's transaction after its own
    // rows; a failure undoes the whole registration.
    std::function<data::Status(data::Connection&, const RegisteredOrder&)> alsoWrite;
};

// Registers one order: takes its number from the organisation's series (with automatic
// numbering, unless the user typed another; an empty date then becomes today), writes the
// number and date into the source row, adds the journal row and, when asked, the
// labour-book entry — all in one transaction, after the keys were drawn. Only once the
// server took everything do the working tables change (the source row, `prikj`/`prikjko`,
// `trud` and `chbas` where open) and `prepre1`/`prepre2` take the prefix and suffix used.
// A document left without a number or a date is refused: a journal row without them
// cannot be told from the next. On failure nothing is written and nothing local changes.
data::Result<RegisteredOrder> registerOrder(shell::Context& ctx, const OrderRequest& request);

// The journal and labour-book writes alone, for a caller that composes its own transaction
// on `connection`.
data::Status insertJournalRow(data::Connection& connection, Journal journal, qint64 key, const QString& number,
                              const QDate& date, const QString& title, const QString& person,
                              qint64 organisation, const QString& organisationName);
// The `trudog` row of a labour contract; its note names the term when there is one.
data::Status insertContractRow(data::Connection& connection, qint64 key, const QString& number, const QDate& date,
                               const QString& person, qint64 organisation, const QString& organisationName,
                               const QString& position, const QDate& term);
QString contractTermNote(const QDate& term);
// Returns the entry's ordinal `nn1`: one more than the employee's last, 1 for the first.
data::Result<int> insertLabourBookRow(data::Connection& connection, qint64 key, const LabourBookEntry& entry,
                                      const QString& orderNumber, const QDate& orderDate);

}  // namespace orders

#pragma once

#include "data/core/status.h"
#include "orders/order_registration.h"

#include <QDate>
#include <QString>

#include <optional>

namespace data {
class Database;
class WorkTable;
}
namespace shell {
struct Context;
}

namespace reg {

// What the dismissal form holds when "Уволить" is pressed.
struct DismissalInput {
    QDate dismissalDate;  // duvol
    QString ground;       // osuvol
    QString article;      // sotrdop.statuvol
    QString clause;       // sotrdop.punkt
    QString orderNumber;  // npruvol
    QDate orderDate;      // dapruv
    bool createVacancy = true;
    bool addLabourBookEntry = true;
    // The number the form offered at opening (automatic numbering only).
    std::optional<QString> offeredNumber;
};

// The article and clause of the dismissal kept in the employee's companion row (`sotrdop`,
// `statuvol` and `punkt`) as the server holds them, trimmed; both empty when the employee
// has no such row.
struct StoredArticle {
    QString article;
    QString clause;
};
data::Result<StoredArticle> storedArticle(data::Database& db, qint64 employee);

// The dismissal date, the ground and the order number are required (blank counts as
// empty); the order date, article and clause are not.
bool isComplete(const DismissalInput& input);

// The contract note after the dismissal: the trimmed note followed by ", уволен dd.mm.yyyy";
// a note that already ends so is returned unchanged, so the suffix is never doubled.
QString contractNoteAfterDismissal(const QString& note, const QDate& dismissalDate);

// Dismisses employee row `recno` of `vade`: one transaction writes the employee's dismissal
// data and `kluvol`, the companion row's article and clause (making the row when missing),
// the order through orders::registerOrder, the note of the matching labour contract, and,
// as asked, the vacancy and the labour-book entry. The working tables change, and the
// journal entries are written, only after the server took all of it.
data::Result<orders::RegisteredOrder> dismissEmployee(shell::Context& ctx, int recno, const DismissalInput& input);

}  // namespace reg

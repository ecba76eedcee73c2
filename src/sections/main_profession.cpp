/*
 * Moves the main-profession mark in two steps, first in the database and then in the rows already
 * loaded, so the grid need not be read again.
 */
#include "sections/main_profession.h"

#include "data/connection/dialect.h"
#include "data/rows/one_transaction.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"

namespace sections {

data::Status markMainProfession(data::Database& db, data::WorkTable& profes, int recno, qint64 employee)
{
    const data::TableDef& table = data::declaredTable(u"profes");
    // The server row is found by its key, as recno means something in the working table only.
    const QVariant key = profes.valueAt(recno, u"nono");
    const QString purpose = QStringLiteral("основная профессия");
    const data::Status moved = data::inOneTransaction(db, purpose, [&](data::Connection& c) -> data::Status {
        // Clears the chosen row too, so it must come before the marking below; in the reverse
        // order nobody would keep the mark. Having no row to clear is no failure.
        if (data::Status s = data::exec(c, purpose,
                                        QStringLiteral("UPDATE ") + data::Dialect::quote(QStringLiteral("profes"))
                                            + QStringLiteral(" SET ") + data::Dialect::quote(QStringLiteral("kl"))
                                            + QStringLiteral(" = 0 WHERE ") + data::Dialect::quote(QStringLiteral("nn"))
                                            + QStringLiteral(" = ?"),
                                        {employee}, data::ZeroRows::Allowed);
            !s.ok())
            return s;
        return data::updateRow(c, table, key, {{QStringLiteral("kl"), true}});
    });
    if (!moved.ok())
        return moved;
    // With the employee's rows at 1, 2 and 4 and recno 2, they become false, true, false; row 3,
    // another employee's, is left alone.
    for (int r = 1; r <= profes.recordCount(); ++r)
        if (!profes.isDeleted(r) && profes.valueAt(r, u"nn").toLongLong() == employee)
            profes.setValueAt(r, u"kl", r == recno);
    return {};
}

}  // namespace sections

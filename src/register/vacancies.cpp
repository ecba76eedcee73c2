/*
 * Adds and deletes vacancies, which are rows of `vade`, in the database and in the work table. The
 * database comes first in both cases, so a failure there is reported and leaves the work table's
 * rows as they were. Both keep the global `nomrec` in step with the record they move to.
 */
#include "register/vacancies.h"

#include "data/core/error_handler.h"
#include "data/rows/counter.h"
#include "data/rows/one_transaction.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "register/creation_template.h"
#include "register/register_view.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

namespace reg {

namespace {

const data::TableDef& vadeTable() { return data::declaredTable(u"vade"); }

}  // namespace

int addVacancy(shell::Context& ctx)
{
    ctx.journal(QStringLiteral("добавление вакансии в базу ") + ctx.g.basaooo1);
    data::WorkTable& vade = ctx.ws.table(u"vade");
    auto nono = data::drawNumber(ctx.db, QStringLiteral("lnsotr"));
    if (!nono.ok()) {
        ctx.errors.report(nono.status);
        return 0;
    }
    ctx.g.uniknomer = nono.value;
    // What a new vacancy's personnel number holds: the number "Новый Сотрудник" issued last
    // while the program runs, when that came from the organisation's numbering.
    const QString tn = ctx.g.databelo ? QString::number(ctx.g.nomertab) : QString();
    data::FieldValues row = creationTemplate(ctx.g, RowKind::Vacancy, nono.value, 0, tn);
    row[QStringLiteral("zap")] = true;
    if (data::Status s = data::insertRow(ctx.db, vadeTable(), row); !s) {
        ctx.errors.report(s);
        return 0;
    }
    // The row is appended without a filter; the vacancy filter then goes on before the move to the
    // new record.
    vade.clearFilter();
    const int recno = vade.append(row);
    vade.setFilter(vacancyFilter(vade, ctx.g.upravl));
    vade.go(recno);
    ctx.g.nomrec = recno;
    return recno;
}

bool deleteVacancy(shell::Context& ctx, int recno)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    const bool yes = ctx.prompter.yesNo(QStringLiteral("Удаление"), QStringLiteral("Удалить эту запись?"), false);
    // A copy, because removeAt changes the table's own view. With records 4, 7, 9, deleting 7
    // moves to 9; deleting 9 finds no following place and moves to 7.
    const std::vector<int> view = vade.view();
    // A record outside the view gets a negative place, and nothing is deleted.
    const int place = recno > 0 ? vade.viewPosition(recno) : -1;
    bool deleted = false;
    if (yes && place >= 0) {
        // The database key has to be read while the record is still in the work table.
        const qint64 nono = vade.valueAt(recno, u"nono").toLongLong();
        if (data::Status s = data::deleteRow(ctx.db, vadeTable(), nono); !s) {
            ctx.errors.report(s);
        } else {
            vade.removeAt(recno);
            deleted = true;
            ctx.journal(QStringLiteral("удаление вакансии в базе ") + ctx.g.basaooo1);
        }
    }
    // The next row of the view as it stood, else the last one.
    int next = 0;
    if (place >= 0 && place + 1 < static_cast<int>(view.size()))
        next = view[static_cast<size_t>(place + 1)];
    else if (!vade.view().empty())
        next = vade.view().back();
    if (next > 0) {
        vade.go(next);
        ctx.g.nomrec = next;
    }
    return deleted;
}

}  // namespace reg

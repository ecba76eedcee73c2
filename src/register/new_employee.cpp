/*
 * Creates an employee either as a new row of `vade` or by turning a vacancy's row into one. Both
 * ways first settle the personnel number, then draw the keys, then write the row and its companion
 * rows in one transaction, and only after that touch the local tables. A failure at any of these
 * steps goes through fail(), which reports it and gives the 0 that callers take as "nothing
 * created". Results also travel through the globals in `ctx.g`, above all `databelo` and
 * `nomertab`, which issuePersonnelNumber() leaves for the code that fills `tn`.
 */
#include "register/new_employee.h"

#include "data/core/error_handler.h"
#include "data/rows/counter.h"
#include "data/rows/loaders.h"
#include "data/rows/one_transaction.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "orders/number_series.h"
#include "register/creation_template.h"
#include "register/register_view.h"
#include "register/vacancy_choice.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/additional_record.h"
#include "ui/prompter.h"

#include <stdexcept>

namespace reg {

namespace {

const data::TableDef& vadeTable() { return data::declaredTable(u"vade"); }

// The organisation's personnel number, when it numbers automatically: `databelo` and
// `nomertab` as the register keeps them. A draw the server refused is a failure.
data::Status issuePersonnelNumber(shell::Context& ctx)
{
    // Cleared before anything can fail, so that no number of an earlier employee is taken for this
    // one.
    ctx.g.nomertab = 0;
    ctx.g.databelo = false;
    if (data::Status s = data::zapros(ctx.db, ctx.ws, u"chbas"); !s)
        return s;
    data::WorkTable& chbas = ctx.ws.table(u"chbas");
    chbas.clearFilter();
    // An organisation with no row in `chbas` is no error: the employee is created without an
    // automatic number.
    if (!chbas.locate([&](const data::WorkTable& t, int recno) {
            return t.valueAt(recno, u"nn").toLongLong() == ctx.g.basaooo;
        }))
        return {};
    ctx.g.databelo = chbas.logical(u"tabn");
    if (!ctx.g.databelo)
        return {};
    auto drawn = orders::drawPersonnelNumber(ctx);
    // Keeps the pair consistent: `databelo` stays true only when `nomertab` holds a drawn number.
    if (!drawn.ok()) {
        ctx.g.databelo = false;
        return drawn.status;
    }
    ctx.g.nomertab = drawn.value;
    return {};
}

data::WorkTable* openVade(shell::Context& ctx)
{
    if (!ctx.ws.isOpen(u"vade"))
        if (data::Status s = data::zapros(ctx.db, ctx.ws, u"vade"); !s) {
            ctx.errors.report(s);
            return nullptr;
        }
    return ctx.ws.find(u"vade");
}

// Does nothing when `sotrdop` is not open, and adds no second record when the employee already has
// one.
void keepSotrdopInStep(shell::Context& ctx, qint64 nfam)
{
    data::WorkTable* sotrdop = ctx.ws.find(u"sotrdop");
    if (!sotrdop)
        return;
    if (!staff::additionalRecordOf(*sotrdop, nfam))
        sotrdop->append({{QStringLiteral("nfam"), nfam}});
}

int fail(shell::Context& ctx, const data::Status& status)
{
    ctx.errors.report(status, QStringLiteral("Сотрудник не создан.\n") + status.message());
    return 0;
}

// Nothing local changes until the transaction has succeeded, so a failed write leaves the rows of
// `vade` as they were.
int createPlain(shell::Context& ctx, data::WorkTable& vade)
{
    if (data::Status s = issuePersonnelNumber(ctx); !s)
        return fail(ctx, s);
    auto nfam = data::drawNumber(ctx.db, QStringLiteral("lastn12"));
    if (!nfam.ok())
        return fail(ctx, nfam.status);
    auto nono = data::drawNumber(ctx.db, QStringLiteral("lnsotr"));
    if (!nono.ok())
        return fail(ctx, nono.status);
    ctx.g.uniknomer = nono.value;
    ctx.g.nikkino = nfam.value;

    // Empty when the organisation does not number automatically.
    const QString tn = ctx.g.databelo ? QString::number(ctx.g.nomertab) : QString();
    const data::FieldValues row = creationTemplate(ctx.g, RowKind::Employee, nono.value, nfam.value, tn);
    const data::Status written =
        data::inOneTransaction(ctx.db, QStringLiteral("создание нового сотрудника"), [&](data::Connection& c) -> data::Status {
            if (data::Status s = data::insertRow(c, vadeTable(), row); !s)
                return s;
            return staff::ensureCompanionRows(c, nfam.value, QDate(), true);
        });
    if (!written)
        return fail(ctx, written);

    // The filter is set anew before the row is added. `zap` is set on the copy alone, so the
    // server keeps the value from the template.
    vade.setFilter(currentFilter(vade, ctx.g.upravl, 1, {}));
    data::FieldValues local = row;
    local[QStringLiteral("zap")] = true;
    const int recno = vade.append(local);
    keepSotrdopInStep(ctx, nfam.value);
    ctx.g.nomrec = recno;
    ctx.journal(QStringLiteral("новый сотрудник в базе - ") + ctx.g.basaooo1.trimmed());
    return recno;
}

// Draws no `lnsotr` number, since the vacancy's own `nono` stays the row's key and tells
// updateRow() which row to change.
int createFromVacancy(shell::Context& ctx, data::WorkTable& vade, int recno)
{
    if (data::Status s = issuePersonnelNumber(ctx); !s)
        return fail(ctx, s);
    auto nfam = data::drawNumber(ctx.db, QStringLiteral("lastn12"));
    if (!nfam.ok())
        return fail(ctx, nfam.status);
    const qint64 nono = vade.valueAt(recno, u"nono").toLongLong();
    ctx.g.uniknomer = nono;
    ctx.g.nikkino = nfam.value;

    // Fields not listed here keep the vacancy's values. `nadrub` is the percentage `nadpro` of
    // `okl` as an amount: 40000 and 15 give 6000.
    data::FieldValues change{
        {QStringLiteral("nfam"), nfam.value},
        {QStringLiteral("user1"), ctx.g.usid},
        {QStringLiteral("levv"), ctx.g.lev},
        {QStringLiteral("nfil"), ctx.g.upravl.trimmed()},
        {QStringLiteral("datt"), QDate::currentDate()},
        {QStringLiteral("pol"), QStringLiteral("муж")},
        {QStringLiteral("prof"), QStringLiteral("да")},
        {QStringLiteral("his"), false},
        {QStringLiteral("nadrub"), vade.valueAt(recno, u"okl").toDouble() * vade.valueAt(recno, u"nadpro").toDouble()
                                       / 100.0},
        {QStringLiteral("dokl"), 1.0},
        {QStringLiteral("zap"), false},
    };
    // Without automatic numbering `tn` is left out of the change, so the row keeps what it has.
    if (ctx.g.databelo)
        change[QStringLiteral("tn")] = QString::number(ctx.g.nomertab);
    const data::Status written = data::inOneTransaction(
        ctx.db, QStringLiteral("прием сотрудника на вакансию"), [&](data::Connection& c) -> data::Status {
            if (data::Status s = data::updateRow(c, vadeTable(), nono, change); !s)
                return s;
            return staff::ensureCompanionRows(c, nfam.value, QDate(), true);
        });
    if (!written)
        return fail(ctx, written);

    vade.setFilter(currentFilter(vade, ctx.g.upravl, 1, {}));
    // The server has received `zap` as false; from here `change` serves the local row, where it is
    // true.
    change[QStringLiteral("zap")] = true;
    for (const auto& [field, value] : change)
        vade.setValueAt(recno, field, value);
    vade.go(recno);
    keepSotrdopInStep(ctx, nfam.value);
    ctx.g.nomrec = recno;
    ctx.journal(QStringLiteral("новый сотрудник на базе вакансии в базе - ") + ctx.g.basaooo1.trimmed());
    return recno;
}

}  // namespace

int runNewEmployee(shell::Context& ctx, int vacancyRecno)
{
    ctx.g.newkxu = 1;
    data::WorkTable* vade = openVade(ctx);
    if (!vade)
        return 0;
    // Zero and negative record numbers both mean a plain new row.
    if (vacancyRecno > 0)
        return createFromVacancy(ctx, *vade, vacancyRecno);
    return createPlain(ctx, *vade);
}

int runNewEmployeeFromVacancy(shell::Context& ctx)
{
    ctx.g.newkxu = 1;
    const std::optional<int> chosen = pickVacancy(ctx);
    // An empty result is a cancelled pick, handled before any number is drawn.
    if (!chosen) {
        ctx.g.sotsoh = shell::RegisterFilter::All;
        return 0;
    }
    return runNewEmployee(ctx, *chosen);
}

}  // namespace reg

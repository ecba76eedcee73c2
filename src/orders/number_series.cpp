#include "orders/number_series.h"

#include "data/connection/dialect.h"
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/rows/one_transaction.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

namespace orders {

namespace {

QString q(const QString& identifier) { return data::Dialect::quote(identifier); }

const data::TableDef& chbasTable() { return *data::findTable(u"chbas"); }

// The organisation's row: the first in key order when several carry its number. Used
// inside the UPDATE itself, so the write comes first in the transaction: a read before it
// would let two SQLite transactions both hold the file and then block each other.
QString organisationRow()
{
    return q(QStringLiteral("nono")) + QStringLiteral(" = (SELECT MIN(") + q(QStringLiteral("nono"))
           + QStringLiteral(") FROM ") + q(QStringLiteral("chbas")) + QStringLiteral(" WHERE ") + q(QStringLiteral("nn"))
           + QStringLiteral(" = ?)");
}

// Adds 1 to `column` of the organisation's row and reads it back with `alsoRead`;
// no row when the organisation has none (the UPDATE then reaches none, which the callers
// handle by the empty reading).
data::Result<std::unique_ptr<data::WorkTable>> increment(data::Connection& c, qint64 organisation,
                                                        const QString& column, const QStringList& alsoRead,
                                                        const QString& purpose)
{
    data::Result<std::unique_ptr<data::WorkTable>> out;
    const QString n = q(column);
    if (data::Status s = data::exec(c, purpose,
                                    QStringLiteral("UPDATE ") + q(QStringLiteral("chbas")) + QStringLiteral(" SET ") + n
                                        + QStringLiteral(" = COALESCE(") + n + QStringLiteral(", 0) + 1 WHERE ")
                                        + organisationRow(),
                                    {organisation}, data::ZeroRows::Allowed);
        !s) {
        out.status = s;
        return out;
    }
    QStringList columns{n, q(QStringLiteral("nono"))};
    for (const QString& other : alsoRead)
        columns << q(other);
    auto row = data::select(c, purpose,
                            QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                                + q(QStringLiteral("chbas")) + QStringLiteral(" WHERE ") + organisationRow(),
                            {organisation}, &chbasTable());
    if (!row.ok()) {
        out.status = row.status;
        return out;
    }
    row.value->first();
    out.value = std::move(row.value);
    return out;
}

}  // namespace

SeriesColumns seriesColumns(Series series)
{
    switch (series) {
    case Series::BusinessTrip:
        return {QStringLiteral("nompri1"), QStringLiteral("prefpri3"), QStringLiteral("prefpri4")};
    case Series::Contract:
        return {QStringLiteral("nomdog"), QStringLiteral("prefdog1"), QStringLiteral("prefdog2")};
    case Series::General:
        break;
    }
    return {QStringLiteral("nompri"), QStringLiteral("prefpri1"), QStringLiteral("prefpri2")};
}

Series tripOrderSeries(bool bezkom) { return bezkom ? Series::General : Series::BusinessTrip; }

QString orderNumberText(const QString& prefix, qint64 number, const QString& suffix)
{
    return prefix.trimmed() + QString::number(number) + suffix.trimmed();
}

SeriesNumber peekNumber(const data::WorkTable& chbas, qint64 organisation, Series series, const QString& lastPrefix,
                        const QString& lastSuffix)
{
    SeriesNumber out;
    out.prefix = lastPrefix.trimmed();
    out.suffix = lastSuffix.trimmed();
    const SeriesColumns cols = seriesColumns(series);
    for (int recno = 1; recno <= chbas.recordCount(); ++recno) {
        if (chbas.isDeleted(recno) || chbas.valueAt(recno, u"nn").toLongLong() != organisation)
            continue;
        out.value = chbas.valueAt(recno, cols.number).toLongLong();
        out.prefix = chbas.valueAt(recno, cols.prefix).toString().trimmed();
        out.suffix = chbas.valueAt(recno, cols.suffix).toString().trimmed();
        out.fromSeries = true;
        break;
    }
    return out;
}

data::Result<SeriesNumber> takeNumber(data::Connection& c, qint64 organisation, Series series,
                                      const QString& lastPrefix, const QString& lastSuffix)
{
    data::Result<SeriesNumber> out;
    out.value.prefix = lastPrefix.trimmed();
    out.value.suffix = lastSuffix.trimmed();
    const QString purpose = QStringLiteral("номер приказа из серии организации");
    const SeriesColumns cols = seriesColumns(series);

    auto row = increment(c, organisation, cols.number, {cols.prefix, cols.suffix}, purpose);
    if (!row.ok()) {
        out.status = row.status;
        return out;
    }
    if (row.value->eof())
        return out;
    out.value.value = row.value->value(cols.number).toLongLong() - 1;
    out.value.prefix = row.value->value(cols.prefix).toString().trimmed();
    out.value.suffix = row.value->value(cols.suffix).toString().trimmed();
    out.value.fromSeries = true;
    return out;
}

data::Result<SeriesNumber> takeNumber(data::Database& db, qint64 organisation, Series series,
                                      const QString& lastPrefix, const QString& lastSuffix)
{
    return data::inOneTransaction(db, QStringLiteral("номер приказа из серии организации"), [&](data::Connection& c) {
        return takeNumber(c, organisation, series, lastPrefix, lastSuffix);
    });
}

void showTakenNumber(data::WorkTable& chbas, qint64 organisation, Series series, const SeriesNumber& taken)
{
    if (!taken.fromSeries)
        return;
    const QString column = seriesColumns(series).number;
    for (int recno = 1; recno <= chbas.recordCount(); ++recno)
        if (!chbas.isDeleted(recno) && chbas.valueAt(recno, u"nn").toLongLong() == organisation) {
            chbas.setValueAt(recno, column, taken.value + 1);
            return;
        }
}

data::Result<qint64> drawPersonnelNumber(shell::Context& ctx)
{
    const QString purpose = QStringLiteral("табельный номер нового сотрудника");
    qint64 key = 0;
    data::Result<qint64> out = data::inOneTransaction(ctx.db, purpose, [&](data::Connection& c) -> data::Result<qint64> {
        auto row = increment(c, ctx.g.basaooo, QStringLiteral("tabno"), {}, purpose);
        if (!row.ok())
            return row.status;
        if (row.value->eof())
            return data::Status::failure(purpose, QStringLiteral("организация не найдена в справочнике организаций"));
        key = row.value->value(u"nono").toLongLong();
        return row.value->value(u"tabno").toLongLong();
    });
    if (!out.ok())
        return out;
    if (data::WorkTable* chbas = ctx.ws.find(u"chbas"))
        for (int recno = 1; recno <= chbas->recordCount(); ++recno)
            if (!chbas->isDeleted(recno) && chbas->valueAt(recno, u"nono").toLongLong() == key)
                chbas->setValueAt(recno, u"tabno", out.value);
    return out;
}

SeriesNumber readNextNumber(shell::Context& ctx, Series series)
{
    const QString purpose = QStringLiteral("чтение номера приказа из серии организации");
    const SeriesColumns cols = seriesColumns(series);
    data::Connection c = ctx.db.connect();
    auto row = data::select(c, purpose,
                            QStringLiteral("SELECT ") + q(QStringLiteral("nono")) + QStringLiteral(", ") + q(cols.number)
                                + QStringLiteral(", ") + q(cols.prefix) + QStringLiteral(", ") + q(cols.suffix)
                                + QStringLiteral(" FROM ") + q(QStringLiteral("chbas")) + QStringLiteral(" WHERE ")
                                + organisationRow(),
                            {ctx.g.basaooo}, &chbasTable());
    c.close();
    data::WorkTable* chbas = ctx.ws.find(u"chbas");
    SeriesNumber out;
    out.prefix = ctx.g.prepre1.trimmed();
    out.suffix = ctx.g.prepre2.trimmed();
    if (!row.ok()) {
        ctx.errors.report(row.status);
        return chbas ? peekNumber(*chbas, ctx.g.basaooo, series, ctx.g.prepre1, ctx.g.prepre2) : out;
    }
    const data::WorkTable& stored = *row.value;
    if (stored.viewCount() == 0)
        return out;
    const int at = stored.view().front();
    out.value = stored.valueAt(at, cols.number).toLongLong();
    out.prefix = stored.valueAt(at, cols.prefix).toString().trimmed();
    out.suffix = stored.valueAt(at, cols.suffix).toString().trimmed();
    out.fromSeries = true;
    if (chbas) {
        const qint64 key = stored.valueAt(at, u"nono").toLongLong();
        for (int recno = 1; recno <= chbas->recordCount(); ++recno)
            if (!chbas->isDeleted(recno) && chbas->valueAt(recno, u"nono").toLongLong() == key)
                for (const QString& column : {cols.number, cols.prefix, cols.suffix})
                    chbas->setValueAt(recno, column, stored.valueAt(at, column));
    }
    return out;
}

std::optional<QString> offeredNumber(shell::Context& ctx, Series series)
{
    if (!ctx.g.avtoprik)
        return std::nullopt;
    return readNextNumber(ctx, series).text();
}

void tellIssuedNumber(shell::Context& ctx, const std::optional<QString>& offered,
                      const std::optional<SeriesNumber>& taken, const QString& what)
{
    if (!offered || !taken || !taken->fromSeries)
        return;
    const QString issued = taken->text();
    if (issued == offered->trimmed())
        return;
    ctx.prompter.inform(QStringLiteral("Номер документа"),
                        what + QStringLiteral(" зарегистрирован под номером ") + issued + QStringLiteral(": номер ")
                            + offered->trimmed()
                            + QStringLiteral(", показанный в окне, за это время взят на другом рабочем месте."));
}

}  // namespace orders

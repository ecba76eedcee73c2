#include "orders/salary_history.h"

#include "data/connection/dialect.h"
#include "data/rows/loaders.h"
#include "data/rows/one_transaction.h"
#include "data/rows/section_rows.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "documents/pay_formula.h"
#include "shell/context.h"
#include "shell/globals.h"

namespace orders {

namespace {

const data::TableDef& table(QStringView name) { return *data::findTable(name); }

// The history columns of the six allowances, in the order of documents::allowanceFields().
constexpr const char16_t* periodPercents[] = {u"proktu", u"nadpro1", u"nadpro2", u"nadpro3", u"nadpro4", u"nadpro5"};
constexpr const char16_t* periodAmounts[] = {u"ktu", u"nadrub1", u"nadrub2", u"nadrub3", u"nadrub4", u"nadrub5"};

data::FieldValues periodValues(const SalaryPeriod& p)
{
    data::FieldValues v{{QStringLiteral("dat1"), p.from},
                        {QStringLiteral("dat2"), p.to},
                        {QStringLiteral("okl"), kopecks(p.pay.salary)},
                        {QStringLiteral("stv"), kopecks(p.pay.rate)},
                        {QStringLiteral("dop1"), kopecks(p.pay.ktu)}};
    for (size_t i = 0; i < 6; ++i) {
        v[QString::fromUtf16(periodPercents[i])] = kopecks(p.pay.percents[i]);
        v[QString::fromUtf16(periodAmounts[i])] = kopecks(p.pay.amounts[i]);
    }
    return v;
}

}  // namespace

data::FieldValues employeePayValues(const PostPay& pay)
{
    data::FieldValues v{{QStringLiteral("okl"), kopecks(pay.salary)},
                        {QStringLiteral("dokl"), pay.rate},
                        {QStringLiteral("ktu"), kopecks(pay.ktu)},
                        {QStringLiteral("itogo"), kopecks(pay.total)}};
    const auto& fields = documents::allowanceFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        v[QString::fromUtf16(fields[i].percent)] = kopecks(pay.percents[i]);
        v[QString::fromUtf16(fields[i].amount)] = kopecks(pay.amounts[i]);
    }
    return v;
}

data::Result<PeriodWritten> insertSalaryPeriod(data::Connection& c, const SalaryPeriod& period, qint64 key)
{
    PeriodWritten out;
    out.key = key;
    if (period.from.isValid()) {
        data::Workspace own;
        if (data::Status s = data::loadWhere(c, own, table(u"oklad"), data::Dialect::quote(QStringLiteral("nn")) + " = ?",
                                             {period.employee}, QStringLiteral("oklad"));
            !s)
            return s;
        const data::WorkTable& rows = own.table(u"oklad");
        out.closedOn = period.from.addDays(-1);
        for (int r = 1; r <= rows.recordCount(); ++r) {
            const QDate from = rows.valueAt(r, u"dat1").toDate();
            const QDate to = rows.valueAt(r, u"dat2").toDate();
            if ((to.isValid() && to < period.from) || (from.isValid() && from >= period.from))
                continue;
            const qint64 closed = rows.valueAt(r, u"nono").toLongLong();
            if (data::Status s = data::updateRow(c, table(u"oklad"), closed, {{QStringLiteral("dat2"), out.closedOn}}); !s)
                return s;
            out.closed.push_back(closed);
        }
    }
    data::SectionRow row{&table(u"oklad"), period.employee, 0, periodValues(period)};
    auto ordinal = data::insertSectionRow(c, row, key);
    if (!ordinal.ok())
        return ordinal.status;
    out.ordinal = ordinal.value;
    return out;
}

int showSalaryPeriod(data::WorkTable& oklad, const SalaryPeriod& period, const PeriodWritten& written)
{
    for (int r = 1; r <= oklad.recordCount(); ++r)
        if (!oklad.isDeleted(r))
            for (qint64 closed : written.closed)
                if (oklad.valueAt(r, u"nono").toLongLong() == closed)
                    oklad.setValueAt(r, u"dat2", written.closedOn);
    data::SectionRow row{&table(u"oklad"), period.employee, 0, periodValues(period)};
    return data::appendSectionRow(oklad, row, {written.key, written.ordinal});
}

data::Result<int> addSalaryChange(shell::Context& ctx, const SalaryPeriod& period, bool applyToEmployee,
                                  int vadeRecno)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    const QVariant employeeKey = vade.valueAt(vadeRecno, u"nono");
    data::Connection c = ctx.db.connect();
    auto key = data::drawSectionKey(c, table(u"oklad"));
    if (!key.ok())
        return key.status;
    const data::FieldValues pay = employeePayValues(period.pay);
    auto written = data::inOneTransaction(c, QStringLiteral("изменение оклада"), [&](data::Connection& open) {
        auto w = insertSalaryPeriod(open, period, key.value);
        if (w.ok() && applyToEmployee)
            if (data::Status s = data::updateRow(open, table(u"vade"), employeeKey, pay); !s)
                return data::Result<PeriodWritten>(s);
        return w;
    });
    if (!written.ok())
        return written.status;
    if (applyToEmployee)
        for (const auto& [field, value] : pay)
            vade.setValueAt(vadeRecno, field, value);
    if (!ctx.ws.isOpen(u"oklad"))
        ctx.ws.put(data::makeWorkTable(table(u"oklad")));
    return showSalaryPeriod(ctx.ws.table(u"oklad"), period, written.value);
}

data::Result<bool> beginSalaryHistory(shell::Context& ctx, int vadeRecno)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    const QVariant employeeKey = vade.valueAt(vadeRecno, u"nono");
    SalaryPeriod first;
    first.employee = vade.valueAt(vadeRecno, u"nfam").toLongLong();
    first.from = vade.valueAt(vadeRecno, u"dattru").toDate();
    first.to = vade.valueAt(vadeRecno, u"sdtru").toDate();
    first.pay = postPayOf(vade, vadeRecno);

    data::Connection c = ctx.db.connect();
    // The mark and the rows are read from the server: another workstation may have begun
    // the history meanwhile.
    data::Workspace own;
    if (data::Status s = data::loadWhere(c, own, table(u"vade"), data::Dialect::quote(QStringLiteral("nono")) + " = ?",
                                         {employeeKey}, QStringLiteral("vade"));
        !s)
        return s;
    if (data::Status s = data::loadWhere(c, own, table(u"oklad"), data::Dialect::quote(QStringLiteral("nn")) + " = ?",
                                         {first.employee}, QStringLiteral("oklad"));
        !s)
        return s;
    const data::WorkTable& stored = own.table(u"vade");
    const bool begun = stored.recordCount() > 0 && stored.valueAt(1, u"oklnach").toBool();
    const bool hasPeriods = own.table(u"oklad").recordCount() > 0;
    if (begun || hasPeriods) {
        // A history begun before the mark existed (a transfer's period) is marked now.
        if (!begun && stored.recordCount() > 0)
            if (data::Status s = data::updateRow(c, table(u"vade"), employeeKey, {{QStringLiteral("oklnach"), true}}); !s)
                return s;
        vade.setValueAt(vadeRecno, u"oklnach", true);
        return false;
    }
    auto key = data::drawSectionKey(c, table(u"oklad"));
    if (!key.ok())
        return key.status;
    auto written = data::inOneTransaction(c, QStringLiteral("первый оклад сотрудника"), [&](data::Connection& open) {
        auto w = insertSalaryPeriod(open, first, key.value);
        if (w.ok())
            if (data::Status s = data::updateRow(open, table(u"vade"), employeeKey, {{QStringLiteral("oklnach"), true}}); !s)
                return data::Result<PeriodWritten>(s);
        return w;
    });
    if (!written.ok())
        return written.status;
    vade.setValueAt(vadeRecno, u"oklnach", true);
    if (!ctx.ws.isOpen(u"oklad"))
        ctx.ws.put(data::makeWorkTable(table(u"oklad")));
    showSalaryPeriod(ctx.ws.table(u"oklad"), first, written.value);
    return true;
}

}  // namespace orders

/*
 * Recomputes an employee's allowance amounts and pay total after a pay box has changed. The new
 * values are worked out from the working row without touching it, then handed over as one set to
 * the update of the server row and the working row. The step decides which amounts are replaced;
 * the total is redone in each case.
 */
#include "card/card_pay.h"

#include "data/connection/connection.h"
#include "data/rows/row_saving.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "data/work/work_table.h"
#include "documents/pay_formula.h"

namespace card {

namespace {

// A value as the column of `vade` keeps it (amounts have two decimals, the rate three).
QVariant asStored(const QString& field, double value)
{
    // The round trip through the server form gives the value as the column would hold it; a field
    // the schema does not declare keeps the plain number.
    const data::ColumnDef* column = data::declaredTable(u"vade").column(field);
    return column ? data::fromServer(*column, data::toServer(*column, value)) : QVariant(value);
}

double stored(const data::WorkTable& vade, int recno, QStringView field)
{
    return vade.valueAt(recno, field).toDouble();
}

}  // namespace

data::FieldValues payStepValues(PayStep step, const data::WorkTable& vade, int recno)
{
    const auto& fields = documents::allowanceFields();
    const double okl = stored(vade, recno, u"okl");
    const double rate = stored(vade, recno, u"dokl");
    std::array<double, 6> percents{};
    std::array<double, 6> amounts{};
    for (size_t i = 0; i < fields.size(); ++i) {
        percents[i] = stored(vade, recno, fields[i].percent);
        amounts[i] = stored(vade, recno, fields[i].amount);
    }
    const documents::Pay computed = documents::computePay(okl, percents, rate);

    data::FieldValues out;
    const auto setAmount = [&](size_t i) {
        const QString field = QString::fromUtf16(fields[i].amount);
        const QVariant value = asStored(field, computed.amounts[i]);
        // The total below must add the rounded amount: two amounts of 10.004 count as 10.00 each
        // and add 20.00, where the raw ones would give 20.01.
        amounts[i] = value.toDouble();
        out[field] = value;
    };
    switch (step) {
    case PayStep::SalaryOrRate:
        for (size_t i = 0; i < fields.size(); ++i)
            setAmount(i);
        break;
    case PayStep::MainPercent:
        // The other amounts enter the total as stored, including any typed over by hand.
        setAmount(0);
        break;
    case PayStep::MainAmount:
        break;
    }
    out[QStringLiteral("itogo")] = asStored(QStringLiteral("itogo"), documents::payTotal(okl, rate, amounts));
    return out;
}

data::Status applyPayStep(data::Database& db, data::WorkTable& vade, int recno, PayStep step)
{
    return data::updateRowAndWorkRow(db, data::declaredTable(u"vade"), vade, recno, payStepValues(step, vade, recno));
}

}  // namespace card

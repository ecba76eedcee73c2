/*
 * Saves one edited cell of a vacancy row and keeps the pay columns consistent with it. A pay field
 * goes through a transaction that first writes the field and then has the server derive the
 * amounts and total from the row. Only after that succeeds is the same arithmetic repeated on the
 * working table, so the grid agrees without a reload. Other fields take the plain single-field
 * save.
 */
#include "staff/vacancy_rules.h"

#include "data/connection/connection.h"
#include "data/rows/one_transaction.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "data/work/work_table.h"
#include "documents/count_words.h"
#include "documents/pay_formula.h"

#include <cmath>
#include <stdexcept>

namespace staff {

namespace {

QString quoted(QStringView identifier)
{
    return QLatin1Char('"') + identifier.toString() + QLatin1Char('"');
}

// One UPDATE that sets the six amounts and the total from the row's stored salary and
// percents. Every expression reads the values as they stood before the statement, so the
// total is written out of the same products rather than the amounts just set.
QString recomputeStatement()
{
    QStringList sets;
    QStringList products;
    const QString okl = quoted(u"okl");
    for (const documents::AllowanceFields& pair : documents::allowanceFields()) {
        // With okl 20000 and a percent of 15 the product is 20000 * 15 / 100 = 3000; the same text
        // serves the amount and its share of the total.
        const QString product = okl + QStringLiteral(" * ") + quoted(pair.percent) + QStringLiteral(" / 100");
        sets << quoted(pair.amount) + QStringLiteral(" = ") + product;
        products << product;
    }
    sets << quoted(u"itogo") + QStringLiteral(" = ") + okl + QStringLiteral(" + ") + products.join(QStringLiteral(" + "));
    return QStringLiteral("UPDATE ") + quoted(u"vade") + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
           + QStringLiteral(" WHERE ") + quoted(u"nono") + QStringLiteral(" = ?");
}

void recomputeLocally(data::WorkTable& vade, int recno)
{
    // Index i ties a percent to its amount through both loops. The array holds six, so
    // allowanceFields() must not grow past that without it.
    std::array<double, 6> percents{};
    const auto& fields = documents::allowanceFields();
    for (size_t i = 0; i < fields.size(); ++i)
        percents[i] = vade.valueAt(recno, fields[i].percent).toDouble();
    const double okl = vade.valueAt(recno, u"okl").toDouble();
    const documents::Pay pay = documents::computePay(okl, percents, 1.0);
    for (size_t i = 0; i < fields.size(); ++i)
        vade.setValueAt(recno, fields[i].amount, pay.amounts[i]);
    vade.setValueAt(recno, u"itogo", pay.itogo);
}

bool sameValue(const data::ColumnDef& column, const QVariant& stored, const QVariant& typed)
{
    // Both sides are compared in the form the column sends to the server, so a mere difference in
    // variant type need not count as a change.
    return data::toServer(column, stored) == data::toServer(column, typed);
}

}  // namespace

// Membership here decides the path in saveVacancyCell(): a pay column left out would be saved
// without recomputing the total.
const QStringList& vacancyPayFields()
{
    static const QStringList fields{QStringLiteral("okl"),  QStringLiteral("nadpro"), QStringLiteral("nadpro1"),
                                    QStringLiteral("nadpro2"), QStringLiteral("upr"), QStringLiteral("npnd"),
                                    QStringLiteral("chepriz")};
    return fields;
}

bool postMakesAVacancy(const QString& position) { return !position.trimmed().isEmpty(); }

QString noVacancyWithoutPositionMessage()
{
    return QStringLiteral("Вакансия не создана: у сотрудника не указана должность.");
}

QString vacancyCountText(int count)
{
    return documents::countText(count, u"вакансия", u"вакансии", u"вакансий");
}

data::Status saveVacancyCell(data::Database& db, data::WorkTable& vade, int recno, const QString& field,
                             const QVariant& value)
{
    const data::TableDef& table = data::declaredTable(u"vade");
    if (!vacancyPayFields().contains(field))
        return data::saveField(db, table, vade, recno, field,
                               value.typeId() == QMetaType::QString ? QVariant(value.toString().trimmed()) : value);

    const data::ColumnDef* column = table.column(field);
    // A listed pay field absent from the declared table is a programming error, hence an exception
    // and not a status.
    if (!column)
        throw std::logic_error("vade has no column " + field.toStdString());
    if (sameValue(*column, vade.valueAt(recno, field), value))
        return {};
    const qint64 nono = vade.valueAt(recno, u"nono").toLongLong();
    const QString purpose = QStringLiteral("сохранение оплаты вакансии");
    const data::Status written = data::inOneTransaction(db, purpose, [&](data::Connection& c) {
        // The new value must be in the row before the recompute runs, because that statement reads
        // the stored salary and percents. A failed update returns at once and skips it.
        if (data::Status s = data::updateRow(c, table, nono, {{field, value.toDouble()}}); !s)
            return s;
        return data::exec(c, purpose, recomputeStatement(), {nono});
    });
    if (!written)
        return written;
    // Set before recomputeLocally(), which reads the salary and percents back from this row. The
    // value is rounded to hundredths first: 1234.567 becomes 1234.57.
    vade.setValueAt(recno, field, std::round(value.toDouble() * 100.0) / 100.0);
    recomputeLocally(vade, recno);
    return {};
}

}  // namespace staff

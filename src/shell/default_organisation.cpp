#include "shell/default_organisation.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/one_transaction.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/values.h"

#include <QStringList>

namespace shell {

namespace {

const QString purpose() { return QStringLiteral("организация по умолчанию"); }

const data::TableDef& chtek() { return data::declaredTable(u"chtek"); }

QString q(const char* identifier) { return data::Dialect::quote(QString::fromLatin1(identifier)); }

// `chtek`'s columns that the organisation row has as well, with the row's values: the
// number, the names, the requisites, the head and the officers.
data::FieldValues sharedValues(const data::WorkTable& chbas, int recno)
{
    data::FieldValues out;
    const data::TableDef& organisations = data::declaredTable(u"chbas");
    for (const data::ColumnDef& c : chtek().columns)
        if (organisations.column(QString::fromLatin1(c.name)))
            out[data::fieldName(c)] = chbas.valueAt(recno, data::fieldName(c));
    return out;
}

// UPDATE of `chtek` with `values`, on every row or only where it names organisation `nn`.
data::Status updateDefault(data::Connection& c, const data::FieldValues& values, const QVariant* nn)
{
    QStringList sets;
    QVariantList params;
    for (const auto& [field, value] : values) {
        const data::ColumnDef& column = *chtek().column(field);
        sets << data::Dialect::quote(QString::fromLatin1(column.name)) + QStringLiteral(" = ?");
        params << data::toServer(column, value);
    }
    QString sql = QStringLiteral("UPDATE ") + q("chtek") + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
    if (nn) {
        sql += QStringLiteral(" WHERE ") + q("nn") + QStringLiteral(" = ?");
        params << data::toServer(*chtek().column(u"nn"), *nn);
    }
    // Limited to one organisation, the default may well be another one: then nothing changes.
    return data::exec(c, purpose(), sql, params, nn ? data::ZeroRows::Allowed : data::ZeroRows::Failure);
}

}  // namespace

data::Status makeDefaultOrganisation(data::Database& db, const data::WorkTable& chbas, int recno)
{
    const data::FieldValues values = sharedValues(chbas, recno);
    return data::inOneTransaction(db, purpose(), [&](data::Connection& c) -> data::Status {
        auto rows = data::select(c, purpose(), QStringLiteral("SELECT COUNT(*) FROM ") + q("chtek"));
        if (!rows.ok())
            return rows.status;
        const bool none = rows.value->recordCount() == 0 || rows.value->valueAt(1, 0).toLongLong() == 0;
        return none ? data::insertRow(c, chtek(), values) : updateDefault(c, values, nullptr);
    });
}

data::Status refreshDefaultOrganisation(data::Database& db, const data::WorkTable& chbas, int recno)
{
    const QVariant nn = chbas.valueAt(recno, u"nn");
    data::Connection c = db.connect();
    return updateDefault(c, sharedValues(chbas, recno), &nn);
}

}  // namespace shell

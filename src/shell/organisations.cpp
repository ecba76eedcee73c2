/*
 * Adds, deletes and lists organisations, whose rows are in `chbas` and whose access rows are in
 * `achba`. addOrganisation and deleteOrganisation each write to both tables inside one
 * transaction. deleteOrganisation does not repeat the checks of deletionRefusal, so a caller asks
 * for the refusal first and deletes afterwards. The two list functions send no query: they read
 * working tables and return record numbers, counted from 1, not keys.
 */
#include "shell/organisations.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/counter.h"
#include "data/rows/one_transaction.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"

#include <algorithm>
#include <set>

namespace shell {

namespace {

using data::Dialect;
using data::Result;
using data::Status;

QString q(const char* identifier) { return Dialect::quote(QString::fromLatin1(identifier)); }

// The lookup result is dereferenced at once, so the name must be that of a table the schema
// declares.
const data::TableDef& table(const char* name) { return *data::findTable(QString::fromLatin1(name)); }

// The first column of the first row of a query that returns one number.
Result<qint64> scalar(data::Connection& c, const QString& purpose, const QString& sql, const QVariantList& params = {})
{
    Result<qint64> out;
    auto rows = data::select(c, purpose, sql, params);
    if (!rows.ok()) {
        out.status = rows.status;
        return out;
    }
    const data::WorkTable& t = *rows.value;
    // MAX over an empty table still gives one row, holding NULL, which reads as 0 here;
    // addOrganisation relies on that to number the first organisation 1.
    out.value = t.recordCount() > 0 ? t.valueAt(1, 0).toLongLong() : 0;
    return out;
}

}  // namespace

data::Result<std::map<QString, QVariant>> addOrganisation(data::Database& db, const QString& name)
{
    const QString purpose = QStringLiteral("добавление организации");
    data::Connection c = db.connect();
    auto users = data::select(c, purpose, QStringLiteral("SELECT ") + q("n0") + QStringLiteral(" FROM ") + q("login"));
    if (!users.ok())
        return users.status;
    // Keys are drawn before the transaction: a draw is a transaction of its own.
    auto key = data::drawNumber(c, QStringLiteral("lnchbas"));
    if (!key.ok())
        return key.status;
    // Filled completely before the transaction opens, so the inserts inside it need no further
    // draws.
    std::vector<std::pair<qint64, qint64>> access;  // access row key, user
    for (int r = 1; r <= users.value->recordCount(); ++r) {
        auto accessKey = data::drawNumber(c, QStringLiteral("lnachba"));
        if (!accessKey.ok())
            return accessKey.status;
        access.emplace_back(accessKey.value, users.value->valueAt(r, 0).toLongLong());
    }

    return data::inOneTransaction(c, purpose, [&](data::Connection& open) -> Result<std::map<QString, QVariant>> {
        auto largest =
            scalar(open, purpose, QStringLiteral("SELECT MAX(") + q("nn") + QStringLiteral(") FROM ") + q("chbas"));
        if (!largest.ok())
            return largest.status;
        // With numbers 1, 2 and 5 on the server the new one is 6: gaps are not filled. Once 5 is
        // deleted, the next would be 3, so the number of a deleted last organisation can come
        // back, while `nono` is drawn from its own counter.
        const qint64 nn = largest.value + 1;
        const QString trimmed = name.trimmed();
        // Every column gets its value, so the working table can take the row as it stands.
        data::FieldValues row;
        // Text columns start empty, logical ones false and every other kind 0. The assignments
        // after the loop then replace some of these blanks, so they must stay below it.
        for (const data::ColumnDef& column : table("chbas").columns) {
            QVariant blank = QVariant::fromValue<qint64>(0);
            if (column.kind == data::ColumnKind::Text)
                blank = QString();
            else if (column.kind == data::ColumnKind::Logical)
                blank = false;
            row[data::fieldName(column)] = blank;
        }
        row[QStringLiteral("nono")] = key.value;
        row[QStringLiteral("nn")] = nn;
        row[QStringLiteral("nam")] = trimmed;
        row[QStringLiteral("fulnam")] = trimmed;
        row[QStringLiteral("nompri")] = 1;
        row[QStringLiteral("nompri1")] = 1;
        row[QStringLiteral("nomdog")] = 1;
        if (Status s = data::insertRow(open, table("chbas"), row); !s)
            return s;
        // `nn` ties the access row to the organisation and `n0` to the user; `vib` has to be true,
        // or allowedOrganisations would leave the new organisation out.
        for (const auto& [accessKey, user] : access) {
            if (Status s = data::insertRow(open, table("achba"),
                                           {{QStringLiteral("nono"), accessKey},
                                            {QStringLiteral("n0"), user},
                                            {QStringLiteral("nn"), nn},
                                            {QStringLiteral("nam"), trimmed},
                                            {QStringLiteral("prim"), QString()},
                                            {QStringLiteral("vib"), true},
                                            {QStringLiteral("vivi"), 0}});
                !s)
                return s;
        }
        return row;
    });
}

data::Result<QString> deletionRefusal(data::Database& db, qint64 nn, qint64 currentNn)
{
    Result<QString> out;
    // This check needs no query, so it comes before the connection is made.
    if (nn == currentNn) {
        out.value = QStringLiteral("Текущую организацию удалить нельзя: сначала выберите другую.");
        return out;
    }
    data::Connection c = db.connect();
    // The number is passed as text, 7 as "7", whereas deleteOrganisation passes its `nn` as a
    // number.
    auto employees = scalar(c, QStringLiteral("проверка сотрудников организации"),
                            QStringLiteral("SELECT COUNT(*) FROM ") + q("vade") + QStringLiteral(" WHERE ") + q("nfil")
                                + QStringLiteral(" = ?"),
                            {QString::number(nn)});
    // An empty text means that deletion is allowed, so a failed count must go back as an error and
    // not as an empty answer.
    if (!employees.ok()) {
        out.status = employees.status;
        return out;
    }
    if (employees.value > 0)
        out.value = QStringLiteral("В организации есть сотрудники: удалить её нельзя.");
    return out;
}

data::Status deleteOrganisation(data::Database& db, qint64 nono, qint64 nn)
{
    const QString purpose = QStringLiteral("удаление организации");
    // The access rows are found by `nn` and the organisation row by its key `nono`, so both
    // arguments must come from the same `chbas` row.
    return data::inOneTransaction(db, purpose, [&](data::Connection& c) {
        if (Status s = data::exec(c, purpose,
                                  QStringLiteral("DELETE FROM ") + q("achba") + QStringLiteral(" WHERE ") + q("nn")
                                      + QStringLiteral(" = ?"),
                                  {nn}, data::ZeroRows::Allowed);  // the access rows, however many there are
            !s)
            return s;
        return data::deleteRow(c, table("chbas"), nono);
    });
}

std::vector<int> organisationsByNumber(const data::WorkTable& chbas)
{
    std::vector<int> rows;
    for (int r = 1; r <= chbas.recordCount(); ++r)
        if (!chbas.isDeleted(r))
            rows.push_back(r);
    // Rows with equal numbers keep their table order: records 1, 2 and 3 numbered 5, 2 and 5 come
    // out as 2, 1, 3.
    std::stable_sort(rows.begin(), rows.end(), [&chbas](int a, int b) {
        return chbas.valueAt(a, u"nn").toLongLong() < chbas.valueAt(b, u"nn").toLongLong();
    });
    return rows;
}

std::vector<int> allowedOrganisations(const data::WorkTable& chbas, const data::WorkTable& achba, qint64 user,
                                      bool everyone)
{
    std::vector<int> rows = organisationsByNumber(chbas);
    if (everyone)
        return rows;
    // Collects organisation numbers, not record numbers, since `nn` is what the two tables share.
    // Several access rows to one organisation count once, and a user with none gets an empty list.
    std::set<qint64> allowed;
    for (int r = 1; r <= achba.recordCount(); ++r)
        if (!achba.isDeleted(r) && achba.valueAt(r, u"n0").toLongLong() == user && achba.valueAt(r, u"vib").toBool())
            allowed.insert(achba.valueAt(r, u"nn").toLongLong());
    // Erasing keeps the order by number: with organisations 1, 2 and 3 and access to 3 and 1, the
    // records of 1 and 3 remain, in that order.
    std::erase_if(rows, [&](int r) { return !allowed.contains(chbas.valueAt(r, u"nn").toLongLong()); });
    return rows;
}

}  // namespace shell

#include "register/dismissal.h"

#include "data/counter.h"
#include "data/dialect.h"
#include "data/loaders.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/values.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "register/creation_template.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/additional_record.h"
#include "staff/employee_record.h"

namespace reg {

namespace {

const QString orderTitle() { return QStringLiteral("Приказ об увольнении работника (Т-8)"); }

const data::TableDef& table(QStringView name) { return *data::findTable(name); }

// The row of the employee's labour contract in `trudog`: same organisation, contract date,
// number and name (the first 240 characters), compared exactly. 0 when none matches.
int matchingContract(const data::WorkTable& trudog, const shell::Globals& g, const QDate& contractDate,
                     const QString& contractNumber, const QString& fullName)
{
    const QString organisation = QString::number(g.basaooo);
    const QString person = fullName.left(orders::personWidth);
    for (int recno : trudog.view())
        if (trudog.valueAt(recno, u"nfill").toString().trimmed() == organisation
            && trudog.valueAt(recno, u"datt").toDate() == contractDate
            && trudog.valueAt(recno, u"nom").toString().trimmed() == contractNumber.trimmed()
            && trudog.valueAt(recno, u"nakogo").toString().trimmed() == person)
            return recno;
    return 0;
}

// The rows of a table that match, read into a workspace of the caller's own: the shared
// working tables stay the objects other forms hold.
data::Status readRows(data::Database& db, data::Workspace& own, QStringView name, const QString& column,
                      const QVariant& value)
{
    data::Connection c = db.connect();
    return data::loadWhere(c, own, table(name), data::Dialect::quote(column) + QStringLiteral(" = ?"), {value},
                           name.toString());
}

// The vacancy the dismissal leaves: the creation template of a vacancy with the freed
// post's department, position and pay.
data::FieldValues vacancyRow(const shell::Globals& g, const data::WorkTable& vade, int recno, qint64 key)
{
    data::FieldValues row = creationTemplate(g, RowKind::Vacancy, key, 0, QString());
    // Columns the dismissal has no value for are left to the schema's defaults.
    for (const char* field : {"upr", "kat", "npnd", "dpnd", "chepriz", "chepridol", "ifin", "nprz", "dprz", "pps",
                              "mns", "dattesz", "spezva", "predel", "nsu", "ssu"})
        row.erase(QString::fromLatin1(field));
    row[QStringLiteral("his")] = true;
    row[QStringLiteral("user1")] = QString();
    row[QStringLiteral("dokl")] = 0;
    row[QStringLiteral("spod")] = vade.valueAt(recno, u"spod").toString().trimmed();
    row[QStringLiteral("doltru")] = vade.valueAt(recno, u"doltru").toString().trimmed();
    for (const char* field : {"okl", "nadpro", "nadrub", "nadpro1", "nadrub1", "nadpro2", "nadrub2", "ktu"})
        row[QString::fromLatin1(field)] = vade.valueAt(recno, QString::fromLatin1(field)).toDouble();
    row[QStringLiteral("itogo")] = vade.valueAt(recno, u"okl").toDouble() + vade.valueAt(recno, u"nadrub").toDouble()
                                   + vade.valueAt(recno, u"nadrub1").toDouble()
                                   + vade.valueAt(recno, u"nadrub2").toDouble();
    return row;
}

// The fields of the employee row whose value differs from what the row holds.
data::FieldValues changedFields(const data::WorkTable& vade, int recno, const data::FieldValues& wanted)
{
    data::FieldValues out;
    const data::TableDef& t = table(u"vade");
    for (const auto& [field, value] : wanted) {
        const data::ColumnDef* column = nullptr;
        for (const data::ColumnDef& c : t.columns)
            if (data::fieldName(c) == field)
                column = &c;
        const QVariant old = vade.valueAt(recno, field);
        if (!column || data::toServer(*column, old) != data::toServer(*column, value))
            out[field] = value;
    }
    return out;
}

}  // namespace

bool isComplete(const DismissalInput& input)
{
    return input.dismissalDate.isValid() && !input.ground.trimmed().isEmpty()
           && !input.orderNumber.trimmed().isEmpty();
}

QString contractNoteAfterDismissal(const QString& note, const QDate& dismissalDate)
{
    const QString suffix = QStringLiteral(", уволен ") + data::dateText(dismissalDate);
    const QString kept = note.trimmed();
    return kept.endsWith(suffix) ? kept : kept + suffix;
}

data::Result<orders::RegisteredOrder> dismissEmployee(shell::Context& ctx, int recno, const DismissalInput& input)
{
    data::Result<orders::RegisteredOrder> out;
    data::WorkTable& vade = ctx.ws.table(u"vade");
    const qint64 nfam = vade.valueAt(recno, u"nfam").toLongLong();
    const QDate hireDate = vade.valueAt(recno, u"dattru").toDate();
    const QString initials = staff::shortNameJoined(vade, recno);

    // Reads only: the organisation's contracts and the employee's companion row as the
    // server holds them now.
    data::Workspace own;
    if (data::Status s = data::zapros(ctx.db, own, u"trudog"); !s) {
        out.status = s;
        return out;
    }
    if (data::Status s = readRows(ctx.db, own, u"sotrdop", QStringLiteral("nfam"), nfam); !s) {
        out.status = s;
        return out;
    }
    const data::WorkTable& trudog = own.table(u"trudog");
    const int contract = matchingContract(trudog, ctx.g, vade.valueAt(recno, u"dztk").toDate(),
                                          vade.valueAt(recno, u"ndtru").toString(), staff::fullName(vade, recno));
    const QVariant contractKey = contract ? trudog.valueAt(contract, u"nn") : QVariant();
    const QString note = contract ? contractNoteAfterDismissal(trudog.valueAt(contract, u"prim").toString(),
                                                               input.dismissalDate)
                                  : QString();

    qint64 vacancyKey = 0;
    data::FieldValues vacancy;
    if (input.createVacancy) {
        auto key = data::drawNumber(ctx.db, QStringLiteral("lnsotr"));
        if (!key.ok()) {
            out.status = key.status;
            return out;
        }
        vacancyKey = key.value;
        vacancy = vacancyRow(ctx.g, vade, recno, vacancyKey);
    }

    const data::WorkTable& serverCompanion = own.table(u"sotrdop");
    const int companion = staff::additionalRecordOf(serverCompanion, nfam);
    data::FieldValues companionChanges;
    for (const auto& [field, value] : {std::pair{QStringLiteral("statuvol"), input.article.trimmed()},
                                       std::pair{QStringLiteral("punkt"), input.clause.trimmed()}})
        if (!companion || serverCompanion.valueAt(companion, field).toString().trimmed() != value)
            companionChanges[field] = value;

    orders::OrderRequest request;
    request.title = orderTitle();
    request.person = initials + QStringLiteral(", ");
    request.number = input.orderNumber.trimmed();
    request.date = input.orderDate;
    request.automaticNumber = ctx.g.avtoprik;
    if (ctx.g.avtoprik)
        request.offeredNumber = input.offeredNumber;
    if (input.addLabourBookEntry) {
        orders::LabourBookEntry entry;
        entry.event = orders::LabourEvent::Dismissal;
        entry.employee = nfam;
        entry.eventDate = input.dismissalDate;
        entry.text = input.ground.trimmed();
        entry.article = input.article.trimmed();
        entry.clause = input.clause.trimmed();
        request.labourBook = entry;
    }

    data::FieldValues employeeChanges;
    request.alsoWrite = [&](data::Connection& c, const orders::RegisteredOrder& order) -> data::Status {
        employeeChanges = changedFields(vade, recno,
                                        {{QStringLiteral("duvol"), input.dismissalDate},
                                         {QStringLiteral("osuvol"), input.ground.trimmed()},
                                         {QStringLiteral("npruvol"), order.number},
                                         {QStringLiteral("dapruv"), order.date},
                                         {QStringLiteral("kluvol"), true}});
        if (data::Status s = data::updateRow(c, table(u"vade"), vade.valueAt(recno, u"nono"), employeeChanges); !s)
            return s;
        if (data::Status s = staff::ensureCompanionRows(c, nfam, hireDate, false); !s)
            return s;
        if (data::Status s = data::updateRow(c, table(u"sotrdop"), nfam, companionChanges); !s)
            return s;
        if (contract)
            if (data::Status s = data::updateRow(c, table(u"trudog"), contractKey, {{QStringLiteral("prim"), note}});
                !s)
                return s;
        if (input.createVacancy)
            if (data::Status s = data::insertRow(c, table(u"vade"), vacancy); !s)
                return s;
        return {};
    };

    out = orders::registerOrder(ctx, request);
    if (!out.ok())
        return out;

    for (const auto& [field, value] : employeeChanges)
        vade.setValueAt(recno, field, value);
    if (data::WorkTable* sotrdop = ctx.ws.find(u"sotrdop")) {
        int row = staff::additionalRecordOf(*sotrdop, nfam);
        if (!row) {
            const int keep = sotrdop->recno();
            row = sotrdop->append({{QStringLiteral("nfam"), nfam}, {QStringLiteral("datsmenn"), hireDate}});
            sotrdop->go(keep);
        }
        for (const auto& [field, value] : companionChanges)
            sotrdop->setValueAt(row, field, value);
    }
    if (data::WorkTable* shared = ctx.ws.find(u"trudog"); shared && contract)
        for (int r = 1; r <= shared->recordCount(); ++r)
            if (!shared->isDeleted(r) && shared->valueAt(r, u"nn") == contractKey)
                shared->setValueAt(r, u"prim", note);
    if (input.createVacancy) {
        ctx.journal(QStringLiteral("создание вакансии ") + vade.valueAt(recno, u"doltru").toString().trimmed()
                    + QStringLiteral(" в базе ") + ctx.g.basaooo1.trimmed() + QLatin1Char(' '));
        vade.append(vacancy);
    }
    vade.go(recno);
    ctx.journal(QStringLiteral("увольнение сотрудника ") + initials + QStringLiteral(" в базе ")
                + ctx.g.basaooo1.trimmed() + QLatin1Char(' '));
    return out;
}

}  // namespace reg

#include "register/dismissal.h"

#include "data/connection/dialect.h"
#include "data/rows/counter.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "register/creation_template.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/additional_record.h"
#include "staff/employee_record.h"
#include "staff/vacancy_rules.h"
#include "ui/prompter.h"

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

// A dismissal as the error log names it: a failure says in which of its steps it ended.
const QString dismissalStep = QStringLiteral("увольнение сотрудника");

// What a dismissal writes, worked out before anything is written.
struct DismissalPlan {
    qint64 nfam = 0;
    QDate hireDate;
    QString initials;
    data::Workspace own;           // the server's rows the plan was made from
    int contract = 0;              // the employee's labour contract in own `trudog`, 0 when none
    QVariant contractKey;
    QString note;                  // the contract's note after the dismissal
    data::FieldValues vacancy;     // the vacancy's row, empty when none is made
    bool vacancyWithoutPost = false;  // asked for, but the employee holds no position
    data::FieldValues companionChanges;
};

// The employee's key and names. Needs the row in `vade`; leaves them in the plan.
void nameTheEmployee(const data::WorkTable& vade, int recno, DismissalPlan& plan)
{
    plan.nfam = vade.valueAt(recno, u"nfam").toLongLong();
    plan.hireDate = vade.valueAt(recno, u"dattru").toDate();
    plan.initials = staff::shortNameJoined(vade, recno);
}

// Reads only: the organisation's contracts and the employee's companion row as the server
// holds them now. Needs the employee's key; leaves them in the plan's own workspace.
data::Status readServerRows(shell::Context& ctx, DismissalPlan& plan)
{
    if (data::Status s = data::zapros(ctx.db, plan.own, u"trudog"); !s)
        return s;
    return readRows(ctx.db, plan.own, u"sotrdop", QStringLiteral("nfam"), plan.nfam);
}

// The employee's labour contract and its note after the dismissal. Needs the contracts
// read; leaves the contract's row, key and new note in the plan (none when no contract matches).
void findTheContract(const shell::Context& ctx, const data::WorkTable& vade, int recno, const DismissalInput& input,
                     DismissalPlan& plan)
{
    const data::WorkTable& trudog = plan.own.table(u"trudog");
    plan.contract = matchingContract(trudog, ctx.g, vade.valueAt(recno, u"dztk").toDate(),
                                     vade.valueAt(recno, u"ndtru").toString(), staff::fullName(vade, recno));
    plan.contractKey = plan.contract ? trudog.valueAt(plan.contract, u"nn") : QVariant();
    plan.note = plan.contract ? contractNoteAfterDismissal(trudog.valueAt(plan.contract, u"prim").toString(),
                                                           input.dismissalDate)
                              : QString();
}

// The vacancy the dismissal leaves, when asked for. Needs the employee's row; leaves the
// vacancy's row, under a key drawn from `lnsotr`, in the plan.
data::Status planTheVacancy(shell::Context& ctx, const data::WorkTable& vade, int recno, const DismissalInput& input,
                            DismissalPlan& plan)
{
    if (!input.createVacancy)
        return {};
    if (!staff::postMakesAVacancy(vade.valueAt(recno, u"doltru").toString())) {
        plan.vacancyWithoutPost = true;
        return {};
    }
    auto key = data::drawNumber(ctx.db, QStringLiteral("lnsotr"));
    if (!key.ok())
        return key.status;
    plan.vacancy = vacancyRow(ctx.g, vade, recno, key.value);
    return {};
}

// The companion row's article and clause where they differ from the server's. Needs the
// companion row read; leaves the changes in the plan.
void planCompanionChanges(const DismissalInput& input, DismissalPlan& plan)
{
    const data::WorkTable& serverCompanion = plan.own.table(u"sotrdop");
    const int companion = staff::additionalRecordOf(serverCompanion, plan.nfam);
    for (const auto& [field, value] : {std::pair{QStringLiteral("statuvol"), input.article.trimmed()},
                                       std::pair{QStringLiteral("punkt"), input.clause.trimmed()}})
        if (!companion || serverCompanion.valueAt(companion, field).toString().trimmed() != value)
            plan.companionChanges[field] = value;
}

// The order's registration: title, person, number and date, and the labour-book entry as
// asked. Needs the plan's names; leaves the request without its own writes.
orders::OrderRequest dismissalOrder(const shell::Context& ctx, const DismissalInput& input, const DismissalPlan& plan)
{
    orders::OrderRequest request;
    request.title = orderTitle();
    request.person = plan.initials + QStringLiteral(", ");
    request.number = input.orderNumber.trimmed();
    request.date = input.orderDate;
    request.automaticNumber = ctx.g.avtoprik;
    if (ctx.g.avtoprik)
        request.offeredNumber = input.offeredNumber;
    if (input.addLabourBookEntry) {
        orders::LabourBookEntry entry;
        entry.event = orders::LabourEvent::Dismissal;
        entry.employee = plan.nfam;
        entry.eventDate = input.dismissalDate;
        entry.text = input.ground.trimmed();
        entry.article = input.article.trimmed();
        entry.clause = input.clause.trimmed();
        request.labourBook = entry;
    }
    return request;
}

// The dismissal's own writes, in the order's transaction. Needs the plan and the order as
// registered; leaves the employee's changed fields in `employeeChanges`. A failure names
// the write that failed.
data::Status writeTheDismissal(data::Connection& c, const data::WorkTable& vade, int recno,
                               const DismissalInput& input, const DismissalPlan& plan,
                               const orders::RegisteredOrder& order, data::FieldValues& employeeChanges)
{
    employeeChanges = changedFields(vade, recno,
                                    {{QStringLiteral("duvol"), input.dismissalDate},
                                     {QStringLiteral("osuvol"), input.ground.trimmed()},
                                     {QStringLiteral("npruvol"), order.number},
                                     {QStringLiteral("dapruv"), order.date},
                                     {QStringLiteral("kluvol"), true}});
    if (data::Status s = data::updateRow(c, table(u"vade"), vade.valueAt(recno, u"nono"), employeeChanges); !s)
        return s.inStep(QStringLiteral("запись сотрудника"));
    if (data::Status s = staff::ensureCompanionRows(c, plan.nfam, plan.hireDate, false); !s)
        return s.inStep(QStringLiteral("дополнительные записи сотрудника"));
    if (data::Status s = data::updateRow(c, table(u"sotrdop"), plan.nfam, plan.companionChanges); !s)
        return s.inStep(QStringLiteral("статья и пункт увольнения"));
    if (plan.contract)
        if (data::Status s = data::updateRow(c, table(u"trudog"), plan.contractKey, {{QStringLiteral("prim"), plan.note}});
            !s)
            return s.inStep(QStringLiteral("отметка в трудовом договоре"));
    if (!plan.vacancy.empty())
        if (data::Status s = data::insertRow(c, table(u"vade"), plan.vacancy); !s)
            return s.inStep(QStringLiteral("создание вакансии"));
    return {};
}

// After the server took it all: the working tables show what was written. Needs the
// employee's changes; leaves `vade`, `sotrdop` and `trudog` as the server holds them, the
// vacancy appended, `vade` on the employee's row.
void showTheDismissal(shell::Context& ctx, int recno, const DismissalPlan& plan,
                      const data::FieldValues& employeeChanges)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    for (const auto& [field, value] : employeeChanges)
        vade.setValueAt(recno, field, value);
    if (data::WorkTable* sotrdop = ctx.ws.find(u"sotrdop")) {
        int row = staff::additionalRecordOf(*sotrdop, plan.nfam);
        if (!row) {
            const int keep = sotrdop->recno();
            row = sotrdop->append({{QStringLiteral("nfam"), plan.nfam}, {QStringLiteral("datsmenn"), plan.hireDate}});
            sotrdop->go(keep);
        }
        for (const auto& [field, value] : plan.companionChanges)
            sotrdop->setValueAt(row, field, value);
    }
    if (data::WorkTable* shared = ctx.ws.find(u"trudog"); shared && plan.contract)
        for (int r = 1; r <= shared->recordCount(); ++r)
            if (!shared->isDeleted(r) && shared->valueAt(r, u"nn") == plan.contractKey)
                shared->setValueAt(r, u"prim", plan.note);
    if (!plan.vacancy.empty()) {
        ctx.journal(QStringLiteral("создание вакансии ") + vade.valueAt(recno, u"doltru").toString().trimmed()
                    + QStringLiteral(" в базе ") + ctx.g.basaooo1.trimmed() + QLatin1Char(' '));
        vade.append(plan.vacancy);
    }
    vade.go(recno);
}

}  // namespace

data::Result<StoredArticle> storedArticle(data::Database& db, qint64 employee)
{
    data::Workspace own;
    if (data::Status s = readRows(db, own, u"sotrdop", QStringLiteral("nfam"), employee); !s)
        return s;
    const data::WorkTable& row = own.table(u"sotrdop");
    if (row.eof())
        return StoredArticle{};
    return StoredArticle{row.text(u"statuvol").trimmed(), row.text(u"punkt").trimmed()};
}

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
    data::WorkTable& vade = ctx.ws.table(u"vade");
    DismissalPlan plan;
    nameTheEmployee(vade, recno, plan);
    if (data::Status s = readServerRows(ctx, plan); !s)
        return s.inStep(dismissalStep + QStringLiteral(": чтение договоров и дополнительных записей"));
    findTheContract(ctx, vade, recno, input, plan);
    if (data::Status s = planTheVacancy(ctx, vade, recno, input, plan); !s)
        return s.inStep(dismissalStep + QStringLiteral(": номер вакансии"));
    planCompanionChanges(input, plan);

    orders::OrderRequest request = dismissalOrder(ctx, input, plan);
    data::FieldValues employeeChanges;
    request.alsoWrite = [&](data::Connection& c, const orders::RegisteredOrder& order) {
        return writeTheDismissal(c, vade, recno, input, plan, order, employeeChanges);
    };
    data::Result<orders::RegisteredOrder> out = orders::registerOrder(ctx, request);
    if (!out.ok())
        return out.inStep(dismissalStep + QStringLiteral(": регистрация приказа"));

    showTheDismissal(ctx, recno, plan, employeeChanges);
    ctx.journal(QStringLiteral("увольнение сотрудника ") + plan.initials + QStringLiteral(" в базе ")
                + ctx.g.basaooo1.trimmed() + QLatin1Char(' '));
    if (plan.vacancyWithoutPost)
        ctx.prompter.inform(QStringLiteral("Увольнение сотрудника"), staff::noVacancyWithoutPositionMessage());
    return out;
}

}  // namespace reg

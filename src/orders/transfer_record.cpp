#include "orders/transfer_record.h"

#include "data/connection/dialect.h"
#include "data/rows/counter.h"
#include "data/rows/loaders.h"
#include "data/rows/one_transaction.h"
#include "data/rows/section_rows.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "orders/salary_history.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/vacancy_rules.h"

namespace orders {

namespace {

const data::TableDef& table(QStringView name) { return *data::findTable(name); }

QString q(const char* identifier) { return data::Dialect::quote(QString::fromLatin1(identifier)); }

// The transfer row's before and after columns of the six allowances.
constexpr const char16_t* oldPercents[] = {u"oldnpro", u"oldnpro1", u"oldnpro2", u"oldnpro3", u"oldnpro4", u"oldnpro5"};
constexpr const char16_t* oldAmounts[] = {u"oldnrub", u"oldnrub1", u"oldnrub2", u"oldnrub3", u"oldnrub4", u"oldnrub5"};
constexpr const char16_t* newPercents[] = {u"nnadpro", u"nnadpro1", u"nnadpro2", u"nnadpro3", u"nnadpro4", u"nnadpro5"};
constexpr const char16_t* newAmounts[] = {u"nnadrub", u"nnadrub1", u"nnadrub2", u"nnadrub3", u"nnadrub4", u"nnadrub5"};

QString name(const char16_t* field) { return QString::fromUtf16(field); }

data::FieldValues transferValues(const Transfer& t, qint64 documentNumber, bool first)
{
    data::FieldValues v{{QStringLiteral("n0"), documentNumber},
                        {QStringLiteral("fir"), first},
                        {QStringLiteral("dperev"), t.date},
                        {QStringLiteral("srokper"), t.term},
                        {QStringLiteral("oldotd"), t.before.department},
                        {QStringLiteral("olddol"), t.before.position},
                        {QStringLiteral("oldokl"), kopecks(t.before.salary)},
                        {QStringLiteral("oldktu"), kopecks(t.before.ktu)},
                        {QStringLiteral("oldstv"), kopecks(t.before.rate)},
                        {QStringLiteral("newotd"), t.after.department},
                        {QStringLiteral("newdol"), t.after.position},
                        {QStringLiteral("newokl"), kopecks(t.after.salary)},
                        {QStringLiteral("newktu"), kopecks(t.after.ktu)},
                        {QStringLiteral("newstv"), kopecks(t.after.rate)},
                        {QStringLiteral("newit"), kopecks(t.after.total)}};
    for (size_t i = 0; i < 6; ++i) {
        v[name(oldPercents[i])] = kopecks(t.before.percents[i]);
        v[name(oldAmounts[i])] = kopecks(t.before.amounts[i]);
        v[name(newPercents[i])] = kopecks(t.after.percents[i]);
        v[name(newAmounts[i])] = kopecks(t.after.amounts[i]);
    }
    return v;
}

PostPay beforeOf(const data::WorkTable& perev, int recno)
{
    PostPay p;
    p.department = perev.valueAt(recno, u"oldotd").toString().trimmed();
    p.position = perev.valueAt(recno, u"olddol").toString().trimmed();
    p.salary = perev.valueAt(recno, u"oldokl").toDouble();
    p.ktu = perev.valueAt(recno, u"oldktu").toDouble();
    p.rate = perev.valueAt(recno, u"oldstv").toDouble();
    p.total = p.salary * p.rate;
    for (size_t i = 0; i < 6; ++i) {
        p.percents[i] = perev.valueAt(recno, QStringView(oldPercents[i])).toDouble();
        p.amounts[i] = perev.valueAt(recno, QStringView(oldAmounts[i])).toDouble();
        p.total += p.amounts[i];
    }
    return p;
}

// The code and the case forms of a department and a position, from their directories; a
// name the directory does not hold leaves them empty rather than those of the old post.
data::Result<data::FieldValues> directoryForms(data::Connection& c, const QString& department, const QString& position)
{
    data::FieldValues out;
    struct Directory {
        const char* table;
        const char* code;
        const char* forms[5];
        const QString* name;
    };
    const Directory directories[] = {
        {"spstpod", "nspod", {"rodot", "dodot", "vinotd", "tvorotd", "predotd"}, &department},
        {"spdoll", "ndoltru", {"roddolsh", "datdolsh", "vindolsh", "tvordolsh", "preddolsh"}, &position},
    };
    const char* directoryForms[] = {"rodit", "dat", "vinit", "tvorit", "predl"};
    for (const Directory& d : directories) {
        data::Workspace own;
        const QString tableName = QString::fromLatin1(d.table);
        if (data::Status s = data::loadWhere(c, own, table(tableName), q("nam") + QStringLiteral(" = ?"), {*d.name},
                                             tableName);
            !s)
            return s;
        const data::WorkTable& rows = own.table(tableName);
        const bool found = rows.recordCount() > 0;
        out[QString::fromLatin1(d.code)] = found ? rows.valueAt(1, u"nn").toString().trimmed() : QString();
        for (int i = 0; i < 5; ++i)
            out[QString::fromLatin1(d.forms[i])] =
                found ? rows.valueAt(1, QString::fromLatin1(directoryForms[i])).toString().trimmed() : QString();
    }
    return out;
}

// The post and pay of the employee row, with the directories' forms of the post.
data::Result<data::FieldValues> employeePost(data::Connection& c, const PostPay& pay)
{
    auto forms = directoryForms(c, pay.department, pay.position);
    if (!forms.ok())
        return forms;
    data::FieldValues v = employeePayValues(pay);
    v[QStringLiteral("spod")] = pay.department;
    v[QStringLiteral("doltru")] = pay.position;
    v.insert(forms.value.begin(), forms.value.end());
    return v;
}

// The vacancy left at the old post: the old department and position, the salary with the
// amounts its percents give at the full rate, and the old KTU. The other columns take the
// schema's defaults.
data::FieldValues vacancyAtOldPost(const shell::Globals& g, const PostPay& before, qint64 key)
{
    PostPay offered = offeredPay(before);
    data::FieldValues v = employeePayValues(offered);
    v[QStringLiteral("nono")] = key;
    v[QStringLiteral("nfam")] = 0;
    v[QStringLiteral("his")] = true;
    v[QStringLiteral("nfil")] = g.upravl;
    v[QStringLiteral("user1")] = g.usid.trimmed();
    v[QStringLiteral("levv")] = g.lev;
    v[QStringLiteral("spod")] = before.department;
    v[QStringLiteral("doltru")] = before.position;
    v[QStringLiteral("pol")] = QStringLiteral("муж");
    v[QStringLiteral("zap")] = 1;
    v[QStringLiteral("datt")] = QDate::currentDate();
    return v;
}

int recnoOfKey(const data::WorkTable& rows, qint64 key)
{
    for (int r = 1; r <= rows.recordCount(); ++r)
        if (!rows.isDeleted(r) && rows.valueAt(r, u"nono").toLongLong() == key)
            return r;
    return 0;
}


// A transfer as the error log names it: a failure says in which of its steps it ended.
const QString transferStep = QStringLiteral("перевод сотрудника");

// The keys a transfer writes under, drawn before its transaction, each on its own; one
// drawn for an add that then fails stays unused.
struct TransferKeys {
    qint64 row = 0;             // perev.nono
    qint64 documentNumber = 0;  // perev.n0, from ln2
    qint64 vacancy = 0;         // the vacancy at the old post, when one is opened
    qint64 period = 0;          // the salary period, when one is added
};

// Needs the transfer's choices; leaves the keys it needs drawn.
data::Result<TransferKeys> drawTransferKeys(data::Connection& c, const Transfer& t)
{
    TransferKeys keys;
    auto key = data::drawSectionKey(c, table(u"perev"));
    if (!key.ok())
        return key.status;
    keys.row = key.value;
    auto documentNumber = data::drawNumber(c, QStringLiteral("ln2"));
    if (!documentNumber.ok())
        return documentNumber.status;
    keys.documentNumber = documentNumber.value;
    if (t.openVacancy) {
        auto k = data::drawNumber(c, QStringLiteral("lnsotr"));
        if (!k.ok())
            return k.status;
        keys.vacancy = k.value;
    }
    if (t.addSalaryPeriod) {
        auto k = data::drawSectionKey(c, table(u"oklad"));
        if (!k.ok())
            return k.status;
        keys.period = k.value;
    }
    return keys;
}

// What the transaction wrote, for the working tables once it is committed.
struct TransferWritten {
    bool first = false;
    int ordinal = 0;
    data::FieldValues employeeChanges;
    data::FieldValues vacancy;
    PeriodWritten period;
};

// The vacancy the new post is taken from, deleted. Needs nothing more; a vacancy another
// workstation took meanwhile fails with a message saying so.
data::Status takeTheVacancy(data::Connection& open, const Transfer& t)
{
    if (!t.vacancyKey)
        return {};
    data::Status taken = data::deleteRow(open, table(u"vade"), *t.vacancyKey);
    if (taken.rowGone())
        return data::Status::localFailure(QStringLiteral("перевод на вакансию"), vacancyGoneMessage());
    return taken;
}

// Whether the employee has no transfer marked first yet. Needs the employee's key.
data::Result<bool> isFirstTransfer(data::Connection& open, qint64 employee)
{
    auto earlier = data::select(open, QStringLiteral("первый перевод"),
                                QStringLiteral("SELECT COUNT(*) AS ") + q("marked") + QStringLiteral(" FROM ")
                                    + q("perev") + QStringLiteral(" WHERE ") + q("nn") + QStringLiteral(" = ? AND ")
                                    + q("fir") + QStringLiteral(" = 1"),
                                {employee});
    if (!earlier.ok())
        return earlier.status;
    return earlier.value->valueAt(1, u"marked").toLongLong() == 0;
}

// The employee row's changes: the new post and pay when asked, and on the first transfer the
// post and pay held before it, which the personal card prints. Needs whether it is the first;
// leaves them written and in `written`.
data::Status changeTheEmployee(data::Connection& open, const Transfer& t, const QVariant& employeeKey,
                               TransferWritten& written)
{
    if (t.applyToEmployee) {
        auto post = employeePost(open, t.after);
        if (!post.ok())
            return post.status;
        written.employeeChanges = post.value;
    }
    if (written.first) {
        written.employeeChanges[QStringLiteral("perokl")] = kopecks(t.before.salary);
        written.employeeChanges[QStringLiteral("pernad")] = kopecks(t.before.amounts[0]);
        written.employeeChanges[QStringLiteral("perot")] = t.before.department;
        written.employeeChanges[QStringLiteral("perdol")] = t.before.position;
    }
    if (written.employeeChanges.empty())
        return {};
    return data::updateRow(open, table(u"vade"), employeeKey, written.employeeChanges);
}

// The transfer's writes, in one transaction. Needs the keys drawn; leaves in `written` what
// the working tables are to show. A failure names the write that failed.
data::Status writeTheTransfer(data::Connection& open, const shell::Globals& g, const Transfer& t, qint64 employee,
                              const QVariant& employeeKey, const TransferKeys& keys, const SalaryPeriod& period,
                              TransferWritten& written)
{
    if (data::Status s = takeTheVacancy(open, t); !s)
        return s.inStep(QStringLiteral("занятие вакансии"));
    auto first = isFirstTransfer(open, employee);
    if (!first.ok())
        return first.status.inStep(QStringLiteral("первый перевод"));
    written.first = first.value;

    data::SectionRow row{&table(u"perev"), employee, 0, transferValues(t, keys.documentNumber, written.first)};
    auto placed = data::insertSectionRow(open, row, keys.row);
    if (!placed.ok())
        return placed.status.inStep(QStringLiteral("запись перевода"));
    written.ordinal = placed.value;

    if (data::Status s = changeTheEmployee(open, t, employeeKey, written); !s)
        return s.inStep(QStringLiteral("должность и оклад сотрудника"));
    if (t.openVacancy) {
        written.vacancy = vacancyAtOldPost(g, t.before, keys.vacancy);
        if (data::Status s = data::insertRow(open, table(u"vade"), written.vacancy); !s)
            return s.inStep(QStringLiteral("вакансия на прежней должности"));
    }
    if (t.addSalaryPeriod) {
        auto w = insertSalaryPeriod(open, period, keys.period);
        if (!w.ok())
            return w.status.inStep(QStringLiteral("период истории окладов"));
        written.period = w.value;
    }
    return {};
}

// After the commit: `perev`, `vade` and `oklad` show what was written. Needs the keys and
// what was written; leaves `vade` on the row it was on (the employee's when that was the
// vacancy taken) and returns where the transfer row stands.
TransferAdded showTheTransfer(shell::Context& ctx, const Transfer& t, qint64 employee, const TransferKeys& keys,
                              const SalaryPeriod& period, const TransferWritten& written)
{
    TransferAdded out{keys.row, written.ordinal, 0, written.first};
    if (!ctx.ws.isOpen(u"perev"))
        ctx.ws.put(data::makeWorkTable(table(u"perev")));
    data::SectionRow row{&table(u"perev"), employee, 0, transferValues(t, keys.documentNumber, written.first)};
    out.recno = data::appendSectionRow(ctx.ws.table(u"perev"), row, {keys.row, written.ordinal});

    data::WorkTable& vade = ctx.ws.table(u"vade");
    const int keep = vade.recno();
    for (const auto& [field, value] : written.employeeChanges)
        vade.setValueAt(t.employeeRecno, field, value);
    if (t.vacancyKey)
        if (const int taken = recnoOfKey(vade, *t.vacancyKey))
            vade.removeAt(taken);
    if (t.openVacancy)
        vade.append(written.vacancy);
    vade.go(keep > 0 && !vade.isDeleted(keep) ? keep : t.employeeRecno);
    if (t.addSalaryPeriod) {
        if (!ctx.ws.isOpen(u"oklad"))
            ctx.ws.put(data::makeWorkTable(table(u"oklad")));
        showSalaryPeriod(ctx.ws.table(u"oklad"), period, written.period);
    }
    return out;
}

}  // namespace

QString vacancyGoneMessage()
{
    return QStringLiteral("Эту вакансию уже заняли с другого рабочего места. Перевод не записан: выберите другую "
                          "вакансию.");
}

data::Result<TransferAdded> addTransfer(shell::Context& ctx, const Transfer& asked)
{
    // A post without a position is left as no vacancy.
    Transfer t = asked;
    t.openVacancy = t.openVacancy && staff::postMakesAVacancy(t.before.position);
    data::WorkTable& vade = ctx.ws.table(u"vade");
    const qint64 employee = vade.valueAt(t.employeeRecno, u"nfam").toLongLong();
    const QVariant employeeKey = vade.valueAt(t.employeeRecno, u"nono");

    data::Connection c = ctx.db.connect();
    const data::Result<TransferKeys> keys = drawTransferKeys(c, t);
    if (!keys.ok())
        return data::Status(keys.status).inStep(transferStep + QStringLiteral(": номера записей"));
    const SalaryPeriod period{employee, t.date, t.term, t.after};
    TransferWritten written;
    auto done = data::inOneTransaction(c, QStringLiteral("перевод сотрудника"), [&](data::Connection& open) {
        return writeTheTransfer(open, ctx.g, t, employee, employeeKey, keys.value, period, written);
    });
    if (!done.ok())
        return done.inStep(transferStep);
    return showTheTransfer(ctx, t, employee, keys.value, period, written);
}

data::Status deleteTransfer(shell::Context& ctx, int perevRecno, bool undo)
{
    data::WorkTable& perev = ctx.ws.table(u"perev");
    const qint64 key = perev.valueAt(perevRecno, u"nono").toLongLong();
    data::WorkTable& vade = ctx.ws.table(u"vade");
    const int employeeRecno = ctx.g.nomrec;
    data::FieldValues restored;
    data::Connection c = ctx.db.connect();
    auto done = data::inOneTransaction(c, QStringLiteral("удаление перевода"), [&](data::Connection& open) -> data::Status {
        if (data::Status s = data::deleteRow(open, table(u"perev"), key); !s)
            return s;
        if (!undo)
            return {};
        auto post = employeePost(open, beforeOf(perev, perevRecno));
        if (!post.ok())
            return post.status;
        restored = post.value;
        return data::updateRow(open, table(u"vade"), vade.valueAt(employeeRecno, u"nono"), restored);
    });
    if (!done)
        return done;
    perev.removeAt(perevRecno);
    for (const auto& [field, value] : restored)
        vade.setValueAt(employeeRecno, field, value);
    return {};
}

}  // namespace orders

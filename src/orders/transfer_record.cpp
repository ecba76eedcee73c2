#include "orders/transfer_record.h"

#include "data/counter.h"
#include "data/dialect.h"
#include "data/loaders.h"
#include "data/one_transaction.h"
#include "data/schema.h"
#include "data/section_rows.h"
#include "data/statements.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "orders/salary_history.h"
#include "shell/context.h"
#include "shell/globals.h"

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

}  // namespace

QString vacancyGoneMessage()
{
    return QStringLiteral("Эту вакансию уже заняли с другого рабочего места. Перевод не записан: выберите другую "
                          "вакансию.");
}

data::Result<TransferAdded> addTransfer(shell::Context& ctx, const Transfer& t)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    const qint64 employee = vade.valueAt(t.employeeRecno, u"nfam").toLongLong();
    const QVariant employeeKey = vade.valueAt(t.employeeRecno, u"nono");

    // Keys are drawn first, each on its own; one drawn for an add that then fails stays unused.
    data::Connection c = ctx.db.connect();
    auto key = data::drawSectionKey(c, table(u"perev"));
    if (!key.ok())
        return key.status;
    auto documentNumber = data::drawNumber(c, QStringLiteral("ln2"));
    if (!documentNumber.ok())
        return documentNumber.status;
    qint64 vacancyKey = 0;
    if (t.openVacancy) {
        auto k = data::drawNumber(c, QStringLiteral("lnsotr"));
        if (!k.ok())
            return k.status;
        vacancyKey = k.value;
    }
    qint64 periodKey = 0;
    if (t.addSalaryPeriod) {
        auto k = data::drawSectionKey(c, table(u"oklad"));
        if (!k.ok())
            return k.status;
        periodKey = k.value;
    }

    bool first = false;
    data::FieldValues employeeChanges;
    data::FieldValues vacancy;
    SalaryPeriod period{employee, t.date, t.term, t.after};
    PeriodWritten periodWritten;
    int ordinal = 0;
    auto done = data::inOneTransaction(c, QStringLiteral("перевод сотрудника"), [&](data::Connection& open) -> data::Status {
        if (t.vacancyKey) {
            data::Status taken = data::deleteRow(open, table(u"vade"), *t.vacancyKey);
            if (taken.rowGone())
                return data::Status::localFailure(QStringLiteral("перевод на вакансию"), vacancyGoneMessage());
            if (!taken)
                return taken;
        }
        auto earlier = data::select(open, QStringLiteral("первый перевод"),
                                    QStringLiteral("SELECT COUNT(*) AS ") + q("marked") + QStringLiteral(" FROM ")
                                        + q("perev") + QStringLiteral(" WHERE ") + q("nn") + QStringLiteral(" = ? AND ")
                                        + q("fir") + QStringLiteral(" = 1"),
                                    {employee});
        if (!earlier.ok())
            return earlier.status;
        first = earlier.value->valueAt(1, u"marked").toLongLong() == 0;

        data::SectionRow row{&table(u"perev"), employee, 0, transferValues(t, documentNumber.value, first)};
        auto placed = data::insertSectionRow(open, row, key.value);
        if (!placed.ok())
            return placed.status;
        ordinal = placed.value;

        if (t.applyToEmployee) {
            auto post = employeePost(open, t.after);
            if (!post.ok())
                return post.status;
            employeeChanges = post.value;
        }
        if (first) {
            // The post and pay held before the first transfer, which the personal card prints.
            employeeChanges[QStringLiteral("perokl")] = kopecks(t.before.salary);
            employeeChanges[QStringLiteral("pernad")] = kopecks(t.before.amounts[0]);
            employeeChanges[QStringLiteral("perot")] = t.before.department;
            employeeChanges[QStringLiteral("perdol")] = t.before.position;
        }
        if (!employeeChanges.empty())
            if (data::Status s = data::updateRow(open, table(u"vade"), employeeKey, employeeChanges); !s)
                return s;
        if (t.openVacancy) {
            vacancy = vacancyAtOldPost(ctx.g, t.before, vacancyKey);
            if (data::Status s = data::insertRow(open, table(u"vade"), vacancy); !s)
                return s;
        }
        if (t.addSalaryPeriod) {
            auto w = insertSalaryPeriod(open, period, periodKey);
            if (!w.ok())
                return w.status;
            periodWritten = w.value;
        }
        return {};
    });
    if (!done.ok())
        return done;

    TransferAdded out{key.value, ordinal, 0, first};
    if (!ctx.ws.isOpen(u"perev"))
        ctx.ws.put(data::makeWorkTable(table(u"perev")));
    data::SectionRow row{&table(u"perev"), employee, 0, transferValues(t, documentNumber.value, first)};
    out.recno = data::appendSectionRow(ctx.ws.table(u"perev"), row, {key.value, ordinal});

    const int keep = vade.recno();
    for (const auto& [field, value] : employeeChanges)
        vade.setValueAt(t.employeeRecno, field, value);
    if (t.vacancyKey)
        if (const int taken = recnoOfKey(vade, *t.vacancyKey))
            vade.removeAt(taken);
    if (t.openVacancy)
        vade.append(vacancy);
    vade.go(keep > 0 && !vade.isDeleted(keep) ? keep : t.employeeRecno);
    if (t.addSalaryPeriod) {
        if (!ctx.ws.isOpen(u"oklad"))
            ctx.ws.put(data::makeWorkTable(table(u"oklad")));
        showSalaryPeriod(ctx.ws.table(u"oklad"), period, periodWritten);
    }
    return out;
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

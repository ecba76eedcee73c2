#include "shell/user_accounts.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/counter.h"
#include "data/rows/row_saving.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/password_hash.h"

#include <functional>
#include <optional>

namespace shell {

namespace {

const data::TableDef& table(QStringView name) { return *data::findTable(name); }

QString field(const char* name) { return QString::fromLatin1(name); }

std::optional<QString> passwordHash(const QString& password, data::Status& status)
{
    auto hash = hashPassword(password);
    if (!hash)
        status = data::Status::failure(QStringLiteral("сохранение пароля"),
                                       QStringLiteral("не хватило памяти для расчета хэша пароля"));
    return hash;
}

// The fields the dialog sets, in their stored form.
data::FieldValues dialogFields(const UserDialogValues& v)
{
    return {
        {field("userid"), v.popo1.trimmed()},    {field("level"), v.bbb.trimmed()},
        {field("opis"), v.aaa.trimmed()},        {field("msopen"), v.oof2 == 1},
        {field("email"), v.emella0.trimmed()},   {field("email1"), v.emella00.trimmed()},
        {field("nepok"), v.neppa0},              {field("podp"), v.podpo0.trimmed()},
    };
}

data::Status insertAccessRow(Context& ctx, qint64 n0, const data::WorkTable& chbas, int organisation, bool vib)
{
    const data::TableDef& def = table(u"achba");
    auto key = data::drawNumber(ctx.db, field(def.counter));
    if (!key)
        return key.status;
    const data::FieldValues row{
        {field("nono"), key.value},
        {field("n0"), n0},
        {field("nn"), chbas.valueAt(organisation, u"nn")},
        {field("nam"), chbas.valueAt(organisation, u"nam").toString().trimmed()},
        {field("prim"), chbas.valueAt(organisation, u"prim").toString().trimmed()},
        {field("vib"), vib},
        {field("vivi"), 0},
    };
    if (data::Status s = data::insertRow(ctx.db, def, row); !s)
        return s;
    ctx.ws.table(u"achba").append(row);
    return {};
}

QString q(const char* identifier) { return data::Dialect::quote(field(identifier)); }

const QString kLevelOne = QStringLiteral("1");

// Runs `change` of user `n0`, which may take level 1 from that user, in one transaction
// that first locks the level-1 rows and counts them: two workstations removing each
// other's last administrator at once are served one after the other, and the second
// finds the first one's change.
UserChange keepingAnAdministrator(Context& ctx, qint64 n0, const QString& purpose,
                                  const std::function<data::Status(data::Connection&)>& change)
{
    UserChange out;
    data::Connection c = ctx.db.connect();
    data::Transaction tx(c);
    if (out.status = tx.begin(purpose); !out.status)
        return out;
    if (out.status = c.dialect().lockRows(c, purpose, field("login"), q("level") + QStringLiteral(" = ?"), {kLevelOne});
        !out.status)
        return out;
    auto administrators = data::select(c, purpose,
                                       QStringLiteral("SELECT ") + q("n0") + QStringLiteral(" FROM ") + q("login")
                                           + QStringLiteral(" WHERE ") + q("level") + QStringLiteral(" = ?"),
                                       {kLevelOne});
    if (!administrators) {
        out.status = administrators.status;
        return out;
    }
    bool isAdministrator = false;
    int others = 0;
    const data::WorkTable& found = *administrators.value;
    for (int r = 1; r <= found.recordCount(); ++r) {
        if (found.valueAt(r, 0).toLongLong() == n0)
            isAdministrator = true;
        else
            ++others;
    }
    if (isAdministrator && others == 0) {
        out.lastAdministrator = true;
        return out;
    }
    if (out.status = change(c); !out.status)
        return out;
    out.status = tx.commit(purpose);
    return out;
}

}  // namespace

data::Result<qint64> prepareNewUser(Context& ctx)
{
    data::Result<qint64> out = data::drawNumber(ctx.db, field(table(u"login").counter));
    if (!out)
        return out;
    const data::WorkTable& chbas = ctx.ws.table(u"chbas");
    for (const int organisation : chbas.view()) {
        if (data::Status s = insertAccessRow(ctx, out.value, chbas, organisation, true); !s) {
            out.status = s;
            return out;
        }
    }
    return out;
}

data::Status insertUser(Context& ctx, const UserDialogValues& v)
{
    data::Status s;
    const auto hash = passwordHash(v.popo2, s);
    if (!hash)
        return s;
    data::FieldValues row = dialogFields(v);
    row[field("n0")] = v.npopolz;
    row[field("password")] = *hash;
    row[field("svov")] = false;
    row[field("lastpodr")] = 1;
    row[field("lastpodr1")] = QString();
    if (s = data::insertRow(ctx.db, table(u"login"), row); !s)
        return s;
    ctx.ws.table(u"login").append(row);
    return {};
}

UserChange updateUser(Context& ctx, int recno, const UserDialogValues& v)
{
    UserChange out;
    data::WorkTable& login = ctx.ws.table(u"login");
    data::FieldValues changes = dialogFields(v);
    if (!v.popo2.trimmed().isEmpty()) {
        const auto hash = passwordHash(v.popo2, out.status);
        if (!hash)
            return out;
        changes[field("password")] = *hash;
    }
    const qint64 n0 = login.valueAt(recno, u"n0").toLongLong();
    const auto write = [&](data::Connection& c) { return data::updateRow(c, table(u"login"), n0, changes); };
    if (v.bbb.trimmed() == kLevelOne) {
        data::Connection c = ctx.db.connect();
        out.status = write(c);
    } else {
        out = keepingAnAdministrator(ctx, n0, QStringLiteral("изменение пользователя"), write);
    }
    if (!out.status || out.lastAdministrator)
        return out;
    for (const auto& [name, value] : changes)
        login.setValueAt(recno, name, value);
    return out;
}

UserChange deleteUser(Context& ctx, int recno)
{
    data::WorkTable& login = ctx.ws.table(u"login");
    const qint64 n0 = login.valueAt(recno, u"n0").toLongLong();
    UserChange out = keepingAnAdministrator(ctx, n0, QStringLiteral("удаление пользователя"), [&](data::Connection& c) {
        return data::deleteRow(c, table(u"login"), n0);
    });
    if (out.status && !out.lastAdministrator)
        login.removeAt(recno);
    return out;
}

AccessChoices accessChoices(Context& ctx, qint64 n0)
{
    const data::WorkTable& chbas = ctx.ws.table(u"chbas");
    const data::WorkTable& achba = ctx.ws.table(u"achba");
    AccessChoices out;
    for (const int organisation : chbas.view()) {
        AccessChoice c;
        c.nn = chbas.valueAt(organisation, u"nn").toLongLong();
        c.name = chbas.valueAt(organisation, u"nam").toString().trimmed();
        for (int recno = 1; recno <= achba.recordCount() && !c.vib; ++recno)
            c.vib = !achba.isDeleted(recno) && achba.valueAt(recno, u"n0").toLongLong() == n0
                    && achba.valueAt(recno, u"nn").toLongLong() == c.nn && achba.valueAt(recno, u"vib").toBool();
        out.push_back(c);
    }
    return out;
}

data::Status saveAccess(Context& ctx, qint64 n0, const AccessChoices& choices)
{
    const data::TableDef& def = table(u"achba");
    data::WorkTable& achba = ctx.ws.table(u"achba");
    const data::WorkTable& chbas = ctx.ws.table(u"chbas");
    for (const AccessChoice& c : choices) {
        bool hasRow = false;
        for (int recno = 1; recno <= achba.recordCount(); ++recno) {
            if (achba.isDeleted(recno) || achba.valueAt(recno, u"n0").toLongLong() != n0
                || achba.valueAt(recno, u"nn").toLongLong() != c.nn)
                continue;
            hasRow = true;
            if (data::Status s = data::saveField(ctx.db, def, achba, recno, field("vib"), c.vib); !s)
                return s;
        }
        if (hasRow || !c.vib)
            continue;
        for (const int organisation : chbas.view()) {
            if (chbas.valueAt(organisation, u"nn").toLongLong() != c.nn)
                continue;
            if (data::Status s = insertAccessRow(ctx, n0, chbas, organisation, true); !s)
                return s;
            break;
        }
    }
    return {};
}

data::Result<qint64> administratorsBesides(Context& ctx, qint64 n0)
{
    data::Result<qint64> out;
    data::Connection c = ctx.db.connect();
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + q("login") + QStringLiteral(" WHERE ") + q("level")
                        + QStringLiteral(" = ? AND ") + q("n0") + QStringLiteral(" <> ?");
    auto rows = data::select(c, QStringLiteral("проверка пользователей с уровнем доступа 1"), sql, {kLevelOne, n0});
    if (!rows) {
        out.status = rows.status;
        return out;
    }
    out.value = rows.value->eof() ? 0 : rows.value->valueAt(rows.value->recno(), 0).toLongLong();
    return out;
}

data::Status savePasswordLoginOff(Context& ctx, bool off)
{
    return data::saveSetting(ctx.db, ctx.ws, table(u"nast"), {{field("kl1"), off}});
}

}  // namespace shell

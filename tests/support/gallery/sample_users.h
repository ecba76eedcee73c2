#pragma once

// A few users for the pictures of the login and users forms, added once to the gallery's
// database.

#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/password_hash.h"

namespace gallery {

inline void addSampleUsers(shell::Context& ctx)
{
    data::Workspace own;
    if (!data::zapros(ctx.db, own, u"login").ok() || own.table(u"login").recordCount() > 0)
        return;
    const struct {
        qint64 n0;
        const char16_t* userid;
        const char* level;
        const char16_t* opis;
    } users[] = {
        {1, u"Администратор", "1", u"Полный доступ"},
        {2, u"Иванова Мария Петровна", "3", u"Кадровая служба"},
        {3, u"Сиваков Олег Николаевич", "2", u"Бухгалтерия"},
        {4, u"Петрова Анна Сергеевна", "4", u"Просмотр"},
    };
    const QString hash = shell::hashPassword(QStringLiteral("пароль")).value_or(QString());
    for (const auto& u : users)
        (void)data::insertRow(ctx.db, *data::findTable(u"login"),
                              {{QStringLiteral("n0"), u.n0}, {QStringLiteral("userid"), QString::fromUtf16(u.userid)},
                               {QStringLiteral("password"), hash}, {QStringLiteral("level"), QString::fromLatin1(u.level)},
                               {QStringLiteral("opis"), QString::fromUtf16(u.opis)}});
}

}  // namespace gallery

#include "shell/employee_names.h"

#include <QStringList>

namespace shell {

namespace {

QString part(const data::WorkTable& vade, int recno, QStringView field)
{
    return vade.valueAt(recno, field).toString().trimmed();
}

}  // namespace

QString fullName(const data::WorkTable& vade, int recno)
{
    QStringList parts;
    for (QStringView field : {QStringView(u"family"), QStringView(u"name"), QStringView(u"name1")})
        if (const QString p = part(vade, recno, field); !p.isEmpty())
            parts << p;
    return parts.join(QLatin1Char(' '));
}

QString shortName(const data::WorkTable& vade, int recno)
{
    QStringList parts;
    if (const QString family = part(vade, recno, u"family"); !family.isEmpty())
        parts << family;
    for (QStringView field : {QStringView(u"name"), QStringView(u"name1")})
        if (const QString p = part(vade, recno, field); !p.isEmpty())
            parts << p.left(1) + QLatin1Char('.');
    return parts.join(QLatin1Char(' '));
}

}  // namespace shell

#include "register/creation_template.h"

#include "data/tables/schema.h"
#include "data/work/values.h"
#include "shell/globals.h"

namespace reg {

data::FieldValues creationTemplate(const shell::Globals& g, RowKind kind, qint64 nono, qint64 nfam,
                                   const QString& tn, const QDate& today)
{
    data::FieldValues row;
    for (const data::ColumnDef& column : data::declaredTable(u"vade").columns)
        row[data::fieldName(column)] = data::blankValue(data::fieldKind(column.kind));

    const bool employee = kind == RowKind::Employee;
    row[QStringLiteral("nono")] = nono;
    row[QStringLiteral("nfam")] = employee ? nfam : qint64{0};
    row[QStringLiteral("nfil")] = g.upravl.trimmed();
    row[QStringLiteral("tn")] = tn;
    row[QStringLiteral("pol")] = QStringLiteral("муж");
    row[QStringLiteral("prof")] = employee ? QStringLiteral("да") : QString();
    row[QStringLiteral("dokl")] = 1.0;
    row[QStringLiteral("his")] = !employee;
    row[QStringLiteral("datt")] = today;
    row[QStringLiteral("user1")] = g.usid;
    row[QStringLiteral("levv")] = g.lev;
    return row;
}

}  // namespace reg

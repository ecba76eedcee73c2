#include "staff/directory_pick.h"

#include "data/connection/connection.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"

#include <QVariantList>

#include <vector>

namespace staff {

namespace {

QString quoted(const QString& identifier) { return u'"' + identifier + u'"'; }

// The seven `vade` columns of a kind with the pick's values, name last.
std::vector<std::pair<QString, QString>> columnValues(const DirectoryTraits& t, const DirectoryPick& pick)
{
    const QString cases[] = {pick.cases.genitive, pick.cases.dative, pick.cases.accusative, pick.cases.instrumental,
                             pick.cases.prepositional};
    std::vector<std::pair<QString, QString>> out{{t.vadeCode, pick.code}};
    for (int i = 0; i < t.vadeCases.size(); ++i)
        out.emplace_back(t.vadeCases.at(i), cases[i]);
    out.emplace_back(t.vadeName, pick.name);
    return out;
}

}  // namespace

DirectoryPick pickFromRow(const data::WorkTable& directory, int recno)
{
    const auto text = [&](QStringView field) {
        return directory.hasField(field) ? directory.valueAt(recno, field).toString().trimmed() : QString();
    };
    if (directory.hasField(u"vidotp"))
        return {text(u"nn1"), text(u"vidotp"), {}, directory.valueAt(recno, u"neop").toBool()};
    return {text(u"nn"), text(u"nam"),
            {text(u"rodit"), text(u"dat"), text(u"vinit"), text(u"tvorit"), text(u"predl")}};
}

QString currentName(const data::WorkTable& vade, int recno, DirectoryKind kind)
{
    return vade.valueAt(recno, directoryTraits(kind).vadeName).toString().trimmed();
}

data::Status applyPick(data::Database& db, data::Workspace& ws, DirectoryKind kind, int vadeRecno,
                       const DirectoryPick& pick, ApplyScope scope)
{
    const DirectoryTraits& t = directoryTraits(kind);
    data::WorkTable& vade = ws.table(u"vade");
    const auto values = columnValues(t, pick);

    std::vector<int> rows;
    if (scope == ApplyScope::ThisRow) {
        data::FieldValues fields;
        for (const auto& [field, value] : values)
            fields[field] = value;
        if (data::Status written =
                data::updateRow(db, *data::findTable(u"vade"), vade.valueAt(vadeRecno, u"nono"), fields);
            !written)
            return written;
        rows.push_back(vadeRecno);
    } else {
        const QString oldName = currentName(vade, vadeRecno, kind);
        QStringList assignments;
        QVariantList params;
        for (const auto& [field, value] : values) {
            assignments << quoted(field) + QStringLiteral(" = ?");
            params << value;
        }
        params << oldName;
        // LTRIM(RTRIM()) rather than TRIM(): every server the program reaches knows it.
        // Rows picked by the name: the server has as many as it has, none included.
        const QString sql = QStringLiteral("UPDATE \"vade\" SET ") + assignments.join(QStringLiteral(", "))
                            + QStringLiteral(" WHERE LTRIM(RTRIM(") + quoted(t.vadeName) + QStringLiteral(")) = ?");
        data::Connection connection = db.connect();
        if (data::Status written = data::exec(connection, QStringLiteral("переименование во всех записях"), sql, params,
                                                   data::ZeroRows::Allowed);
            !written)
            return written;
        for (int recno = 1; recno <= vade.recordCount(); ++recno)
            if (!vade.isDeleted(recno) && currentName(vade, recno, kind) == oldName)
                rows.push_back(recno);
    }

    for (int recno : rows)
        for (const auto& [field, value] : values)
            vade.setValueAt(recno, field, value);
    return {};
}

}  // namespace staff

#include "staff/directory_rows.h"

#include "data/counter.h"
#include "data/loaders.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/workspace.h"

#include <algorithm>

namespace staff {

const DirectoryTraits& directoryTraits(DirectoryKind kind)
{
    static const DirectoryTraits departments{
        QStringLiteral("spstpod"),
        QStringLiteral("lnspstpod"),
        QStringLiteral("spstpod"),
        QStringLiteral("Справочник Отделов"),
        QStringLiteral("Код отдела"),
        QStringLiteral("Название отдела"),
        QStringLiteral("справочник отделов"),
        QStringLiteral("padegotdel"),
        QStringLiteral("voprosotdel"),
        QStringLiteral("nspod"),
        QStringLiteral("spod"),
        {QStringLiteral("rodot"), QStringLiteral("dodot"), QStringLiteral("vinotd"), QStringLiteral("tvorotd"),
         QStringLiteral("predotd")},
    };
    static const DirectoryTraits positions{
        QStringLiteral("spdoll"),
        QStringLiteral("lnspdoll"),
        QStringLiteral("spdoll"),
        QStringLiteral("Справочник Должностей"),
        QStringLiteral("Код"),
        QStringLiteral("Должность"),
        QStringLiteral("справочник должностей"),
        QStringLiteral("padegdolsh"),
        QStringLiteral("voprosdol"),
        QStringLiteral("ndoltru"),
        QStringLiteral("doltru"),
        {QStringLiteral("roddolsh"), QStringLiteral("datdolsh"), QStringLiteral("vindolsh"),
         QStringLiteral("tvordolsh"), QStringLiteral("preddolsh")},
    };
    static const DirectoryTraits vacationTypes = [] {
        DirectoryTraits t{QStringLiteral("vidot"), QStringLiteral("lnvidot"), QStringLiteral("vidott"),
                          QStringLiteral("Справочник  Видов отпусков"), QStringLiteral("№пп"),
                          QStringLiteral("Вид отпуска"), QStringLiteral("справочник видов отпусков"),
                          {}, {}, {}, {}, {}};
        t.codeField = QStringLiteral("nn1");
        t.nameField = QStringLiteral("vidotp");
        t.flagField = QStringLiteral("neop");
        t.flagCaption = QStringLiteral("Не оплачиваемый");
        t.caseForms = false;
        return t;
    }();
    switch (kind) {
    case DirectoryKind::Departments: return departments;
    case DirectoryKind::Positions: return positions;
    case DirectoryKind::VacationTypes: return vacationTypes;
    }
    return departments;
}

const QStringList& directoryCaseFields()
{
    static const QStringList fields{QStringLiteral("rodit"), QStringLiteral("dat"), QStringLiteral("vinit"),
                                    QStringLiteral("tvorit"), QStringLiteral("predl")};
    return fields;
}

data::Status loadDirectory(data::Database& db, data::Workspace& ws, DirectoryKind kind)
{
    const DirectoryTraits& t = directoryTraits(kind);
    data::Status loaded = data::zapros(db, ws, t.table);
    if (data::WorkTable* rows = ws.find(t.table)) {
        rows->setOrder(QStringLiteral("1"));
        rows->first();
    }
    return loaded;
}

data::Result<int> addDirectoryRow(data::Database& db, data::Workspace& ws, DirectoryKind kind)
{
    const DirectoryTraits& t = directoryTraits(kind);
    if (data::Status loaded = loadDirectory(db, ws, kind); !loaded)
        return {0, loaded};
    const data::Result<qint64> key = data::drawNumber(db, t.counter);
    if (!key)
        return {0, key.status};

    data::FieldValues values;
    if (kind == DirectoryKind::VacationTypes) {
        values = {{QStringLiteral("nn"), 0},
                  {QStringLiteral("nn1"), 0},
                  {QStringLiteral("vidotp"), QString()},
                  {QStringLiteral("neop"), false},
                  {QStringLiteral("nono"), key.value}};
    } else {
        values = {{QStringLiteral("nn"), QString()},
                  {QStringLiteral("nam"), QString()},
                  {QStringLiteral("kl"), 0},
                  {QStringLiteral("nono"), key.value}};
        if (kind == DirectoryKind::Positions)
            values[QStringLiteral("objaz")] = QString();
        for (const QString& field : directoryCaseFields())
            values[field] = QString();
    }
    if (data::Status inserted = data::insertRow(db, *data::findTable(t.table), values); !inserted)
        return {0, inserted};

    data::WorkTable& rows = ws.table(t.table);
    return {rows.append(values), {}};
}

data::Status deleteDirectoryRow(data::Database& db, data::Workspace& ws, DirectoryKind kind, int recno)
{
    const DirectoryTraits& t = directoryTraits(kind);
    data::WorkTable& rows = ws.table(t.table);
    if (data::Status deleted = data::deleteRow(db, *data::findTable(t.table), rows.valueAt(recno, u"nono"));
        !deleted)
        return deleted;

    const std::vector<int> before = rows.view();
    const auto place = std::find(before.begin(), before.end(), recno);
    rows.removeAt(recno);
    if (place == before.end()) {
        rows.first();
    } else if (place + 1 != before.end()) {
        rows.go(*(place + 1));
    } else if (place != before.begin()) {
        rows.go(*(place - 1));
    } else {
        rows.first();  // the table is empty now: eof
    }
    return {};
}

data::WorkTable::Filter nameContains(const QString& text, DirectoryKind kind)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return {};
    const QString name = directoryTraits(kind).nameField;
    const bool byOrdinal = kind == DirectoryKind::VacationTypes;
    return [wanted, name, byOrdinal](const data::WorkTable& t, int recno) {
        if (t.valueAt(recno, name).toString().trimmed().contains(wanted, Qt::CaseInsensitive))
            return true;
        return byOrdinal && QString::number(t.valueAt(recno, u"nn1").toLongLong()).contains(wanted);
    };
}

}  // namespace staff

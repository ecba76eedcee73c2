#include "staff/directory_rows.h"

#include "data/rows/counter.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"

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
    return loadDirectoryTable(db, ws, directoryTraits(kind).table);
}

data::Result<int> addDirectoryRow(data::Database& db, data::Workspace& ws, DirectoryKind kind)
{
    return addDirectoryTableRow(db, ws, directoryTraits(kind).table);
}

data::Status deleteDirectoryRow(data::Database& db, data::Workspace& ws, DirectoryKind kind, int recno)
{
    return deleteDirectoryTableRow(db, ws, directoryTraits(kind).table, recno);
}

data::Status loadDirectoryTable(data::Database& db, data::Workspace& ws, const QString& table)
{
    data::Status loaded = data::zapros(db, ws, table);
    if (data::WorkTable* rows = ws.find(table)) {
        // A small directory has no declared order: its wording in alphabetical order.
        if (!rows->tags().contains(QStringLiteral("1")) && rows->fieldIndex(u"nam") >= 0)
            rows->defineTag(QStringLiteral("1"), QStringList{QStringLiteral("nam")});
        rows->setOrder(QStringLiteral("1"));
        rows->first();
    }
    return loaded;
}

data::Result<int> addDirectoryTableRow(data::Database& db, data::Workspace& ws, const QString& table)
{
    const data::TableDef& def = data::declaredTable(table);
    if (data::Status loaded = loadDirectoryTable(db, ws, table); !loaded)
        return {0, loaded};
    const data::Result<qint64> key = data::drawNumber(db, QString::fromLatin1(def.counter));
    if (!key)
        return {0, key.status};

    data::FieldValues values;
    for (const data::ColumnDef& column : def.columns) {
        const bool text = column.kind == data::ColumnKind::Text || column.kind == data::ColumnKind::Memo
                          || data::isDateKind(column.kind);
        values[QString::fromLatin1(column.name)] = text ? QVariant(QString()) : QVariant(0);
    }
    values[QString::fromLatin1(def.key)] = key.value;
    data::WorkTable& rows = ws.table(table);
    // A directory numbered by its ordinal (the vacation types) numbers the new row after
    // the last one, not 0.
    if (const int ordinal = rows.fieldIndex(u"nn1"); ordinal >= 0) {
        qint64 last = 0;
        for (int recno = 1; recno <= rows.recordCount(); ++recno)
            if (!rows.isDeleted(recno))
                last = std::max(last, rows.valueAt(recno, ordinal).toLongLong());
        values[QStringLiteral("nn1")] = last + 1;
    }
    if (data::Status inserted = data::insertRow(db, def, values); !inserted)
        return {0, inserted};
    return {rows.append(values), {}};
}

data::Status deleteDirectoryTableRow(data::Database& db, data::Workspace& ws, const QString& table, int recno)
{
    data::WorkTable& rows = ws.table(table);
    if (data::Status deleted = data::deleteRow(db, data::declaredTable(table), rows.valueAt(recno, u"nono"));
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

// The check of a SQLite archive: its storage, its objects and columns as the program makes
// them, and the words of a copy of its rows that failed.

#include "data/archive/sqlite_archive.h"

#include "data/archive/restore_steps.h"
#include "data/connection/dialect.h"
#include "data/rows/table_stamps.h"
#include "data/tables/schema.h"

namespace data::sqlite_archive {

using namespace restore_detail;

// The first object of a SQLite backup that the program does not make, described for the
// user, or an empty text. Only the declared tables, their automatic key indexes and the
// change-stamp triggers exactly as the program makes them pass: nothing of the file but
// its rows is taken, and a file with more in it was not made by the program.
namespace {

std::optional<QString> foreignSqliteObject(const Archive& a, QString& error)
{
    SqliteStatement statement =
        prepare(a.db, QStringLiteral("SELECT type, name, tbl_name, sql FROM ") + a.object(QStringLiteral("sqlite_master")), error);
    if (!statement)
        return std::nullopt;
    sqlite3_stmt* s = statement.get();
    const std::unique_ptr<Dialect> ours = makeDialect(ServerKind::Embedded);
    const QStringList& stamped = stampedTables();
    QString foreign;
    int rc;
    while (foreign.isEmpty() && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        const QString type = textOf(s, 0), name = textOf(s, 1), table = textOf(s, 2);
        const bool internal = name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
        if (type == u"table") {
            if (!internal && !findTable(name))
                foreign = QStringLiteral("в нём есть чужая таблица ") + name;
            else if (textOf(s, 3).trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
                foreign = QStringLiteral("в нём есть виртуальная таблица ") + name;
        } else if (type == u"index") {
            // The program declares no index of its own; SQLite's for a key has no text.
            if (sqlite3_column_type(s, 3) != SQLITE_NULL)
                foreign = QStringLiteral("в нём есть чужой индекс ") + name;
        } else if (type == u"trigger") {
            bool known = false;
            if (stamped.contains(table))
                for (const Dialect::Trigger& t : ours->stampTriggers(table))
                    known = known || (t.name == name && t.statement == textOf(s, 3));
            if (!known)
                foreign = QStringLiteral("в нём есть чужой триггер ") + name;
        } else {
            foreign = QStringLiteral("в нём есть ") + (type == u"view" ? QStringLiteral("представление ") : type + u' ')
                      + name;
        }
    }
    if (foreign.isEmpty() && rc != SQLITE_DONE) {
        error = errorOf(a.db);
        return std::nullopt;
    }
    return foreign;
}

QString tableInfo(const Archive& a, const TableDef& table)
{
    return QStringLiteral("PRAGMA ") + a.object(QStringLiteral("table_xinfo(")) + Dialect::quote(QString::fromLatin1(table.name))
           + u')';
}

// Why a declared table of the file does not have the declared columns, or an empty text.
// A computed column is refused too: reading it would evaluate the file's expression.
std::optional<QString> foreignColumns(const Archive& a, const TableDef& table, QString& error)
{
    const QString info = tableInfo(a, table);
    const std::optional<QStringList> names = sqliteColumn(a.db, info, error, 1);
    const std::optional<QStringList> hidden = sqliteColumn(a.db, info, error, 6);
    if (!names || !hidden)
        return std::nullopt;
    for (qsizetype i = 0; i < names->size(); ++i)
        if (hidden->value(i) != u"0")
            return QStringLiteral("в таблице %1 есть вычисляемый столбец %2").arg(QString::fromLatin1(table.name), names->at(i));
    return columnsFault(table, *names);
}

}  // namespace

std::optional<QStringList> archivedColumnNames(const Archive& a, const TableDef& table, QString& error)
{
    return sqliteColumn(a.db, tableInfo(a, table), error, 1);
}

std::optional<std::vector<const ColumnDef*>> archivedColumns(const Archive& a, const TableDef& table, QString& error)
{
    const std::optional<QStringList> names = archivedColumnNames(a, table, error);
    if (!names)
        return std::nullopt;
    return declaredColumnsAmong(table, *names);
}

std::optional<std::vector<ArchivedTable>> archivedTables(const Archive& a, QString& error)
{
    const std::optional<QStringList> tables = presentTables(a, error);
    if (!tables)
        return std::nullopt;
    std::vector<ArchivedTable> out;
    for (const TableDef& t : allTables()) {
        if (!rowsComeFromArchive(t) || !tables->contains(QString::fromLatin1(t.name)))
            continue;
        std::optional<std::vector<const ColumnDef*>> columns = archivedColumns(a, t, error);
        if (!columns)
            return std::nullopt;
        out.push_back({&t, std::move(*columns)});
    }
    return out;
}

std::optional<QStringList> presentTables(const Archive& a, QString& error)
{
    return sqliteColumn(a.db, QStringLiteral("SELECT lower(name) FROM %1 WHERE type = 'table'").arg(a.object(QStringLiteral("sqlite_master"))),
                        error);
}

Status storageFault(const Archive& a)
{
    QString error;
    const std::optional<QStringList> check = sqliteColumn(a.db, QStringLiteral("PRAGMA ") + a.object(QStringLiteral("quick_check")), error);
    if (!check)
        return readFault(a.db, error);
    if (check->value(0) != u"ok")
        return Status::failure(restorePurpose(), QStringLiteral("архив повреждён: ") + storageFindings(*check));
    return {};
}

Status sqliteBackupFault(const Archive& a, StorageCheck checkStorage)
{
    QString error;
    // Damage first: the list of objects below may come from a page that is only half there.
    if (checkStorage == StorageCheck::Quick)
        if (Status s = storageFault(a); !s)
            return s;
    const std::optional<QStringList> tables = presentTables(a, error);
    if (!tables)
        return readFault(a.db, error);
    if (const QString missing = missingTables(*tables); !missing.isEmpty())
        return notABackup(QStringLiteral("в нём нет таблиц ") + missing);
    const std::optional<QString> foreign = foreignSqliteObject(a, error);
    if (!foreign)
        return notABackup(error);
    if (!foreign->isEmpty())
        return notABackup(*foreign);
    for (const TableDef& t : allTables()) {
        if (!tables->contains(QString::fromLatin1(t.name)))
            continue;
        const std::optional<QString> fault = foreignColumns(a, t, error);
        if (!fault)
            return notABackup(error);
        if (!fault->isEmpty())
            return notABackup(*fault);
    }
    return {};
}

namespace {

// The first value of `table`'s key that the archive's rows hold twice, as the rebuilt table
// holds them: its column's type makes the texts '01' and ' 1' the number 1 there, as a
// server's does; or nothing.
std::optional<QString> keyTwice(sqlite3* db, const Archive& from, const TableDef& table)
{
    if (!table.key)
        return std::nullopt;
    const QString key = Dialect::quote(QString::fromLatin1(table.key));
    const QString type = makeDialect(ServerKind::Embedded)->columnType(*table.column(QString::fromLatin1(table.key)));
    QString error;
    if (!execSqlite(db, QStringLiteral("CREATE TEMP TABLE \"keys_read\" (\"k\" %1); INSERT INTO temp.\"keys_read\" SELECT %2 FROM %3")
                            .arg(type, key, from.object(Dialect::quote(QString::fromLatin1(table.name)))))
             .ok())
        return std::nullopt;
    const std::optional<QStringList> twice =
        sqliteColumn(db, QStringLiteral("SELECT \"k\" FROM temp.\"keys_read\" GROUP BY \"k\" HAVING count(*) > 1 LIMIT 1"), error);
    (void)execSqlite(db, QStringLiteral("DROP TABLE temp.\"keys_read\""));
    if (!twice || twice->isEmpty())
        return std::nullopt;
    return twice->front();
}

}  // namespace

QStringList quotedNames(const std::vector<const ColumnDef*>& columns)
{
    QStringList names;
    for (const ColumnDef* c : columns)
        names << Dialect::quote(QString::fromLatin1(c->name));
    return names;
}

Status rowsFault(sqlite3* db, const Archive& from, const TableDef& table)
{
    // Taken before any other statement on the connection replaces them.
    const int code = sqlite3_extended_errcode(db) & 0xff;
    const QString why = QString::fromLatin1(table.name) + QStringLiteral(": ") + errorOf(db);
    if (code == SQLITE_CONSTRAINT)
        if (const std::optional<QString> twice = keyTwice(db, from, table))
            return notABackup(QStringLiteral("в столбце %1 значение %2 повторяется")
                                  .arg(columnNamed(table, *table.column(QString::fromLatin1(table.key))), twice->left(40)));
    return code == SQLITE_CORRUPT ? readFault(db, why) : Status::failure(restorePurpose(), why);
}

}  // namespace data::sqlite_archive

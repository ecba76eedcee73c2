#include "data/archive/restore_steps.h"

#include "data/connection/dialect.h"
#include "data/rows/table_stamps.h"
#include "data/tables/schema.h"
#include "data/update/starting_entries.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>


#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace restore_detail {

QString restorePurpose() { return QStringLiteral("загрузка базы из архива"); }

Status notABackup(const QString& why)
{
    return Status::failure(restorePurpose(), QStringLiteral("файл не является архивом базы Штатории (") + why
                                                 + QLatin1Char(')'));
}

QString fewOf(const QStringList& names)
{
    constexpr int shown = 5;
    if (names.size() <= shown)
        return names.join(QStringLiteral(", "));
    return QStringLiteral("%1 и ещё %2 (всего %3)")
        .arg(names.mid(0, shown).join(QStringLiteral(", ")))
        .arg(names.size() - shown)
        .arg(names.size());
}

QString missingTables(const QStringList& present)
{
    QStringList missing;
    for (const TableDef& t : allTables())
        if (!t.addedLater && !present.contains(QString::fromLatin1(t.name)))
            missing << QString::fromLatin1(t.name);
    return fewOf(missing);
}

namespace {

// Why the file cannot be reached, in the program's words: the system's own are English.
QString unreachable(const QString& file, int error)
{
    const QString shown = QDir::toNativeSeparators(file);
    switch (error) {
    case ENOENT:
    case ENOTDIR: return QStringLiteral("файл %1 не найден").arg(shown);
    case EACCES:
    case EPERM: return QStringLiteral("нет прав на чтение файла %1").arg(shown);
    case ELOOP: return QStringLiteral("файл %1 не найден: ссылки в его пути указывают друг на друга по кругу").arg(shown);
    case ENAMETOOLONG: return QStringLiteral("слишком длинный путь к файлу %1").arg(shown);
    case EIO: return QStringLiteral("файл %1 не читается: ошибка чтения диска").arg(shown);
    default: return QStringLiteral("файл %1 недоступен (код ошибки системы %2)").arg(shown).arg(error);
    }
}

}  // namespace

namespace {

QString notARegularFile(const struct stat& st)
{
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("выбрана папка, а не файл архива");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("выбран не обычный файл, а %1; архив базы — обычный файл")
            .arg(S_ISFIFO(st.st_mode) ? QStringLiteral("канал (FIFO)")
                 : S_ISSOCK(st.st_mode) ? QStringLiteral("сокет")
                                        : QStringLiteral("устройство"));
    return {};
}

}  // namespace

int openForReading(const QString& file, QString& fault)
{
    const QByteArray name = QFile::encodeName(file);
    // Looked at before it is opened: opening a device may do something, a pipe would wait.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        fault = unreachable(file, errno);
        return -1;
    }
    if (fault = notARegularFile(st); !fault.isEmpty())
        return -1;
    // Without waiting, and looked at again once open: the name may have changed between.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        fault = unreachable(file, errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        fault = unreachable(file, errno);
        ::close(fd);
        return -1;
    }
    if (fault = notARegularFile(st); !fault.isEmpty()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QString notAFileFault(const QString& file)
{
    QString fault;
    if (const int fd = openForReading(file, fault); fd >= 0)
        ::close(fd);
    return fault;
}

QString storageFindings(const QStringList& lines)
{
    const QString first = lines.value(0).left(200);
    if (lines.size() <= 1)
        return first;
    return QStringLiteral("%1 (всего замечаний проверки: %2)").arg(first).arg(lines.size());
}

QString columnsFault(const TableDef& table, const QStringList& columns)
{
    const QString name = QString::fromLatin1(table.name);
    QSet<QString> declared, seen;
    for (const ColumnDef& c : table.columns)
        declared.insert(QString::fromLatin1(c.name));
    QStringList extra;
    for (const QString& c : columns) {
        const QString lower = c.toLower();
        // The second of two would be written over the first, or refused by the server.
        if (seen.contains(lower))
            return QStringLiteral("в таблице %1 столбец %2 назван дважды").arg(name, c);
        seen.insert(lower);
        if (!declared.contains(lower))
            extra << c;
    }
    if (!extra.isEmpty())
        return (extra.size() == 1 ? QStringLiteral("в таблице %1 есть чужой столбец %2")
                                  : QStringLiteral("в таблице %1 есть чужие столбцы %2"))
            .arg(name, fewOf(extra));
    // Without its key the rows would be numbered anew, and nothing else points at them.
    if (table.key && !seen.contains(QString::fromLatin1(table.key)))
        return QStringLiteral("в таблице %1 нет ключевого столбца %2").arg(name, QString::fromLatin1(table.key));
    // An earlier version's archive lacks only what a later one added.
    QStringList missing;
    for (const ColumnDef& c : table.columns)
        if (!c.addedLater && !seen.contains(QString::fromLatin1(c.name)))
            missing << QString::fromLatin1(c.name);
    if (missing.isEmpty())
        return {};
    return (missing.size() == 1 ? QStringLiteral("в таблице %1 нет столбца %2") : QStringLiteral("в таблице %1 нет столбцов %2"))
        .arg(name, fewOf(missing));
}

std::vector<const ColumnDef*> declaredColumnsAmong(const TableDef& table, const QStringList& names)
{
    std::vector<const ColumnDef*> out;
    for (const ColumnDef& c : table.columns)
        if (names.contains(QString::fromLatin1(c.name), Qt::CaseInsensitive))
            out.push_back(&c);
    return out;
}

bool rowsComeFromArchive(const TableDef& table) { return qstrcmp(table.name, "tabver") != 0; }

Status fillTablesItLacks(Connection& c, const QStringList& present)
{
    for (const TableDef& t : allTables()) {
        const QString name = QString::fromLatin1(t.name);
        if (!t.addedLater || !rowsComeFromArchive(t) || present.contains(name))
            continue;
        if (const Result<bool> filled = addStartingEntriesOf(c, name, EntryKeys::InCallersTransaction); !filled.ok())
            return filled.status;
    }
    return {};
}

}  // namespace restore_detail

using namespace restore_detail;

const QStringList& tablesOfEveryBackup()
{
    static const QStringList tables{QStringLiteral("vade"), QStringLiteral("chbas"), QStringLiteral("nast"),
                                    QStringLiteral("login"), QStringLiteral("syslog")};
    return tables;
}

namespace restore_detail {

QString msSqlSideDatabase(const QString& live) { return live.trimmed() + QStringLiteral("_shtatoria_restore"); }

QStringList msSqlDropSide(const QString& live)
{
    const QString name = msSqlSideDatabase(live);
    const QString literal = QStringLiteral("N'") + QString(name).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    const QString side = Dialect::quote(name);
    return {QStringLiteral("IF DB_ID(%1) IS NOT NULL ALTER DATABASE %2 SET SINGLE_USER WITH ROLLBACK IMMEDIATE").arg(literal, side),
            QStringLiteral("IF DB_ID(%1) IS NOT NULL DROP DATABASE %2").arg(literal, side)};
}

QString msSqlCopyRows(const TableDef& table, const QStringList& sideColumns, const QString& side, const QString& schema)
{
    const QString name = Dialect::quote(QString::fromLatin1(table.name));
    QStringList columns;
    for (const ColumnDef* c : declaredColumnsAmong(table, sideColumns))
        columns << Dialect::quote(QString::fromLatin1(c->name));
    const QString list = columns.join(QStringLiteral(", "));
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3.%4.%1").arg(name, list, Dialect::quote(side), Dialect::quote(schema));
}

}  // namespace restore_detail

Status checkMsSqlBackup(Connection& c, const ConnectionSettings& settings, const QString& file)
{
    QSqlQuery q(c.sql());
    if (!q.prepare(QStringLiteral("RESTORE HEADERONLY FROM DISK = ?")))
        return notABackup(q.lastError().text());
    q.addBindValue(file);
    if (!q.exec() || !q.next())
        return notABackup(q.lastError().text());
    // A backup of another database on the server is somebody else's data.
    const QString name = q.record().value(QStringLiteral("DatabaseName")).toString().trimmed();
    if (name.compare(settings.database.trimmed(), Qt::CaseInsensitive) != 0)
        return notABackup(QStringLiteral("это архив базы ") + name);
    return {};
}

namespace {

// The statements of the SQL Server restore, on the one connection it runs on.
class MsSqlSteps {
public:
    explicit MsSqlSteps(Connection& c) : q_(c.sql()) {}

    Status exec(const QString& sql, const QVariantList& params = {})
    {
        if (!q_.prepare(sql))
            return Status::failure(restorePurpose(), q_.lastError().text());
        for (const QVariant& p : params)
            q_.addBindValue(p);
        if (!q_.exec())
            return Status::failure(restorePurpose(), q_.lastError().text());
        // A restore reports a failure in a later result.
        while (q_.nextResult()) {
        }
        if (q_.lastError().isValid())
            return Status::failure(restorePurpose(), q_.lastError().text());
        return {};
    }

    // The first `columns` values of every row, as texts.
    Result<std::vector<QStringList>> rows(const QString& sql, const QVariantList& params, int columns)
    {
        if (!q_.prepare(sql))
            return Status::failure(restorePurpose(), q_.lastError().text());
        for (const QVariant& p : params)
            q_.addBindValue(p);
        if (!q_.exec())
            return Status::failure(restorePurpose(), q_.lastError().text());
        std::vector<QStringList> out;
        while (q_.next()) {
            QStringList row;
            for (int i = 0; i < columns; ++i)
                row << q_.value(i).toString().trimmed();
            out.push_back(row);
        }
        return out;
    }

    // Columns of RESTORE FILELISTONLY by name: their order changed between versions.
    Result<std::vector<QStringList>> fileList(const QString& file)
    {
        if (!q_.prepare(QStringLiteral("RESTORE FILELISTONLY FROM DISK = ?")))
            return Status::failure(restorePurpose(), q_.lastError().text());
        q_.addBindValue(file);
        if (!q_.exec())
            return Status::failure(restorePurpose(), q_.lastError().text());
        std::vector<QStringList> out;
        while (q_.next())
            out.push_back({q_.record().value(QStringLiteral("LogicalName")).toString(),
                           q_.record().value(QStringLiteral("Type")).toString().trimmed()});
        return out;
    }

private:
    QSqlQuery q_;
};

// The side database dropped where a restore left it. Setting it to one user fails for one
// left in the middle of its RESTORE, which is dropped all the same.
Status dropMsSqlSide(MsSqlSteps& run, const QString& live)
{
    const QStringList drop = msSqlDropSide(live);
    (void)run.exec(drop.front());
    return run.exec(drop.back());
}

QString folderOf(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return cut < 0 ? QString() : path.left(cut + 1);
}

// What the restored side database holds that the program does not make, or an empty
// text: objects other than the declared tables, their keys and defaults and the program's
// stamp triggers; database triggers, assemblies, computed columns; columns not declared.
// `schema` is given the schema the tables are in, `columnsOf` the columns of each declared
// table (lower-case name) as the side database has them.
Result<QString> msSqlForeignContent(MsSqlSteps& run, const QString& side, QString& schema,
                                    QHash<QString, QStringList>& columnsOf)
{
    const Result<std::vector<QStringList>> objects = run.rows(
        QStringLiteral("SELECT o.name, RTRIM(o.type), COALESCE(p.name, ''), s.name FROM %1.sys.objects o "
                       "JOIN %1.sys.schemas s ON s.schema_id = o.schema_id "
                       "LEFT JOIN %1.sys.objects p ON p.object_id = o.parent_object_id WHERE o.is_ms_shipped = 0")
            .arg(side),
        {}, 4);
    if (!objects)
        return objects.status;
    QStringList present;
    for (const QStringList& o : objects.value) {
        const QString& name = o[0];
        const QString& type = o[1];
        const QString parent = o[2].toLower();
        const bool ownTable = findTable(parent) != nullptr;
        bool known = false;
        if (type == u"U" && findTable(name.toLower())) {
            if (!schema.isEmpty() && schema != o[3])
                return QStringLiteral("его таблицы лежат в разных схемах");
            schema = o[3];
            present << name.toLower();
            known = true;
        } else if (type == u"PK") {
            known = ownTable && name.compare(QStringLiteral("pk_") + parent, Qt::CaseInsensitive) == 0;
        } else if (type == u"D") {
            known = ownTable;
        } else if (type == u"TR") {
            known = stampedTables().contains(parent) && name.compare(QStringLiteral("tabver_") + parent, Qt::CaseInsensitive) == 0;
        }
        if (!known)
            return type == u"U"   ? QStringLiteral("в нём есть чужая таблица ") + name
                   : type == u"V" ? QStringLiteral("в нём есть представление ") + name
                   : type == u"TR" ? QStringLiteral("в нём есть чужой триггер ") + name
                                   : QStringLiteral("в нём есть объект %1 (тип %2)").arg(name, type);
    }
    if (const QString missing = missingTables(present); !missing.isEmpty())
        return QStringLiteral("в нём нет таблиц ") + missing;
    const Result<std::vector<QStringList>> extras = run.rows(
        QStringLiteral("SELECT name FROM %1.sys.triggers WHERE parent_class = 0 UNION ALL "
                       "SELECT name FROM %1.sys.assemblies WHERE is_user_defined = 1")
            .arg(side),
        {}, 1);
    if (!extras)
        return extras.status;
    if (!extras.value.empty())
        return QStringLiteral("в нём есть ") + extras.value.front().front();
    const Result<std::vector<QStringList>> columns = run.rows(
        QStringLiteral("SELECT t.name, c.name, c.is_computed FROM %1.sys.columns c JOIN %1.sys.tables t ON t.object_id = "
                       "c.object_id ORDER BY t.name, c.column_id")
            .arg(side),
        {}, 3);
    if (!columns)
        return columns.status;
    for (const QString& table : present) {
        QStringList names;
        for (const QStringList& c : columns.value) {
            if (c[0].toLower() != table)
                continue;
            if (c[2] != u"0" && c[2].compare(QLatin1String("false"), Qt::CaseInsensitive) != 0)
                return QStringLiteral("в таблице %1 есть вычисляемый столбец %2").arg(table, c[1]);
            names << c[1];
        }
        if (const QString fault = columnsFault(*findTable(table), names); !fault.isEmpty())
            return fault;
        columnsOf.insert(table, names);
    }
    return QString();
}

}  // namespace

Status restoreMsSql(Connection& c, const ConnectionSettings& settings, const QString& file)
{
    const QString live = settings.database.trimmed();
    // One name for the side database of this live one: what a restore killed midway left
    // of it (the archive's personal data) goes with the next restore or start.
    const QString sideName = msSqlSideDatabase(live);
    const QString side = Dialect::quote(sideName);
    MsSqlSteps run(c);

    // The backup's files go beside the live database's own, under the side name.
    const Result<std::vector<QStringList>> files = run.fileList(file);
    if (!files)
        return files.status;
    const Result<std::vector<QStringList>> own = run.rows(
        QStringLiteral("SELECT type, physical_name FROM sys.master_files WHERE database_id = DB_ID(?)"), {live}, 2);
    if (!own)
        return own.status;
    QString dataFolder, logFolder;
    for (const QStringList& f : own.value)
        if (f[0] == u"0" || f[0] == u"1")  // the rows' files and the log's
            (f[0] == u"1" ? logFolder : dataFolder) = folderOf(f[1]);
    if (logFolder.isEmpty())
        logFolder = dataFolder;
    QStringList moves;
    QVariantList params{file};
    int n = 0;
    for (const QStringList& f : files.value) {
        const bool log = f[1] == u"L";
        moves << QStringLiteral("MOVE ? TO ?");
        params << f[0]
               << (log ? logFolder : dataFolder) + sideName + QStringLiteral("_%1").arg(++n)
                      + (log ? QStringLiteral(".ldf") : QStringLiteral(".mdf"));
    }
    if (Status s = run.exec(QStringLiteral("USE master")); !s)
        return s;
    if (Status s = dropMsSqlSide(run, live); !s) {
        (void)run.exec(QStringLiteral("USE ") + Dialect::quote(live));
        return s;
    }
    if (Status s = run.exec(QStringLiteral("RESTORE DATABASE ") + side + QStringLiteral(" FROM DISK = ? WITH RECOVERY, ")
                                + moves.join(QStringLiteral(", ")),
                            params);
        !s) {
        (void)run.exec(QStringLiteral("USE ") + Dialect::quote(live));
        return s;
    }
    // The side database goes on every way out, and the connection returns to the live one.
    struct SideGone {
        MsSqlSteps& run;
        QString live;
        ~SideGone()
        {
            (void)run.exec(QStringLiteral("USE master"));
            (void)dropMsSqlSide(run, live);
            (void)run.exec(QStringLiteral("USE ") + Dialect::quote(live));
        }
    } gone{run, live};

    QString schema;
    QHash<QString, QStringList> columnsOf;
    const Result<QString> foreign = msSqlForeignContent(run, side, schema, columnsOf);
    if (!foreign)
        return foreign.status;
    if (!foreign.value.isEmpty())
        return notABackup(foreign.value);
    const Result<std::vector<QStringList>> tables =
        run.rows(QStringLiteral("SELECT LOWER(name) FROM %1.sys.tables").arg(side), {}, 1);
    if (!tables)
        return tables.status;
    QStringList present;
    for (const QStringList& t : tables.value)
        present << t[0];

    if (Status s = run.exec(QStringLiteral("USE ") + Dialect::quote(live)); !s)
        return s;
    // Another workstation's open form must not make the restore wait for ever.
    if (Status s = run.exec(QStringLiteral("SET LOCK_TIMEOUT 15000")); !s)
        return s;
    if (!c.sql().transaction())
        return Status::failure(restorePurpose(), c.sql().lastError().text());
    const auto copied = [&]() -> Status {
        for (const TableDef& t : allTables()) {
            if (!rowsComeFromArchive(t))
                continue;
            const QString name = Dialect::quote(QString::fromLatin1(t.name));
            if (Status s = run.exec(QStringLiteral("DELETE FROM ") + name); !s)
                return s;
            if (!present.contains(QString::fromLatin1(t.name)))
                continue;
            // The columns of an older archive's table: those a later version added take the
            // live table's defaults, as the schema update gives them.
            if (Status s = run.exec(msSqlCopyRows(t, columnsOf.value(QString::fromLatin1(t.name)), sideName, schema)); !s)
                return s;
        }
        return fillTablesItLacks(c, present);
    }();
    if (!copied.ok()) {
        c.sql().rollback();
        return copied;
    }
    if (!c.sql().commit()) {
        const QString why = c.sql().lastError().text();
        c.sql().rollback();
        return Status::failure(restorePurpose(), why);
    }
    return {};
}

Status dropMsSqlRestoreLeftovers(Connection& c, const ConnectionSettings& settings)
{
    // Only the plain drop: a restore another workstation is running holds its side database,
    // which then stays (the drop fails) instead of being taken from under that restore.
    MsSqlSteps run(c);
    return run.exec(msSqlDropSide(settings.database).back());
}

}  // namespace data

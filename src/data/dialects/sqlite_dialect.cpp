#include "data/connection/dialect.h"

#include "data/archive/restore_steps.h"
#include "data/connection/connection.h"
#include "data/connection/dialect_steps.h"
#include "data/update/intact_check.h"

#include <QDir>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace data {

namespace {

using namespace dialect_steps;

// Before the library's first connection in the process: it keeps no count of the memory
// it uses. The count takes one lock of the whole process around each of its allocations,
// on which the connections reading large tables at once waited for one another; nothing
// here reads the count. Once a connection was opened the library refuses the change and
// counts as before.
void leaveMemoryUncounted()
{
    static const bool once = [] {
        (void)sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)once;
}

class SqliteDialect final : public Dialect {
public:
    ServerKind kind() const override { return ServerKind::Embedded; }
    QString displayName() const override { return QStringLiteral("SQLite"); }

    QSqlDatabase addDatabase(const ConnectionSettings& s, const QString& qtName) const override
    {
        leaveMemoryUncounted();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), qtName);
        db.setDatabaseName(s.embeddedFile);
        // Other workstations' programs (or a second window) may hold the file for a moment:
        // waited for as a row locked on a server is (the busy handler set once it is open
        // takes over with the same bound).
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(s.waits.lockMs));
        return db;
    }

    void opened(const QSqlDatabase& db, const ConnectionSettings&) const override
    {
        const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            if (sqlite3* h = *static_cast<sqlite3* const*>(handle.constData()))
                sqlite3_busy_handler(h, waitForBusyFile, nullptr);
    }

    QString columnType(const ColumnDef& c) const override
    {
        switch (c.kind) {
        case ColumnKind::Text:
        case ColumnKind::Memo:
        case ColumnKind::DateText:
        case ColumnKind::DateTimeText:
        case ColumnKind::Guid: return QStringLiteral("TEXT");
        case ColumnKind::Number: return QStringLiteral("NUMERIC");
        case ColumnKind::Integer:
        case ColumnKind::Logical: return QStringLiteral("INTEGER");
        case ColumnKind::Binary: return QStringLiteral("BLOB");
        }
        return QStringLiteral("TEXT");
    }

    QString columnDefault(const ColumnDef& c) const override
    {
        if (c.kind == ColumnKind::Guid)
            return QStringLiteral("DEFAULT (lower(hex(randomblob(16))))");
        return Dialect::columnDefault(c);
    }

    Status beginCounterDraw(Connection& c, const QString& counter) const override
    {
        // IMMEDIATE takes the write lock at once, so two draws cannot both read the same pn.
        return execText(c, QStringLiteral("номер из счетчика ") + counter, QStringLiteral("BEGIN IMMEDIATE"));
    }

    Status checkReadable(Connection& c) const override
    {
        // SQLite opens any file lazily; the first read of its schema finds a file that is not
        // a database, a damaged one, or one locked by another program (after the wait).
        QSqlQuery q(c.sql());
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) && q.next())
            return {};
        const QString purpose = QStringLiteral("открытие базы данных");
        const QString file = QDir::toNativeSeparators(c.sql().databaseName());
        // A damaged or busy file is told by its cause; the file's name goes after it.
        if (Status::failure(purpose, q).known() != Status::Known::None)
            return Status::failure(purpose, QStringLiteral("%1 (%2)").arg(file, q.lastError().text()));
        return Status::failure(purpose, QStringLiteral("файл базы данных повреждён или занят другой программой: %1 (%2)")
                                            .arg(file, q.lastError().text()));
    }

    Status prepareNewDatabase(Connection& c) const override
    {
        // A filled employee row takes about 2 kB: on the library's usual 4 kB pages most of
        // them have a page of their own, half of it empty, and the daily recalculation of
        // the service texts, which changes every current employee's row, writes the file's
        // largest table twice over (to the journal and to the file). Seven rows share a
        // 16 kB page. An older database keeps the pages it was made with.
        return execText(c, QStringLiteral("создание базы данных"), QStringLiteral("PRAGMA page_size = 16384"));
    }

    Status lockCounter(Connection& c, const QString& counter) const override
    {
        // SQLite locks the whole file for writing at a transaction's first write, and not
        // before: a write that changes nothing takes the lock ahead of the read.
        return execText(c, QStringLiteral("номер из счетчика ") + counter,
                        QStringLiteral("UPDATE ") + quote(counter) + QStringLiteral(" SET ") + quote(QStringLiteral("pn1"))
                            + QStringLiteral(" = ") + quote(QStringLiteral("pn1")) + QStringLiteral(" WHERE 0 = 1"));
    }

    // The database's write lock, as lockRows takes it.
    Status lockTable(Connection& c, const QString& purpose, const QString& table) const override
    {
        return lockRows(c, purpose, table, {}, {});
    }

    // SQLite has one writer at a time and no row locks. A write as the transaction's first
    // statement takes the write lock at once, waiting for another writer to finish, and the
    // reads after it see the latest state; an empty DELETE is such a write.
    Status lockRows(Connection& c, const QString& purpose, const QString& table, const QString&,
                    const QVariantList&) const override
    {
        return execKept(c, purpose, QStringLiteral("DELETE FROM ") + quote(table) + QStringLiteral(" WHERE 1 = 0"), {});
    }

    Status backup(Connection&, const ConnectionSettings& s, const QString& file, const Progress& progress) const override
    {
        return backupSqlite(s, file, progress);
    }

    Status keepFormerState(Connection&, const ConnectionSettings& s, const QString& file) const override
    {
        return copySqliteAsItIs(s, file);
    }
    Status checkIntact(Connection& c) const override
    {
        QSqlQuery q(c.sql());
        QStringList found;
        if (!q.exec(QStringLiteral("PRAGMA quick_check")))
            return Status::failure(QStringLiteral("проверка целостности базы данных"), q);
        while (q.next())
            found << q.value(0).toString();
        if (q.lastError().isValid())
            return Status::failure(QStringLiteral("проверка целостности базы данных"), q);
        if (found.value(0) != u"ok")
            return Status::failure(QStringLiteral("проверка целостности базы данных"),
                                   found.join(QStringLiteral("; ")).left(400));
        return {};
    }

    Status checkBackup(Connection&, const ConnectionSettings& s, const QString& file) const override
    {
        return checkSqliteBackup(s, file);
    }
    Status restore(Connection&, const ConnectionSettings& s, const QString& file, const Progress& progress) const override
    {
        return restoreSqlite(s, file, progress);
    }
    Status prepareRestore(Connection&, const ConnectionSettings& s, CheckedArchive& checked,
                          const Progress& progress) const override
    {
        return prepareSqliteRestore(s, checked, progress);
    }
    Status restorePrepared(Connection&, const ConnectionSettings& s, const CheckedArchive& checked,
                           const Progress& progress) const override
    {
        return restorePreparedSqlite(s, checked, progress);
    }
    std::vector<Trigger> stampTriggers(const QString& table) const override
    {
        // Row triggers: SQLite has no others. The embedded database has one writer at a
        // time, so the stamp row is never a point two writers wait on.
        std::vector<Trigger> out;
        for (const auto& [suffix, event] : {std::pair{"_i", "INSERT"}, std::pair{"_u", "UPDATE"}, std::pair{"_d", "DELETE"}}) {
            const QString name = QStringLiteral("tabver_") + table + QLatin1String(suffix);
            out.push_back({name, QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 BEGIN UPDATE \"tabver\" SET \"ver\" = "
                                                "\"ver\" + 1 WHERE \"tname\" = '%4'; END")
                                     .arg(quote(name), QLatin1String(event), quote(table), table)});
        }
        return out;
    }
    QStringList existingTriggers(Connection& c) const override
    {
        return namesOf(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'"));
    }
    Status roomForLargeWrite(Connection& c, qint64 bytes) const override
    {
        // The library's own cache of 2 MB spills the changed pages of a large transaction
        // to the file before the commit, syncing the journal before each spill: rewriting
        // the 50,000 rows of the employee table synced it about 150 times, with room for
        // its pages 8 times, and read fewer pages back. A negative size is in kilobytes.
        const qint64 kilobytes = bytes / 1024;
        constexpr qint64 libraryDefault = 2000;
        if (kilobytes <= libraryDefault)
            return {};
        return execText(c, QStringLiteral("запись большого числа строк"),
                        QStringLiteral("PRAGMA cache_size = -") + QString::number(kilobytes));
    }
    // 32,766 since SQLite 3.32, older than the JSON functions the program needs.
    int mostBoundValues() const override { return 32000; }
    int mostRowsPerInsert() const override { return 4000; }
    QString updateFromJsonRows(const QString& table, const QString& key, const QStringList& columns) const override
    {
        // UPDATE … FROM since SQLite 3.33, the JSON functions built in since 3.38; an older
        // library fails to prepare it.
        return updateFromJson(table, key, columns, QStringLiteral("json_each(?)"),
                              QStringLiteral("json_extract(value, '$[%1]')"), QStringLiteral("json_extract(value, '$[0]')"));
    }
};

}  // namespace

std::unique_ptr<Dialect> makeSqliteDialect() { return std::make_unique<SqliteDialect>(); }

}  // namespace data

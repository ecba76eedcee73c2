/*
 * Builds the Transact-SQL text for what differs on SQL Server: column types, locks, backup,
 * triggers and scripts, and sends it through the shared step helpers. Its objects hold no state,
 * so everything a call needs comes from its arguments. The lock methods rely on a transaction
 * already open on the same connection, which beginCounterDraw opens itself before it locks.
 * Restore work and backup checks are handed on to separate functions.
 */
#include "data/connection/dialect.h"

#include "data/archive/restore_steps.h"
#include "data/connection/connection.h"
#include "data/connection/connection_handles.h"
#include "data/connection/dialect_steps.h"
#include "data/connection/long_work.h"

#include <QSqlError>
#include <QSqlQuery>

namespace data {

namespace {

using namespace dialect_steps;

class MsSqlDialect final : public Dialect {
public:
    ServerKind kind() const override { return ServerKind::MsSql; }
    QString displayName() const override { return QStringLiteral("MS SQL Server"); }

    QSqlDatabase addDatabase(const ConnectionSettings& s, const QString& qtName) const override
    {
        return odbcDatabase(s, qtName);
    }

    // A row another workstation holds locked is waited for as long as the settings say,
    // not for ever (the server's own default); a statement, as long as a form's.
    void opened(const QSqlDatabase& db, const ConnectionSettings& s) const override
    {
        const CallUnderWay call(db.connectionName());
        QSqlQuery q(db);
        (void)q.exec(QStringLiteral("SET LOCK_TIMEOUT %1").arg(s.waits.lockMs));
        (void)boundSqlServerRequests(odbcHandle(db), s.waits.statementMs, s.waits.answerMs);
    }

    QString columnType(const ColumnDef& c) const override
    {
        switch (c.kind) {
        case ColumnKind::Text: return sizedText("NVARCHAR", c);
        case ColumnKind::Memo: return QStringLiteral("NVARCHAR(MAX)");
        case ColumnKind::DateText: return QStringLiteral("NVARCHAR(10)");
        case ColumnKind::DateTimeText: return QStringLiteral("NVARCHAR(19)");
        case ColumnKind::Number: return numericType(c);
        case ColumnKind::Integer: return QStringLiteral("BIGINT");
        case ColumnKind::Logical: return QStringLiteral("SMALLINT");
        case ColumnKind::Binary: return QStringLiteral("VARBINARY(MAX)");
        case ColumnKind::Guid: return QStringLiteral("UNIQUEIDENTIFIER");
        }
        // Reached only by a value outside the enumeration, since each listed kind returns above.
        return QStringLiteral("NVARCHAR(MAX)");
    }

    QString columnDefault(const ColumnDef& c) const override
    {
        // NEWID() is evaluated for each inserted row, so rows added without a value still get
        // different ones.
        if (c.kind == ColumnKind::Guid)
            return QStringLiteral("DEFAULT NEWID()");
        return Dialect::columnDefault(c);
    }

    // QUOTED_IDENTIFIER ON makes the double quotes that quote() writes mark names, not string
    // literals. GO is understood by script tools such as sqlcmd and not by the server, so it
    // belongs in a saved script and never in a statement sent over the connection.
    QString scriptHeader() const override { return QStringLiteral("SET QUOTED_IDENTIFIER ON\nGO\n\n"); }
    QString statementSeparator() const override { return QStringLiteral("\nGO\n"); }

    Status beginCounterDraw(Connection& c, const QString& counter) const override
    {
        // Without an open transaction the lock would end with its own SELECT, before the number is
        // read. If the lock then fails, the transaction is still open on return and the caller has
        // to end it.
        if (!c.sql().transaction())
            return Status::failure(QStringLiteral("номер из счетчика ") + counter, c.sql().lastError().text());
        return lockCounter(c, counter);
    }

    Status lockCounter(Connection& c, const QString& counter) const override
    {
        // The count is thrown away; the hints do the work. TABLOCKX takes the whole table
        // exclusively, even an empty one, and HOLDLOCK keeps it to the end of the transaction, so
        // a second draw waits here.
        return execText(c, QStringLiteral("номер из счетчика ") + counter,
                        QStringLiteral("SELECT COUNT(*) FROM ") + quote(counter)
                            + QStringLiteral(" WITH (TABLOCKX, HOLDLOCK)"));
    }

    Status lockTable(Connection& c, const QString& purpose, const QString& table) const override
    {
        return execText(c, purpose, QStringLiteral("SELECT COUNT(*) FROM ") + quote(table)
                                        + QStringLiteral(" WITH (TABLOCKX, HOLDLOCK)"));
    }

    // HOLDLOCK keeps the range as well, so no row enters the condition meanwhile either.
    Status lockRows(Connection& c, const QString& purpose, const QString& table, const QString& condition,
                    const QVariantList& params) const override
    {
        // UPDLOCK lets one transaction at a time hold a row, so a second waits at this read
        // instead of both reading and then blocking each other on the write. The condition goes
        // into the text as it is; params fill its question marks in order.
        return execKept(c, purpose,
                         QStringLiteral("SELECT 1 FROM ") + quote(table) + QStringLiteral(" WITH (UPDLOCK, HOLDLOCK) WHERE ")
                             + condition,
                         params);
    }

    // SQL Server refuses BACKUP DATABASE inside a transaction, so none may be open on this
    // connection.
    Status backup(Connection& c, const ConnectionSettings& s, const QString& file, const Progress&) const override
    {
        // FORMAT starts a new media set, so a file of the same name is overwritten.
        const Status made = execBound(c, backupPurpose(),
                                      QStringLiteral("BACKUP DATABASE ") + quote(s.database)
                                          + QStringLiteral(" TO DISK = ? WITH FORMAT"),
                                      {file});
        // Going on after a failure could read the header of an older file of that name and report
        // success.
        if (!made.ok())
            return made;
        // The server writes the file in a folder as it sees it, often on another machine:
        // it is asked to read the new file's header back.
        return execBound(c, backupPurpose(), QStringLiteral("RESTORE HEADERONLY FROM DISK = ?"), {file});
    }

    Status checkBackup(Connection& c, const ConnectionSettings& s, const QString& file) const override
    {
        return checkMsSqlBackup(c, s, file);
    }
    Status restore(Connection& c, const ConnectionSettings& s, const QString& file, const Progress&) const override
    {
        return restoreMsSql(c, s, file);
    }
    Status dropRestoreLeftovers(Connection& c, const ConnectionSettings& s) const override
    {
        return dropMsSqlRestoreLeftovers(c, s);
    }
    // The trigger fires once per statement: an UPDATE of 500 rows adds 1 to the stamp, not 500. It
    // runs in the writer's transaction, so a rollback takes the bump back too. The table name also
    // stands inside a quoted literal and must match tname.
    std::vector<Trigger> stampTriggers(const QString& table) const override
    {
        // NOCOUNT keeps the stamp's own row out of the count the writing statement reports.
        const QString name = QStringLiteral("tabver_") + table;
        return {{name, QStringLiteral("CREATE TRIGGER %1 ON %2 AFTER INSERT, UPDATE, DELETE AS BEGIN SET NOCOUNT ON; "
                                      "UPDATE \"tabver\" SET \"ver\" = \"ver\" + 1 WHERE \"tname\" = '%3' END")
                           .arg(quote(name), quote(table), table)}};
    }
    QStringList existingTriggers(Connection& c) const override
    {
        return namesOf(c, QStringLiteral("SELECT name FROM sys.triggers"));
    }
};

}  // namespace

// The class is local to this file, so other code obtains it through this function.
std::unique_ptr<Dialect> makeMsSqlDialect() { return std::make_unique<MsSqlDialect>(); }

}  // namespace data

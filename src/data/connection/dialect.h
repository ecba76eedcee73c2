#pragma once

#include "data/core/connection_settings.h"
#include "data/core/progress.h"
#include "data/core/status.h"
#include "data/tables/schema.h"

#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace data {

class Connection;

// What the check of an archive leaves for its restore, from Dialect::prepareRestore to
// Dialect::restorePrepared: where the program builds the restored database itself, that
// database, already checked whole, in a private file that goes when this goes. The restore
// then writes what was checked, whatever became of the chosen file since.
class CheckedArchive {
public:
    explicit CheckedArchive(QString file) : file_(std::move(file)) {}
    ~CheckedArchive();
    CheckedArchive(const CheckedArchive&) = delete;
    CheckedArchive& operator=(const CheckedArchive&) = delete;

    const QString& file() const { return file_; }
    // The rebuilt database's file, empty while there is none; this owns the file given.
    const QString& rebuilt() const { return rebuilt_; }
    void setRebuilt(const QString& rebuilt);

private:
    QString file_;
    QString rebuilt_;
};

// What differs between the databases: how to open a connection, column types, how a
// counter is locked for its draw, how the database is backed up. Nothing outside the
// dialects asks which database it is.
class Dialect {
public:
    virtual ~Dialect() = default;
    virtual ServerKind kind() const = 0;
    virtual QString displayName() const = 0;

    virtual QSqlDatabase addDatabase(const ConnectionSettings& settings, const QString& qtName) const = 0;

    virtual QString columnType(const ColumnDef& column) const = 0;
    // The DEFAULT clause of a column ('' for texts and date texts, 0 for numbers and logicals).
    virtual QString columnDefault(const ColumnDef& column) const;
    QString columnDefinition(const ColumnDef& column) const;
    QString createTable(const TableDef& table) const;
    QString addColumn(const TableDef& table, const ColumnDef& column) const;
    // The statements of a script a database administrator runs by hand.
    virtual QString scriptHeader() const { return {}; }
    virtual QString statementSeparator() const { return QStringLiteral(";\n"); }

    // Starts the transaction of a counter draw and takes the lock that keeps another
    // workstation out of the same counter until the transaction ends.
    virtual Status beginCounterDraw(Connection& connection, const QString& counter) const = 0;
    // Takes that lock inside a transaction already open, before the counter is read: how a
    // routine reserves numbers within a larger change of its own.
    virtual Status lockCounter(Connection& connection, const QString& counter) const = 0;

    // Inside the connection's open transaction: keeps every other workstation from writing
    // `table` at all, an empty one included, until the transaction ends (others may read it),
    // waiting while another one holds it: for a one-row table whose row is taken and set.
    virtual Status lockTable(Connection& connection, const QString& purpose, const QString& table) const = 0;

    // Inside the connection's open transaction: keeps every other workstation from changing
    // the rows of `table` that `condition` (with `params` bound) selects until the
    // transaction ends, waiting while another one holds them; a rule checked over those rows
    // then still holds when the transaction writes. Databases without row locks take the
    // whole database's write lock.
    virtual Status lockRows(Connection& connection, const QString& purpose, const QString& table,
                            const QString& condition, const QVariantList& params) const = 0;

    // A full backup of the whole database into `file`, overwriting a file of that name.
    // Succeeds only when the backup file is there and was checked to be one restore() takes
    // (a damaged database gives none); a failure carries the server's or the backup tool's
    // reason. The settings name the database and how to log in to it. `progress` hears how
    // far the copy is, where the server lets the program follow it.
    virtual Status backup(Connection& connection, const ConnectionSettings& settings, const QString& file,
                          const Progress& progress = {}) const = 0;

    // The database as it stands copied into `file` before a restore replaces it, kept even
    // when the database is damaged (a backup() of it is refused then): the officer's way
    // back to it. The same as backup() where the server makes no copy of a damaged database.
    virtual Status keepFormerState(Connection& connection, const ConnectionSettings& settings, const QString& file) const
    {
        return backup(connection, settings, file);
    }
    // Whether the database passes the server's quick check of its storage; the failure
    // tells what the check found. Success where the program cannot check it.
    virtual Status checkIntact(Connection&) const { return {}; }

    // What a restore killed midway left on the server beside the database (a copy of the
    // archive's rows) removed: run at the program's start. Nothing where none is left there.
    virtual Status dropRestoreLeftovers(Connection&, const ConnectionSettings&) const { return {}; }

    // Whether `file` is a backup of this program's database that restore() can take; a
    // failure says why it is not. Reads the file and changes nothing.
    virtual Status checkBackup(Connection& connection, const ConnectionSettings& settings, const QString& file) const = 0;
    // Replaces the rows of the whole database by those of the backup in `file`, all or
    // nothing: a failure leaves the database as it was. Only rows are taken from the file;
    // the tables, defaults and triggers stay the program's own. `progress` hears the table
    // being written and its rows, where the program writes them itself.
    virtual Status restore(Connection& connection, const ConnectionSettings& settings, const QString& file,
                           const Progress& progress = {}) const = 0;
    // The restore in two steps around the user's question. The first checks the archive as
    // checkBackup does and, where the program builds the restored database itself, builds it
    // into `checked` (so that the second only writes it into the live database); `progress`
    // hears the table being read and its rows. The second is restore() of what was checked.
    virtual Status prepareRestore(Connection& connection, const ConnectionSettings& settings, CheckedArchive& checked,
                                  const Progress& progress = {}) const;
    virtual Status restorePrepared(Connection& connection, const ConnectionSettings& settings,
                                   const CheckedArchive& checked, const Progress& progress = {}) const;
    // What a physical connection is given once it is open, before its first statement; the
    // settings are those it was made with.
    virtual void opened(const QSqlDatabase&, const ConnectionSettings&) const {}
    // Whether the database just connected to can be read at all: a damaged embedded file, or
    // one another program holds locked, is reported as that before anything is made in it.
    virtual Status checkReadable(Connection&) const { return {}; }
    // Keeps every other workstation's start out of the schema steps (tables, columns, rows of
    // one-row tables, triggers, a new database's first entries) until unlockSchema, waiting
    // while another start holds them: two programs started at one moment would otherwise
    // make the same objects at once, and one of them fail. Held by the connection's session,
    // so a program killed meanwhile lets the others on. Nothing where the database itself
    // keeps writers one at a time.
    virtual Status lockSchema(Connection&) const { return {}; }
    virtual void unlockSchema(Connection&) const {}
    // What a database with no table yet is given before its first one: settings of the
    // file's layout that only a new database takes.
    virtual Status prepareNewDatabase(Connection&) const { return {}; }
    // Gives the declared tables the login owns, where they lack it, the storage that keeps a
    // row of many short values whole (nothing where the server keeps every row so): the
    // names of the tables changed.
    virtual Result<QStringList> keepRowsWhole(Connection&) const { return QStringList(); }

    // The triggers that advance the change stamp of `table` (its `tabver` row) with every
    // statement that writes it, each as its name and the statement that makes it; and the
    // names of the triggers the database has.
    struct Trigger {
        QString name;
        QString statement;
    };
    virtual std::vector<Trigger> stampTriggers(const QString& table) const = 0;
    // What the triggers need made first (a trigger function), or nothing.
    virtual QStringList stampPrerequisites() const { return {}; }
    virtual QStringList existingTriggers(Connection& connection) const = 0;

    // An UPDATE of `columns` of `table` for many rows in one statement: its one parameter is
    // a JSON array of rows, each an array of the key (a number) and the columns' texts in
    // their order. Empty where the server has no table of JSON rows the program relies on;
    // the rows are then written by key some other way.
    virtual QString updateFromJsonRows(const QString& table, const QString& key, const QStringList& columns) const
    {
        (void)table, (void)key, (void)columns;
        return {};
    }

    // An INSERT of many rows of `table` in one statement: the values of `rowColumns` come
    // from its last parameter, a JSON array of rows, each an array of those columns' server
    // values in their order, as texts (null for NULL); each of `sharedColumns` takes one
    // value for every row, bound before it in their order. Empty where the server has no
    // table of JSON rows, or for a column it cannot take that way; the rows are then listed
    // in the statement.
    virtual QString insertFromJsonRows(const TableDef& table, const std::vector<const ColumnDef*>& rowColumns,
                                       const std::vector<const ColumnDef*>& sharedColumns) const
    {
        (void)table, (void)rowColumns, (void)sharedColumns;
        return {};
    }

    // Before a transaction on `connection` rewrites rows filling about `bytes` of the
    // database: room for the pages it changes to stay in the connection's memory until the
    // commit. Nothing where the server keeps the pages itself; the room goes with the
    // connection.
    virtual Status roomForLargeWrite(Connection& connection, qint64 bytes) const
    {
        (void)connection, (void)bytes;
        return {};
    }

    // How many values one statement may bind, and how many rows one INSERT … VALUES may
    // list: the batches of data::RowWriter::add() stay within both.
    virtual int mostBoundValues() const { return 2000; }
    virtual int mostRowsPerInsert() const { return 1000; }

    virtual QStringList existingTables(Connection& connection) const;
    virtual QStringList existingColumns(Connection& connection, const QString& table) const;

    static QString quote(const QString& identifier);
};

std::unique_ptr<Dialect> makeDialect(ServerKind kind);

// How the PostgreSQL backup runs pg_dump: everything that says where and as whom to log
// in travels in the child's environment, so the password never shows on a command line
// (which every user of the machine can read) and no value is taken for an option.
struct PgDumpCall {
    QStringList arguments;
    QProcessEnvironment environment;
};
PgDumpCall pgDumpCall(const ConnectionSettings& settings, const QString& file);
// When pg_dump's words (its own and the server's, in either language) say it gave up
// waiting for a table another workstation holds locked: the Russian sentence naming the
// table, to go before them; else an empty text.
QString pgDumpBusyTable(const QString& pgDumpWords);

}  // namespace data

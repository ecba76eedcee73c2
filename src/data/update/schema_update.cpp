#include "data/update/schema_update.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/counter.h"
#include "data/rows/statements.h"
#include "data/rows/table_stamps.h"
#include "data/tables/schema.h"
#include "data/update/starting_entries.h"
#include "data/connection/long_work.h"

#include <QSet>

namespace data {

namespace {

// The first organisation of a new database; the HR officer fills in its requisites. Its
// order, trip-order and contract series hold the next number to issue, so they start at 1,
// as those of an organisation added in the settings do. The default organisation's row is
// added unless one is there.
Status seedOrganisation(Connection& c)
{
    const TableDef& chbas = *findTable(QStringLiteral("chbas"));
    const TableDef& chtek = *findTable(QStringLiteral("chtek"));
    auto key = drawNumber(c, QString::fromLatin1(chbas.counter));
    if (!key.ok())
        return key.status;
    const QString name = QStringLiteral("Организация");
    if (Status s = insertRow(c, chbas,
                             {{QStringLiteral("nono"), key.value},
                              {QStringLiteral("nn"), 1},
                              {QStringLiteral("nam"), name},
                              {QStringLiteral("fulnam"), name},
                              {QStringLiteral("nompri"), 1},
                              {QStringLiteral("nompri1"), 1},
                              {QStringLiteral("nomdog"), 1}});
        !s)
        return s;
    auto defaults = countRows(c, chtek);
    if (!defaults.ok())
        return defaults.status;
    if (defaults.value > 0)
        return {};
    return insertRow(c, chtek, {{QStringLiteral("nn"), 1}, {QStringLiteral("nam"), name}, {QStringLiteral("fulnam"), name}});
}

// The settings of a new database. A new database has no users yet: with password login on,
// nobody could get in. Colours are in the stored layout (red in the lowest byte): without
// them every highlighted row, grid header and directory-filled box would be black.
FieldValues newDatabaseSettings()
{
    const auto rgb = [](int r, int gr, int b) { return r + (gr << 8) + (b << 16); };
    return {{QStringLiteral("kl1"), true},
            {QStringLiteral("svtt"), rgb(200, 225, 255)},     // the current row of the grids
            // Directory-filled boxes and grid headers: a pale tint, since a grey box looks disabled.
            {QStringLiteral("svtt98"), rgb(255, 250, 215)},
            {QStringLiteral("svttab"), rgb(180, 180, 240)}};
}

// The schema update as the error log names it: a failure says in which of its steps it ended.
const QString updateStep = QStringLiteral("обновление структуры базы");

// The tables the database holds. Needs an open connection; leaves a database without
// tables prepared for them (what its server needs first). Fails on a database the
// program cannot read.
Result<QSet<QString>> existingTables(Connection& c)
{
    const Dialect& dialect = c.dialect();
    if (Status s = dialect.checkReadable(c); !s)
        return s;
    const QStringList present = dialect.existingTables(c);
    if (present.isEmpty())
        if (Status s = dialect.prepareNewDatabase(c); !s)
            return s;
    return QSet<QString>(present.begin(), present.end());
}

// The missing tables created and the missing columns added. Needs the tables there; leaves
// what was done in `done` and returns the tables it created.
Result<QSet<QString>> createMissingTablesAndColumns(Connection& c, const QSet<QString>& existing, QStringList& done)
{
    const Dialect& dialect = c.dialect();
    QSet<QString> created;
    for (const TableDef& t : allTables()) {
        const QString name = QString::fromLatin1(t.name);
        if (!existing.contains(name)) {
            const QString purpose = QStringLiteral("создание таблицы базы данных (") + name + QLatin1Char(')');
            if (Status s = exec(c, purpose, dialect.createTable(t)); !s)
                return s;
            created.insert(name);
            done << QStringLiteral("создана таблица ") + name;
            continue;
        }
        const QStringList columns = dialect.existingColumns(c, name);
        const QSet<QString> have(columns.begin(), columns.end());
        for (const ColumnDef& col : t.columns) {
            const QString cname = QString::fromLatin1(col.name);
            if (have.contains(cname))
                continue;
            const QString purpose =
                QStringLiteral("добавление столбца в таблицу базы данных (") + name + QLatin1Char('.') + cname + QLatin1Char(')');
            if (Status s = exec(c, purpose, dialect.addColumn(t, col)); !s)
                return s;
            done << QStringLiteral("добавлен столбец ") + name + QLatin1Char('.') + cname;
        }
    }
    return created;
}

// One-row tables are updated without a condition: without their row every such update
// would be lost. Needs every table there; leaves each one-row table with its row (a new
// database's settings with their values) and what was done in `done`.
Status addMissingSingleRows(Connection& c, const QSet<QString>& created, QStringList& done)
{
    for (const TableDef& t : allTables()) {
        if (!t.singleRow)
            continue;
        auto n = countRows(c, t);
        if (!n.ok())
            return n.status;
        if (n.value > 0)
            continue;
        const QString name = QString::fromLatin1(t.name);
        FieldValues values;
        if (name == QLatin1String("nast") && created.contains(name))
            values = newDatabaseSettings();
        if (values.empty())
            values[fieldName(t.columns.front())] = QVariant();
        if (Status s = insertRow(c, t, values); !s)
            return s;
        done << QStringLiteral("добавлена строка таблицы ") + name;
    }
    return {};
}

// A directory this update adds to an older database (the kinds of transfer, the salary
// orders' topics) starts with its usual entries as a new database's do. Needs the tables
// created; leaves what was done in `done`.
Status fillAddedDirectories(Connection& c, const QSet<QString>& created, QStringList& done)
{
    for (const QString& name : created) {
        const Result<bool> filled = addStartingEntriesOf(c, name);
        if (!filled.ok())
            return filled.status;
        if (filled.value)
            done << QStringLiteral("заполнен справочник ") + name;
    }
    return {};
}

// A new database's directories and its organisation: the directories first, so that a start
// cut short before the organisation does it all again. Needs every table there; leaves what
// was done in `done`.
Status seedNewDatabase(Connection& c, NewDatabaseEntries entries, QStringList& done)
{
    if (entries == NewDatabaseEntries::Usual) {
        if (Status s = addStartingEntries(c); !s)
            return s.inStep(QStringLiteral("справочники"));
        done << QStringLiteral("заполнены справочники");
    }
    if (Status s = seedOrganisation(c); !s)
        return s.inStep(QStringLiteral("организация"));
    done << QStringLiteral("добавлена организация");
    return {};
}

// Holds the schema lock of the connection's database while it lives (Dialect::lockSchema).
class SchemaLock {
public:
    explicit SchemaLock(Connection& c) : c_(c), status_(c.dialect().lockSchema(c)) {}
    ~SchemaLock()
    {
        if (status_.ok())
            c_.dialect().unlockSchema(c_);
    }
    SchemaLock(const SchemaLock&) = delete;
    SchemaLock& operator=(const SchemaLock&) = delete;
    const Status& status() const { return status_; }

private:
    Connection& c_;
    Status status_;
};

}  // namespace

Result<QStringList> obnovlenie(Database& db, NewDatabaseEntries entries)
{
    Result<QStringList> out;
    Connection c = db.connect();
    if (!c.isOpen()) {
        out.status = Status::failure(QStringLiteral("обновление структуры базы"), c.error());
        return out;
    }
    const LongWork updating(c);
    // Another workstation starting at the same moment finds the schema as this one leaves it.
    const SchemaLock lock(c);
    if (!lock.status().ok())
        return Status(lock.status()).inStep(updateStep);
    const Result<QSet<QString>> existing = existingTables(c);
    if (!existing.ok())
        return Status(existing.status).inStep(updateStep + QStringLiteral(": чтение списка таблиц"));
    const Result<QSet<QString>> created = createMissingTablesAndColumns(c, existing.value, out.value);
    if (!created.ok())
        return Status(created.status).inStep(updateStep + QStringLiteral(": таблицы и столбцы"));
    const Result<QStringList> whole = c.dialect().keepRowsWhole(c);
    if (!whole)
        return Status(whole.status).inStep(updateStep + QStringLiteral(": хранение строк"));
    for (const QString& table : whole.value)
        if (!created.value.contains(table))
            out.value << QStringLiteral("строки таблицы ") + table + QStringLiteral(" хранятся целиком");
    if (Status s = addMissingSingleRows(c, created.value, out.value); !s)
        return s.inStep(updateStep + QStringLiteral(": строки однострочных таблиц"));
    const Result<QStringList> stamps = ensureStamps(c);
    if (!stamps)
        return Status(stamps.status).inStep(updateStep + QStringLiteral(": отметки изменений"));
    out.value += stamps.value;

    const bool newDatabase =
        created.value.contains(QStringLiteral("chbas")) && created.value.contains(QStringLiteral("chtek"));
    if (entries == NewDatabaseEntries::Usual && !newDatabase)
        if (Status s = fillAddedDirectories(c, created.value, out.value); !s)
            return s.inStep(updateStep + QStringLiteral(": новые справочники"));
    if (newDatabase)
        if (Status s = seedNewDatabase(c, entries, out.value); !s)
            return s.inStep(updateStep + QStringLiteral(": новая база данных"));
    return out;
}

Result<bool> completeUnfinishedDatabase(Database& db, NewDatabaseEntries entries)
{
    const QString purpose = QStringLiteral("подготовка новой базы данных");
    Result<bool> out;
    Connection c = db.connect();
    if (!c.isOpen()) {
        out.status = Status::failure(purpose, c.error());
        return out;
    }
    const LongWork completing(c);
    // Two starts on one unfinished database complete it once.
    const SchemaLock lock(c);
    if (!lock.status().ok()) {
        out.status = lock.status();
        return out;
    }
    for (const char* table : {"chbas", "login"}) {
        auto n = countRows(c, *findTable(QString::fromLatin1(table)));
        if (!n.ok()) {
            out.status = n.status;
            return out;
        }
        if (n.value > 0)
            return out;
    }
    // Password login goes off first and the organisation comes last: when this is cut short
    // too, the next start still finds no organisation and does it again.
    const TableDef& nast = *findTable(QStringLiteral("nast"));
    for (const auto& [column, value] : newDatabaseSettings()) {
        const QString col = Dialect::quote(column);
        // A colour somebody chose is kept; only the missing (black) ones are set.
        const QString unset = column == QLatin1String("kl1")
                                  ? QString()
                                  : QStringLiteral(" WHERE ") + col + QStringLiteral(" IS NULL OR ") + col
                                        + QStringLiteral(" = 0");
        if (Status s = exec(c, purpose,
                            QStringLiteral("UPDATE ") + Dialect::quote(QString::fromLatin1(nast.name))
                                + QStringLiteral(" SET ") + col + QStringLiteral(" = ?") + unset,
                            {value}, ZeroRows::Allowed);  // a chosen colour leaves no row to change
            !s) {
            out.status = s;
            return out;
        }
    }
    if (entries == NewDatabaseEntries::Usual)
        if (Status s = addStartingEntries(c); !s) {
            out.status = s;
            return out;
        }
    if (Status s = seedOrganisation(c); !s) {
        out.status = s;
        return out;
    }
    out.value = true;
    return out;
}

QString schemaScript(const Dialect& dialect)
{
    QString script = dialect.scriptHeader();
    for (const TableDef& t : allTables())
        script += dialect.createTable(t) + dialect.statementSeparator() + QLatin1Char('\n');
    // The change stamps' triggers; the program adds the stamp rows when it first connects.
    for (const QString& statement : dialect.stampPrerequisites())
        script += statement + dialect.statementSeparator() + QLatin1Char('\n');
    for (const QString& table : stampedTables())
        for (const Dialect::Trigger& trigger : dialect.stampTriggers(table))
            script += trigger.statement + dialect.statementSeparator() + QLatin1Char('\n');
    return script;
}

}  // namespace data

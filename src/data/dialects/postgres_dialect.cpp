#include "data/connection/dialect.h"

#include "data/archive/restore_steps.h"
#include "data/connection/connection.h"
#include "data/connection/dialect_steps.h"
#include "data/core/beside_event_loop.h"
#include "data/core/private_files.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace data {

namespace {

using namespace dialect_steps;

class PostgresDialect final : public Dialect {
public:
    ServerKind kind() const override { return ServerKind::PostgreSql; }
    QString displayName() const override { return QStringLiteral("PostgreSQL"); }

    QSqlDatabase addDatabase(const ConnectionSettings& s, const QString& qtName) const override
    {
        return odbcDatabase(s, qtName);
    }

    QString columnType(const ColumnDef& c) const override
    {
        switch (c.kind) {
        case ColumnKind::Text: return sizedText("VARCHAR", c);
        case ColumnKind::Memo: return QStringLiteral("TEXT");
        case ColumnKind::DateText: return QStringLiteral("VARCHAR(10)");
        case ColumnKind::DateTimeText: return QStringLiteral("VARCHAR(19)");
        case ColumnKind::Number: return numericType(c);
        case ColumnKind::Integer: return QStringLiteral("BIGINT");
        case ColumnKind::Logical: return QStringLiteral("SMALLINT");
        case ColumnKind::Binary: return QStringLiteral("BYTEA");
        case ColumnKind::Guid: return QStringLiteral("UUID");
        }
        return QStringLiteral("TEXT");
    }

    QString columnDefault(const ColumnDef& c) const override
    {
        if (c.kind == ColumnKind::Guid)
            return QStringLiteral("DEFAULT gen_random_uuid()");
        return Dialect::columnDefault(c);
    }

    Status beginCounterDraw(Connection& c, const QString& counter) const override
    {
        const CallUnderWay call = c.calling();
        if (!c.sql().transaction())
            return Status::failure(QStringLiteral("номер из счетчика ") + counter, c.sql().lastError().text());
        return lockCounter(c, counter);
    }

    Status lockCounter(Connection& c, const QString& counter) const override
    {
        // EXCLUSIVE mode still lets others read, but not a second draw: the lock is held to
        // the commit, and it covers an empty table (the first row's insert) too.
        return execText(c, QStringLiteral("номер из счетчика ") + counter,
                        QStringLiteral("LOCK TABLE ") + quote(counter) + QStringLiteral(" IN EXCLUSIVE MODE"));
    }

    // The program's texts go to the server and come back in UTF-8 as they are only when
    // the database holds UTF-8: another encoding reads every Russian letter garbled.
    Status checkReadable(Connection& c) const override
    {
        const CallUnderWay call = c.calling();
        QSqlQuery q(c.sql());
        if (!q.exec(QStringLiteral("SELECT current_database(), pg_encoding_to_char(encoding) FROM pg_database "
                                   "WHERE datname = current_database()"))
            || !q.next())
            return Status::failure(QStringLiteral("открытие базы данных"), q);
        const QString encoding = q.value(1).toString();
        if (encoding.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0)
            return {};
        return Status::localFailure(
            QStringLiteral("открытие базы данных"),
            QStringLiteral("База данных «%1» на сервере хранит тексты в кодировке %2, а программа работает только с "
                           "базами в кодировке UTF8: русские буквы читались бы и записывались искажёнными. Программа "
                           "с этой базой не работает.\nУкажите базу данных в кодировке UTF8 (её создаёт администратор "
                           "сервера с ENCODING 'UTF8').")
                .arg(q.value(0).toString(), encoding));
    }

    // A lock of the program's own number, known to no other program on the server.
    static constexpr const char* schemaLockKey = "7305461190214";

    // Another workstation's start may update the schema of a large database meanwhile, and
    // the schema steps wait for the tables other workstations read: under the schema lock a
    // lock is waited for as long as a statement may run, not as long as a busy row.
    Status lockSchema(Connection& c) const override
    {
        const QString purpose = QStringLiteral("ожидание запуска другого рабочего места");
        if (Status s = execText(c, purpose, QStringLiteral("SET lock_timeout = 0")); !s)
            return s;
        const Status locked =
            execText(c, purpose, QStringLiteral("SELECT pg_advisory_lock(") + QLatin1String(schemaLockKey) + QLatin1Char(')'));
        if (!locked)
            (void)execText(c, purpose, QStringLiteral("RESET lock_timeout"));
        return locked;
    }

    void unlockSchema(Connection& c) const override
    {
        (void)execText(c, QStringLiteral("ожидание запуска другого рабочего места"),
                       QStringLiteral("SELECT pg_advisory_unlock(") + QLatin1String(schemaLockKey) + QLatin1Char(')'));
        // Back to the session's own bound; a session that cannot even do that is lost anyway.
        (void)execText(c, QStringLiteral("ожидание запуска другого рабочего места"), QStringLiteral("RESET lock_timeout"));
    }

    Status lockTable(Connection& c, const QString& purpose, const QString& table) const override
    {
        return execText(c, purpose, QStringLiteral("LOCK TABLE ") + quote(table) + QStringLiteral(" IN EXCLUSIVE MODE"));
    }

    // A transaction waiting on a locked row reads it again when the holder commits, so a
    // row the holder deleted or changed out of the condition is no longer among its rows.
    Status lockRows(Connection& c, const QString& purpose, const QString& table, const QString& condition,
                    const QVariantList& params) const override
    {
        return execKept(c, purpose,
                         QStringLiteral("SELECT 1 FROM ") + quote(table) + QStringLiteral(" WHERE ") + condition
                             + QStringLiteral(" FOR UPDATE"),
                         params);
    }

    // PostgreSQL has no backup statement: its own dump program makes the backup.
    Status backup(Connection& c, const ConnectionSettings& s, const QString& file, const Progress& progress) const override
    {
        return dump(s, file, true, progress, progress ? expectedArchiveSize(c) : 0);
    }
    // The state before a restore is kept even when it holds what the program does not make
    // (a trigger planted in the live database): the restore is the way back from that.
    Status keepFormerState(Connection&, const ConnectionSettings& s, const QString& file) const override
    {
        return dump(s, file, false);
    }

    // About how large the archive will be, for the bar: pg_dump compresses the tables into
    // some 9 to 15 % of the pages they take on the server (the program's data of 10,000
    // employees, a large table of short texts). The pages are the server's statistics,
    // which need no lock: a size read from the table itself waits for a table another
    // workstation holds, as the dump does. 0 when unknown.
    static qint64 expectedArchiveSize(Connection& c)
    {
        QSqlQuery q(c.sql());
        if (!q.exec(QStringLiteral("SELECT coalesce(sum(c.relpages + coalesce(t.relpages, 0)), 0) "
                                   "* current_setting('block_size')::bigint FROM pg_class c "
                                   "JOIN pg_namespace n ON n.oid = c.relnamespace "
                                   "LEFT JOIN pg_class t ON t.oid = c.reltoastrelid "
                                   "WHERE n.nspname = current_schema() AND c.relkind = 'r'"))
            || !q.next())
            return 0;
        return q.value(0).toLongLong() / 8;
    }

    Status dump(const ConnectionSettings& s, const QString& file, bool checked, const Progress& progress = {},
                qint64 expected = 0) const
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
        if (program.isEmpty())
            return Status::failure(backupPurpose(),
                                   QStringLiteral("программа pg_dump не найдена. Сделайте архив базы средствами "
                                                  "самого сервера PostgreSQL (pg_dump, pg_basebackup)."));
        removeStalePartFiles(file);
        const QString part = partFileBeside(file);
        const PgDumpCall call = pgDumpCall(s, part);
        QProcess dump;
        dump.setProgram(program);
        dump.setArguments(call.arguments);
        dump.setProcessEnvironment(call.environment);
        {
            // pg_dump makes its file with the mask it inherits: owner-only, as the data is.
            const OwnerOnlyCreation ownerOnly;
            dump.start();
            dump.waitForStarted();
        }
        if (!dump.waitForStarted())
            return Status::failure(backupPurpose(), QStringLiteral("pg_dump не запустился: ") + dump.errorString());
        if (const Status answered = waitForDump(dump, part, s.waits.answerMs, progress, expected); !answered.ok()) {
            QFile::remove(part);
            return answered;
        }
        if (dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0) {
            QString why = QString::fromLocal8Bit(dump.readAllStandardError()).trimmed();
            if (why.isEmpty())
                why = QStringLiteral("pg_dump завершился с кодом %1").arg(dump.exitCode());
            // pg_dump gets the password through its environment; a connection string it
            // echoes is masked all the same.
            why = maskPasswords(why);
            QFile::remove(part);
            const QString busy = pgDumpBusyTable(why);
            return Status::failure(backupPurpose(), busy.isEmpty() ? why : busy + QStringLiteral("\nОтвет сервера: ") + why);
        }
        // A dump that is no archive of the program's (its list not what the program makes,
        // damaged) is not kept. Every row of it is read, long enough on a large database that
        // the window has to live meanwhile. A value the restore would refuse (a mark other
        // than 0 or 1, a text with a character the program keeps out, written by another
        // program) is the office's data all the same: the archive is kept, and the officer
        // told what to correct.
        restore_detail::RefusedValue refused;
        const auto check = [&s, &part, &refused] { return checkPostgresBackup(s, part, &refused); };
        if (const Status listed = checked ? besideEventLoop(check) : Status(); !listed.ok() && refused.fault.isEmpty()) {
            QFile::remove(part);
            return Status::failure(backupPurpose(), QStringLiteral("архив не прошёл проверку: ") + listed.serverText());
        }
        if (progress)
            progress(QString(), expected, expected);
        if (Status moved = moveIntoPlace(part, file); !moved)
            return moved;
        return refused.fault.isEmpty() ? Status() : Status::successWithNotice(refused.told());
    }

    // pg_dump waits for its server as long as the server keeps the connection up, and a
    // server whose process stopped keeps it up for ever. Its file grows as the server
    // answers, so a dump whose file has not grown for as long as any statement may wait for
    // an answer is given up, as the program's own statements are. The wait runs the event
    // loop: the window of the backup repaints and shows the file growing. The caller keeps
    // the user from starting anything meanwhile (the backup's window is modal).
    static Status waitForDump(QProcess& dump, const QString& part, int answerMs, const Progress& progress,
                              qint64 expected)
    {
        QEventLoop loop;
        QObject::connect(&dump, &QProcess::finished, &loop, &QEventLoop::quit);
        QElapsedTimer still;
        still.start();
        qint64 written = 0;
        bool silent = false;
        QTimer look;
        look.setInterval(250);
        QObject::connect(&look, &QTimer::timeout, &loop, [&] {
            const qint64 now = QFileInfo(part).size();
            if (now != written) {
                written = now;
                still.restart();
                // The end of the bar is the end of the dump, not of a guess.
                if (progress && expected > 0)
                    progress(QString(), std::min(now, expected * 99 / 100), expected);
            } else if (still.elapsed() > answerMs) {
                silent = true;
                loop.quit();
            }
        });
        look.start();
        if (dump.state() != QProcess::NotRunning)
            loop.exec();
        look.stop();
        if (!silent)
            return {};
        dump.kill();
        dump.waitForFinished(-1);
        return Status::failure(backupPurpose(),
                               QStringLiteral("pg_dump: от сервера нет ответа %1 с, тайм-аут ожидания").arg(answerMs / 1000));
    }

    Status checkBackup(Connection&, const ConnectionSettings& s, const QString& file) const override
    {
        return checkPostgresBackup(s, file);
    }
    Status restore(Connection& c, const ConnectionSettings& s, const QString& file, const Progress& progress) const override
    {
        return restorePostgres(c, s, file, progress);
    }

    QStringList existingTables(Connection& c) const override
    {
        const CallUnderWay call = c.calling();
        QSqlQuery q(c.sql());
        QStringList out;
        if (q.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()")))
            while (q.next())
                out << q.value(0).toString().toLower();
        return out;
    }

    QStringList existingColumns(Connection& c, const QString& table) const override
    {
        const CallUnderWay call = c.calling();
        QSqlQuery q(c.sql());
        q.prepare(QStringLiteral("SELECT column_name FROM information_schema.columns "
                                 "WHERE table_schema = current_schema() AND table_name = ?"));
        q.addBindValue(table);
        QStringList out;
        if (q.exec())
            while (q.next())
                out << q.value(0).toString().toLower();
        return out;
    }
    Result<QStringList> keepRowsWhole(Connection& c) const override
    {
        // An employee's row holds some 230 values, most of them short texts, about 2 kB in
        // all: past the server's threshold of 2 kB a row has its longer values moved into
        // the table's TOAST table until it is below it, some four a row, each one more row
        // and index entry written there (an import's statements took twice as long) and
        // looked up again whenever the row is read. Rows up to the longest one a page takes
        // are now kept whole; a longer one is still compressed and moved out as before.
        // ALTER TABLE needs the table's owner: the tables of another one stay as they are.
        const QString purpose = QStringLiteral("хранение строк таблиц");
        const CallUnderWay call = c.calling();
        QSqlQuery q(c.sql());
        if (!q.exec(QStringLiteral(
                "SELECT c.relname, current_setting('block_size')::int - 32 FROM pg_class c "
                "JOIN pg_namespace n ON n.oid = c.relnamespace "
                "WHERE n.nspname = current_schema() AND c.relkind = 'r' AND pg_has_role(c.relowner, 'USAGE') "
                "AND NOT coalesce('toast_tuple_target=' || (current_setting('block_size')::int - 32) "
                "= ANY (c.reloptions), false)")))
            return Status::failure(purpose, q);
        std::vector<std::pair<QString, int>> lacking;
        while (q.next())
            lacking.emplace_back(q.value(0).toString(), q.value(1).toInt());
        QStringList changed;
        for (const auto& [name, longestRow] : lacking) {
            const TableDef* table = findTable(name);
            if (!table)
                continue;  // not one of the program's
            const QString declared = QString::fromLatin1(table->name);
            QSqlQuery alter(c.sql());
            if (!alter.exec(QStringLiteral("ALTER TABLE %1 SET (toast_tuple_target = %2)").arg(quote(declared)).arg(longestRow)))
                return Status::failure(purpose + QStringLiteral(" (") + declared + QLatin1Char(')'), alter);
            changed << declared;
        }
        return changed;
    }
    QStringList stampPrerequisites() const override
    {
        // Once per table and transaction: a transaction that writes a table row by row (an
        // import, the daily recalculation) would otherwise pile up versions of one stamp row.
        const QString body = QStringLiteral(
            " BEGIN "
            "IF current_setting('tabver.' || TG_TABLE_NAME, true) IS DISTINCT FROM txid_current()::text THEN "
            "UPDATE \"tabver\" SET \"ver\" = \"ver\" + 1 WHERE \"tname\" = TG_TABLE_NAME; "
            "PERFORM set_config('tabver.' || TG_TABLE_NAME, txid_current()::text, true); "
            "END IF; "
            "RETURN NULL; END ");
        // Made only when missing or different: a function replaced by two sessions at once
        // fails one of them («tuple concurrently updated»), and every start runs this.
        return {QStringLiteral("DO $shtatoria$ BEGIN "
                               "IF NOT EXISTS (SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                               "WHERE p.proname = 'tabver_bump' AND n.nspname = current_schema() "
                               "AND p.prosrc = $body$%1$body$) THEN "
                               "EXECUTE $create$CREATE OR REPLACE FUNCTION tabver_bump() RETURNS trigger "
                               "LANGUAGE plpgsql AS $$%1$$$create$; "
                               "END IF; END $shtatoria$")
                    .arg(body)};
    }
    std::vector<Trigger> stampTriggers(const QString& table) const override
    {
        // One bump per statement, however many rows it writes.
        const QString name = QStringLiteral("tabver_") + table;
        return {{name, QStringLiteral("CREATE TRIGGER %1 AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON %2 "
                                      "FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump()")
                           .arg(quote(name), quote(table))}};
    }
    // psqlODBC loses its place in the server's answer describing many more parameters.
    int mostBoundValues() const override { return 2000; }
    int mostRowsPerInsert() const override { return 4000; }
    QString updateFromJsonRows(const QString& table, const QString& key, const QStringList& columns) const override
    {
        // jsonb, not json: the rows are parsed once, where json parses each row's text again
        // for every value taken out of it, which was a large part of the server's time in
        // the daily recalculation of tens of thousands of employees.
        return updateFromJson(table, key, columns, QStringLiteral("jsonb_array_elements(CAST(? AS jsonb)) AS r"),
                              QStringLiteral("r ->> %1"), QStringLiteral("CAST(r ->> 0 AS bigint)"));
    }
    QString insertFromJsonRows(const TableDef& table, const std::vector<const ColumnDef*>& rowColumns,
                               const std::vector<const ColumnDef*>& sharedColumns) const override
    {
        // Every bound value of a statement is a round trip's worth of work for the driver:
        // one JSON text carries thousands of rows, and a value the rows share is bound once.
        // A text goes into its column as it is (a text too long for it is refused as a bound
        // one is); the other kinds are cast from their texts, which the server then stores
        // as it stores a bound value.
        QStringList names, values;
        const auto add = [&](const ColumnDef& c, const QString& value) {
            names << quote(QString::fromLatin1(c.name));
            const bool text = c.kind == ColumnKind::Text || c.kind == ColumnKind::Memo || c.kind == ColumnKind::DateText
                              || c.kind == ColumnKind::DateTimeText;
            values << (text ? value : QStringLiteral("CAST(%1 AS %2)").arg(value, columnType(c)));
        };
        for (const auto* columns : {&rowColumns, &sharedColumns})
            for (const ColumnDef* c : *columns)
                if (c->kind == ColumnKind::Binary)
                    return {};
        for (size_t i = 0; i < rowColumns.size(); ++i)
            add(*rowColumns[i], QStringLiteral("r ->> %1").arg(i));
        for (const ColumnDef* c : sharedColumns)
            add(*c, QStringLiteral("?"));
        return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM jsonb_array_elements(CAST(? AS jsonb)) AS r")
            .arg(quote(QString::fromLatin1(table.name)), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    }
    QStringList existingTriggers(Connection& c) const override
    {
        return namesOf(c, QStringLiteral("SELECT t.tgname FROM pg_trigger t JOIN pg_class r ON r.oid = t.tgrelid "
                                         "JOIN pg_namespace n ON n.oid = r.relnamespace "
                                         "WHERE NOT t.tgisinternal AND n.nspname = current_schema()"));
    }
};

}  // namespace

std::unique_ptr<Dialect> makePostgresDialect() { return std::make_unique<PostgresDialect>(); }

PgDumpCall pgDumpCall(const ConnectionSettings& s, const QString& file)
{
    PgDumpCall call;
    // A table another workstation holds locked whole is waited for as long as any lock is.
    call.arguments = {QStringLiteral("--format=custom"), QStringLiteral("--no-password"),
                      QStringLiteral("--lock-wait-timeout=%1").arg(s.waits.lockMs), QStringLiteral("--file=") + file};
    QString host = s.server.trimmed();
    QString port;
    const qsizetype comma = host.lastIndexOf(QLatin1Char(','));
    if (comma > 0) {
        port = host.mid(comma + 1).trimmed();
        host = host.left(comma).trimmed();
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Values of the user's own environment must not reach another server than ours.
    const auto set = [&env](const QString& name, const QString& value) {
        if (value.isEmpty())
            env.remove(name);
        else
            env.insert(name, value);
    };
    set(QStringLiteral("PGHOST"), host);
    set(QStringLiteral("PGPORT"), port);
    set(QStringLiteral("PGUSER"), s.login);
    set(QStringLiteral("PGDATABASE"), s.database);
    set(QStringLiteral("PGPASSWORD"), s.password);
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QString::number(s.waits.connectSeconds));
    // Binary data in the hex form whatever the database's or the login's setting says: the
    // program's archives are all of one form.
    env.insert(QStringLiteral("PGOPTIONS"), QStringLiteral("-c bytea_output=hex"));
    call.environment = env;
    return call;
}

// pg_dump locks every table it reads first, each bounded by --lock-wait-timeout, which
// it enforces as the statement's timeout: a lock statement cancelled by a timeout is a
// table another workstation holds. Its words are the server's and pg_dump's, in either
// language; the statement quoted is the same in both.
QString pgDumpBusyTable(const QString& why)
{
    static const QRegularExpression lockStatement(QStringLiteral("LOCK TABLE (.+) IN ACCESS SHARE MODE"));
    static const QRegularExpression timedOut(QStringLiteral("statement timeout|lock timeout|тайм-аут"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch locked = lockStatement.match(why);
    if (!locked.hasMatch() || !timedOut.match(why).hasMatch())
        return {};
    // "public.vade", or a list of several where pg_dump locks them in one statement.
    QString table = locked.captured(1).trimmed();
    if (table.contains(QLatin1Char(',')))
        return QStringLiteral("Таблицы базы данных заняты на другом рабочем месте, и архив не может их прочитать. "
                              "Повторите архивирование через несколько минут.");
    table = table.section(QLatin1Char('.'), -1).remove(QLatin1Char('"'));
    return QStringLiteral("Таблица «%1» занята на другом рабочем месте, и архив не может её прочитать. "
                          "Повторите архивирование через несколько минут.")
        .arg(table);
}

}  // namespace data

// The PostgreSQL side of restore_steps.h. pg_restore only reads the archive here: it lists
// the archive's entries, and writes the rows of its tables to this program (never to a
// server), which reads them as data and writes them with its own statements.

#include "data/archive/restore_steps.h"

#include "data/archive/copy_text.h"
#include "data/connection/dialect.h"
#include "data/connection/dialect_steps.h"
#include "data/rows/statements.h"
#include "data/rows/table_stamps.h"
#include "data/tables/schema.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace data {

using namespace restore_detail;

namespace {

// pg_restore run on the archive alone: without a database to connect to it writes what it
// would have run, and connects to nothing.
struct ToolRun {
    bool ok = false;
    QString output;
    QString error;
};

bool startPgRestore(QProcess& tool, const QStringList& arguments, QString& error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pg_restore"));
    if (program.isEmpty()) {
        error = QStringLiteral("программа pg_restore не найдена");
        return false;
    }
    tool.setProgram(program);
    tool.setArguments(arguments);
    tool.start(QIODevice::ReadOnly);
    if (!tool.waitForStarted()) {
        error = QStringLiteral("pg_restore не запустился: ") + tool.errorString();
        return false;
    }
    return true;
}

// Why pg_restore ended unsuccessfully, or an empty text.
QString pgRestoreFailure(QProcess& tool)
{
    if (tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
        return {};
    const QString said = maskPasswords(QString::fromLocal8Bit(tool.readAllStandardError()).trimmed());
    return said.isEmpty() ? QStringLiteral("pg_restore завершился с кодом %1").arg(tool.exitCode()) : said.left(300);
}

ToolRun listArchive(const QString& file)
{
    ToolRun run;
    QProcess tool;
    if (!startPgRestore(tool, {QStringLiteral("--list"), file}, run.error))
        return run;
    tool.waitForFinished(-1);
    run.output = QString::fromUtf8(tool.readAllStandardOutput());
    run.error = pgRestoreFailure(tool);
    run.ok = run.error.isEmpty();
    return run;
}

// One entry of a custom-format dump's table of contents, as `pg_restore --list` prints it:
// "215; 1259 16390 TABLE public vade postgres".
struct DumpEntry {
    QString kind;  // "TABLE", "TABLE DATA", "TRIGGER" …
    QString tag;   // the entry's name; for a trigger or constraint, the table's then its own
};

std::vector<DumpEntry> dumpEntries(const QString& list)
{
    static const QRegularExpression entry(QStringLiteral(R"(^\d+;\s+\d+\s+\d+\s+((?:[A-Z]+ )*[A-Z]+)\s+(\S+)\s+(.*)$)"));
    std::vector<DumpEntry> out;
    for (const QString& line : list.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = entry.match(line.trimmed());
        if (m.hasMatch())
            out.push_back({m.captured(1), m.captured(3)});
    }
    return out;
}

QString firstWord(const QString& text) { return text.section(QLatin1Char(' '), 0, 0); }

// The entries a dump of the program's database has: its tables, their keys and defaults,
// and the change-stamp function and triggers. Their statements are never run (the
// database keeps its own definitions), but an archive with more in it was not made by the
// program.
bool madeByTheProgram(const DumpEntry& e)
{
    static const QStringList harmless{
        QStringLiteral("ENCODING"),   QStringLiteral("STDSTRINGS"), QStringLiteral("SEARCHPATH"),
        QStringLiteral("SCHEMA"),     QStringLiteral("COMMENT"),    QStringLiteral("ACL"),
        QStringLiteral("CONSTRAINT"), QStringLiteral("DEFAULT"),    QStringLiteral("SEQUENCE"),
        QStringLiteral("SEQUENCE OWNED BY"), QStringLiteral("SEQUENCE SET")};
    if (e.kind == u"TABLE" || e.kind == u"TABLE DATA")
        return findTable(firstWord(e.tag)) != nullptr;
    if (e.kind == u"FUNCTION")
        return e.tag.startsWith(QLatin1String("tabver_bump()"));
    if (e.kind == u"TRIGGER") {
        const QString table = firstWord(e.tag);
        return stampedTables().contains(table) && e.tag.section(QLatin1Char(' '), 1, 1) == QStringLiteral("tabver_") + table;
    }
    return harmless.contains(e.kind);
}

// What in a dump the program would not have made, or an empty text.
QString foreignDumpEntry(const std::vector<DumpEntry>& entries)
{
    for (const DumpEntry& e : entries) {
        if (madeByTheProgram(e))
            continue;
        if (e.kind == u"TABLE" || e.kind == u"TABLE DATA")
            return QStringLiteral("в нём есть чужая таблица ") + firstWord(e.tag);
        if (e.kind == u"TRIGGER")
            return QStringLiteral("в нём есть чужой триггер ") + e.tag.section(QLatin1Char(' '), 0, 1);
        if (e.kind == u"FUNCTION")
            return QStringLiteral("в нём есть чужая функция ") + firstWord(e.tag);
        return QStringLiteral("в нём есть %1 %2").arg(e.kind, firstWord(e.tag));
    }
    return {};
}

// The tables whose rows the archive's table of contents lists, once the list is checked.
Result<QSet<QString>> checkedList(const QString& file)
{
    const ToolRun list = listArchive(file);
    if (!list.ok)
        return notABackup(list.error);
    const std::vector<DumpEntry> entries = dumpEntries(list.output);
    QStringList present;
    QSet<QString> withRows;
    for (const DumpEntry& e : entries) {
        if (e.kind == u"TABLE")
            present << firstWord(e.tag).toLower();
        else if (e.kind == u"TABLE DATA")
            withRows.insert(firstWord(e.tag).toLower());
    }
    if (const QString missing = missingTables(present); !missing.isEmpty())
        return notABackup(QStringLiteral("в нём нет таблиц ") + missing);
    if (const QString foreign = foreignDumpEntry(entries); !foreign.isEmpty())
        return notABackup(foreign);
    return withRows;
}

// The lines of pg_restore's output, read as it writes them: the archive's rows are never
// held in memory all at once.
class OutputLines {
public:
    explicit OutputLines(QProcess& tool) : tool_(tool) {}
    // The next line without its line end; false at the end of the output.
    bool next(QByteArray& line)
    {
        while (!tool_.canReadLine()) {
            if (tool_.state() == QProcess::NotRunning) {
                line = tool_.readAll();
                return !line.isEmpty();
            }
            tool_.waitForReadyRead(1000);
        }
        line = tool_.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        return true;
    }

private:
    QProcess& tool_;
};

// The lines pg_restore itself writes around the rows of the tables when it writes only
// them. None is ever run; anything else there is no part of an archive of the program's,
// and rows written under a header the reading does not know would be lost without a word.
bool isFramingLine(QByteArrayView line)
{
    if (line.isEmpty() || line.startsWith("--"))
        return true;
    if (line.startsWith("\\restrict ") || line.startsWith("\\unrestrict "))
        return true;
    return line.endsWith(';')
           && (line.startsWith("SET ") || line.startsWith("SELECT pg_catalog.set_config(")
               || line.startsWith("SELECT pg_catalog.setval("));
}

// One statement's worth of a table's rows, read and checked, on its way to the server: the
// rows as one JSON text (an array of arrays), each value as the archive holds it, NULL as
// null. A batch without rows tells where the reading of the table is (at its header, at
// its end).
struct RowBatch {
    const TableDef* table = nullptr;
    std::vector<const ColumnDef*> columns;  // by the archive's order
    QByteArray json;
    qint64 rowsRead = 0;  // of the table so far, these included
};

// The rows of a table gathered into batches of `mostRows` rows at most (and a size the
// driver and the server take at once).
class BatchText {
public:
    explicit BatchText(int mostRows) : mostRows_(mostRows) {}

    // Whether the row fills a batch, once added.
    bool add(const std::vector<std::optional<QByteArray>>& fields)
    {
        json_ += json_.isEmpty() ? '[' : ',';
        json_ += '[';
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                json_ += ',';
            if (fields[i])
                appendString(*fields[i]);
            else
                json_ += "null";
        }
        json_ += ']';
        return ++rows_ >= mostRows_ || json_.size() >= kMostBytes;
    }
    // The array of the rows added since the last, and the text empty again.
    QByteArray take()
    {
        if (rows_ == 0)
            return {};
        json_ += ']';
        rows_ = 0;
        return std::exchange(json_, {});
    }

private:
    static constexpr qsizetype kMostBytes = 16 * 1024 * 1024;

    // The value (checked to be UTF-8 where it is a text) as a JSON string.
    void appendString(const QByteArray& value)
    {
        static constexpr char hex[] = "0123456789abcdef";
        json_ += '"';
        qsizetype plain = 0;
        for (qsizetype i = 0; i < value.size(); ++i) {
            const auto c = static_cast<unsigned char>(value[i]);
            if (c >= 0x20 && c != '"' && c != '\\')
                continue;
            json_.append(value.constData() + plain, i - plain);
            plain = i + 1;
            if (c == '"' || c == '\\') {
                json_ += '\\';
                json_ += static_cast<char>(c);
            } else {
                json_ += "\\u00";
                json_ += hex[c >> 4];
                json_ += hex[c & 0xF];
            }
        }
        json_.append(value.constData() + plain, value.size() - plain);
        json_ += '"';
    }

    int mostRows_;
    int rows_ = 0;
    QByteArray json_;
};

// One table's rows as they are read: its declared columns by the archive's order, the keys
// seen, and the batch gathering them when they are written.
struct TableRows {
    const TableDef* table = nullptr;
    std::vector<const ColumnDef*> columns;
    int keyAt = -1;  // the key's place among the fields, -1 without a key
    QSet<QByteArray> keys;
    qint64 rows = 0;
    bool skipped = false;  // the stamps, which stay the live database's own
    std::optional<BatchText> batch;
};

// Where the batches of the rows go; none when the archive is only checked.
using BatchSink = std::function<Status(RowBatch&&)>;

// Reads the whole of pg_restore's output, checking every line and value: only the framing
// lines pg_restore writes outside the rows, a header of a declared table whose rows the list
// gives, every value one its declared column takes as it is. With a sink the rows go to it in
// batches of `mostRows` as they come. `withRows`: the tables whose rows the archive's list has.
Status readRows(QProcess& tool, const QSet<QString>& withRows, const BatchSink& sink, int mostRows)
{
    OutputLines lines(tool);
    QByteArray line;
    QSet<QString> seen;
    std::optional<TableRows> current;
    const auto send = [&sink](TableRows& t) -> Status {
        if (!sink || t.skipped)
            return {};
        return sink({t.table, t.columns, t.batch->take(), t.rows});
    };
    while (lines.next(line)) {
        if (current) {
            if (line == "\\.") {
                if (Status s = send(*current); !s)
                    return s;
                current.reset();
                continue;
            }
            if (current->skipped)
                continue;
            const std::vector<std::optional<QByteArray>> fields = copyTextFields(line);
            const QString table = QString::fromLatin1(current->table->name);
            if (fields.size() != current->columns.size())
                return notABackup(QStringLiteral("строка таблицы %1 повреждена").arg(table));
            for (size_t i = 0; i < fields.size(); ++i)
                if (const QString fault = restoreValueFault(*current->table, *current->columns[i], fields[i]);
                    !fault.isEmpty())
                    return notABackup(fault);
            if (current->keyAt >= 0) {
                const ColumnDef& key = *current->columns[static_cast<size_t>(current->keyAt)];
                QByteArray value = *fields[static_cast<size_t>(current->keyAt)];
                if (key.kind == ColumnKind::Integer)
                    value = QByteArray::number(value.toLongLong());  // as the server compares them
                if (current->keys.contains(value))
                    return notABackup(QStringLiteral("в столбце %1 значение %2 повторяется")
                                          .arg(restore_detail::columnNamed(*current->table, key),
                                               QString::fromUtf8(value.left(40))));
                current->keys.insert(value);
            }
            ++current->rows;
            if (current->batch && current->batch->add(fields))
                if (Status s = send(*current); !s)
                    return s;
            continue;
        }
        // The rows are read as UTF-8: an archive of a database in another encoding is not
        // one of the program's, and a byte that is none would be lost in the reading.
        if (!isUtf8(line))
            return notABackup(QStringLiteral("в нём есть текст не в кодировке UTF-8"));
        if (line.startsWith("SET client_encoding = ") && line != "SET client_encoding = 'UTF8';")
            return notABackup(QStringLiteral("его данные не в кодировке UTF8: ") + QString::fromUtf8(line.mid(22).left(40)));
        if (!line.startsWith("COPY ")) {
            if (isFramingLine(line))
                continue;
            return notABackup(QStringLiteral("в нём есть чужая команда: ") + QString::fromUtf8(line.left(120)));
        }
        const std::optional<CopyHeader> header = parseCopyHeader(QString::fromUtf8(line));
        if (!header)
            return notABackup(QStringLiteral("в нём есть чужая команда: ") + QString::fromUtf8(line.left(120)));
        const QString name = header->table.toLower();
        const TableDef* table = findTable(name);
        if (!table)
            return notABackup(QStringLiteral("в нём есть чужая таблица ") + header->table);
        if (seen.contains(name))
            return notABackup(QStringLiteral("строки таблицы %1 записаны в нём дважды").arg(header->table));
        if (!withRows.contains(name))
            return notABackup(QStringLiteral("строки таблицы %1 не значатся в его оглавлении").arg(header->table));
        seen.insert(name);
        if (const QString fault = columnsFault(*table, header->columns); !fault.isEmpty())
            return notABackup(fault);
        TableRows rows;
        rows.table = table;
        rows.skipped = !rowsComeFromArchive(*table);
        for (const QString& col : header->columns) {
            if (table->key && col.compare(QLatin1String(table->key), Qt::CaseInsensitive) == 0)
                rows.keyAt = static_cast<int>(rows.columns.size());
            rows.columns.push_back(table->column(col.toLower()));
        }
        if (sink)
            rows.batch.emplace(mostRows);
        current = std::move(rows);
        if (Status s = send(*current); !s)
            return s;
    }
    if (current)
        return notABackup(QStringLiteral("архив оборван на строках таблицы ") + QString::fromLatin1(current->table->name));
    // Rows the list gives that came under no header the reading took would be lost.
    for (const QString& table : withRows)
        if (!seen.contains(table))
            return notABackup(QStringLiteral("строки таблицы %1 в нём не прочитаны").arg(table));
    QStringList present(seen.begin(), seen.end());
    if (const QString missing = missingTables(present); !missing.isEmpty())
        return notABackup(QStringLiteral("в нём нет строк таблиц ") + missing);
    return {};
}

// pg_restore writing the rows of the archive's tables to this program, and stopped on every
// way out.
class RowsOutput {
public:
    Status start(const QString& file)
    {
        QString error;
        // Only the rows: pg_restore writes each table's COPY header and its lines.
        if (!startPgRestore(tool_, {QStringLiteral("--data-only"), QStringLiteral("--no-owner"),
                                    QStringLiteral("--no-privileges"), QStringLiteral("--file=-"), file},
                            error))
            return Status::failure(restorePurpose(), error);
        return {};
    }
    QProcess& tool() { return tool_; }
    // Why pg_restore failed, once its output is read to the end.
    Status finished()
    {
        tool_.waitForFinished(-1);
        if (const QString failed = pgRestoreFailure(tool_); !failed.isEmpty())
            return notABackup(failed);
        return {};
    }
    ~RowsOutput()
    {
        if (tool_.state() != QProcess::NotRunning) {
            tool_.kill();
            tool_.waitForFinished(-1);
        }
    }

private:
    QProcess tool_;
};

// The whole archive read and checked, its rows handed to `sink` (none: only checked).
Status readArchive(const QString& file, const QSet<QString>& withRows, const BatchSink& sink, int mostRows)
{
    RowsOutput output;
    if (Status s = output.start(file); !s)
        return s;
    if (Status s = readRows(output.tool(), withRows, sink, mostRows); !s)
        return s;
    return output.finished();
}

// The batches written into the live tables on one connection, a statement a table prepared
// once: the server puts each value into its column as the column's type reads its text, as
// COPY would have.
class BatchWriter {
public:
    BatchWriter(Connection& c, const Progress& progress) : c_(c), query_(c.sql()), progress_(progress) {}

    Status write(RowBatch&& batch)
    {
        if (!batch.json.isEmpty()) {
            if (batch.table != prepared_) {
                prepared_ = nullptr;
                if (!query_.prepare(insert(*batch.table, batch.columns)))
                    return Status::failure(restorePurpose(), query_.lastError().text());
                prepared_ = batch.table;
            }
            query_.bindValue(0, QString::fromUtf8(batch.json));
            if (!query_.exec())
                return Status::failure(restorePurpose(), query_.lastError().text());
        }
        if (progress_)
            progress_(QString::fromLatin1(batch.table->name), batch.rowsRead, 0);
        return {};
    }

private:
    QString insert(const TableDef& table, const std::vector<const ColumnDef*>& columns) const
    {
        QStringList names, values;
        for (size_t i = 0; i < columns.size(); ++i) {
            const ColumnDef& col = *columns[i];
            names << Dialect::quote(QString::fromLatin1(col.name));
            const bool text = col.kind == ColumnKind::Text || col.kind == ColumnKind::Memo
                              || col.kind == ColumnKind::DateText || col.kind == ColumnKind::DateTimeText;
            const QString value = QStringLiteral("r ->> %1").arg(i);
            values << (text ? value : QStringLiteral("CAST(%1 AS %2)").arg(value, c_.dialect().columnType(col)));
        }
        return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM jsonb_array_elements(CAST(? AS jsonb)) AS r")
            .arg(Dialect::quote(QString::fromLatin1(table.name)), names.join(QStringLiteral(", ")),
                 values.join(QStringLiteral(", ")));
    }

    Connection& c_;
    QSqlQuery query_;
    const Progress& progress_;
    const TableDef* prepared_ = nullptr;
};

// The batches between the thread that reads the archive and the one that writes them: a
// few at a time, so that the reading keeps ahead of the server without holding the archive.
class BatchQueue {
public:
    // False when the writing has stopped: the reading stops too.
    bool push(RowBatch&& batch)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return batches_.size() < kMostWaiting || stopped_; });
        if (stopped_)
            return false;
        batches_.push_back(std::move(batch));
        changed_.notify_all();
        return true;
    }
    // The reading's end, with its outcome.
    void finish(Status outcome)
    {
        std::lock_guard lock(mutex_);
        outcome_ = std::move(outcome);
        finished_ = true;
        changed_.notify_all();
    }
    // The next batch; none once the reading has finished and every batch was taken.
    std::optional<RowBatch> pop()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !batches_.empty() || finished_; });
        if (batches_.empty())
            return std::nullopt;
        RowBatch batch = std::move(batches_.front());
        batches_.pop_front();
        changed_.notify_all();
        return batch;
    }
    void stop()
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }
    Status outcome()
    {
        std::lock_guard lock(mutex_);
        return outcome_;
    }

private:
    static constexpr size_t kMostWaiting = 2;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<RowBatch> batches_;
    bool finished_ = false;
    bool stopped_ = false;
    Status outcome_;
};

// The archive read on a thread of its own while the server writes what was read before:
// the reading and checking of the rows was a third of the restore's time. Where no thread
// can be had, the rows are written as they are read.
Status writeArchive(Connection& c, const QString& file, const QSet<QString>& withRows, const Progress& progress)
{
    BatchWriter writer(c, progress);
    const int mostRows = c.dialect().mostRowsPerInsert();
    BatchQueue queue;
    std::optional<std::jthread> reading;
    try {
        reading.emplace([&] {
            const BatchSink toQueue = [&queue](RowBatch&& batch) {
                return queue.push(std::move(batch)) ? Status() : Status::failure(restorePurpose(), QStringLiteral("остановлено"));
            };
            queue.finish(readArchive(file, withRows, toQueue, mostRows));
        });
    } catch (const std::system_error&) {
        return readArchive(file, withRows, [&writer](RowBatch&& batch) { return writer.write(std::move(batch)); }, mostRows);
    }
    Status written;
    while (std::optional<RowBatch> batch = queue.pop()) {
        written = writer.write(std::move(*batch));
        if (!written)
            break;
    }
    queue.stop();
    reading.reset();  // joined: the reading has ended
    if (!written)
        return written;
    return queue.outcome();
}

}  // namespace

Status checkPostgresBackup(const ConnectionSettings&, const QString& file)
{
    const Result<QSet<QString>> listed = checkedList(file);
    if (!listed)
        return listed.status;
    // Every row is read and checked here, before the user is asked: a refusal found only
    // in the restore would come after the database's state was kept aside for nothing.
    return readArchive(file, listed.value, {}, 0);
}

Status restorePostgres(Connection& c, const ConnectionSettings&, const QString& file, const Progress& progress)
{
    // The archive is read and checked again as it is written: the file the user confirmed
    // may have been replaced since it was first checked, and a refusal then rolls back.
    const Result<QSet<QString>> listed = checkedList(file);
    if (!listed)
        return listed.status;

    Transaction tx(c);
    if (Status s = tx.begin(restorePurpose()); !s)
        return s;
    // Another workstation's open form must not make the restore wait for ever.
    if (Status s = exec(c, restorePurpose(), QStringLiteral("SET LOCAL lock_timeout = '15s'"), {}, ZeroRows::Allowed); !s)
        return s;
    for (const TableDef& t : allTables())
        if (rowsComeFromArchive(t))
            if (Status s = exec(c, restorePurpose(), QStringLiteral("DELETE FROM ") + Dialect::quote(QString::fromLatin1(t.name)),
                                {}, ZeroRows::Allowed);
                !s)
                return s;
    if (Status s = writeArchive(c, file, listed.value, progress); !s)
        return s;
    return tx.commit(restorePurpose());
}

}  // namespace data

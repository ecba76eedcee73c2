// The rows of a PostgreSQL archive as pg_restore writes them (COPY text), read and checked
// line by line and value by value as data.

#include "data/archive/postgres_archive.h"

#include "data/archive/copy_text.h"
#include "data/archive/restore_steps.h"
#include "data/tables/schema.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

namespace data::pg_archive {

using namespace restore_detail;

namespace {

// The lines of pg_restore's output, read as it writes them, a block at a time: the archive's
// rows are never held in memory all at once.
class OutputLines {
public:
    explicit OutputLines(QProcess& tool) : tool_(tool) {}
    // The next line without its line end, valid until the next call; false at the end of
    // the output.
    bool next(QByteArrayView& line)
    {
        for (;;) {
            if (const qsizetype end = buffer_.indexOf('\n', at_); end >= 0) {
                line = QByteArrayView(buffer_.constData() + at_, end - at_);
                at_ = end + 1;
                return true;
            }
            buffer_.remove(0, at_);
            at_ = 0;
            if (!readMore()) {
                if (buffer_.isEmpty())
                    return false;
                line = QByteArrayView(buffer_);  // the last line, without a line end
                at_ = buffer_.size();
                return true;
            }
        }
    }

private:
    // Whatever more pg_restore has written; false once it has ended and nothing is left.
    bool readMore()
    {
        for (;;) {
            if (const QByteArray got = tool_.readAll(); !got.isEmpty()) {
                buffer_ += got;
                return true;
            }
            if (tool_.state() == QProcess::NotRunning)
                return false;
            tool_.waitForReadyRead(1000);
        }
    }

    QProcess& tool_;
    QByteArray buffer_;
    qsizetype at_ = 0;  // where the next line starts in the buffer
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

// The rows of a table gathered into batches of `mostRows` rows at most (and a size the
// driver and the server take at once), a column at a time: each column's values as the text
// of an array, which the server reads element by element with the column type's own input,
// as COPY reads a field (a JSON text of the rows was parsed whole first, a third more of the
// server's time).
class BatchText {
public:
    BatchText(int mostRows, size_t columns) : mostRows_(mostRows), columns_(columns) {}

    // Whether the row fills a batch, once added.
    bool add(const std::vector<std::optional<QByteArray>>& fields)
    {
        for (size_t i = 0; i < fields.size(); ++i) {
            QByteArray& column = columns_[i];
            const qsizetype before = column.size();
            column += column.isEmpty() ? '{' : ',';
            if (fields[i])
                appendElement(column, *fields[i]);
            else
                column += "NULL";
            bytes_ += column.size() - before;
        }
        return ++rows_ >= mostRows_ || bytes_ >= kMostBytes;
    }
    // The arrays of the rows added since the last, and the columns empty again.
    std::vector<QString> take()
    {
        std::vector<QString> arrays;
        if (rows_ == 0)
            return arrays;
        arrays.reserve(columns_.size());
        for (QByteArray& column : columns_) {
            column += '}';
            arrays.push_back(QString::fromUtf8(column));
            column.clear();
        }
        rows_ = 0;
        bytes_ = 0;
        return arrays;
    }

private:
    static constexpr qsizetype kMostBytes = 16 * 1024 * 1024;

    // The value (checked to be UTF-8 where it is a text) as a quoted element: only the quote
    // and the backslash are escaped there, every other character stands as it is.
    static void appendElement(QByteArray& to, const QByteArray& value)
    {
        to += '"';
        qsizetype plain = 0;
        for (qsizetype i = 0; i < value.size(); ++i) {
            const char c = value[i];
            if (c != '"' && c != '\\')
                continue;
            to.append(value.constData() + plain, i - plain);
            to += '\\';
            plain = i;
        }
        to.append(value.constData() + plain, value.size() - plain);
        to += '"';
    }

    int mostRows_;
    std::vector<QByteArray> columns_;
    int rows_ = 0;
    qsizetype bytes_ = 0;
};

// What a table's row lines are checked against: its declared columns by the archive's order
// and where its key is among them.
struct TableShape {
    const TableDef* table = nullptr;
    std::vector<const ColumnDef*> columns;
    int keyAt = -1;  // the key's place among the fields, -1 without a key
};

// One table as its rows are read: the keys seen and the rows passed so far.
struct TableRows {
    std::shared_ptr<const TableShape> shape;
    QSet<QByteArray> keys;
    qint64 rows = 0;
    bool skipped = false;  // the stamps, which stay the live database's own
};

// A run of a table's row lines, each ended by a line end, as they were read.
struct RowLines {
    QByteArray text;
    int count = 0;
};

// A run of row lines once checked: how many rows passed before the first that did not (all
// of them without one), that row's fault (and, for a value refused, the row's key where it
// can name the row), the keys of the rows that passed as the server compares them, and with
// a sink their batches (the columns' arrays and their rows).
struct CheckedLines {
    qint64 passed = 0;
    QString fault;
    bool valueRefused = false;
    std::optional<QByteArray> faultKey;
    std::vector<QByteArray> keys;
    std::vector<std::pair<std::vector<QString>, qint64>> batches;
};

// Every line of `lines` checked as a row of `shape`, up to the first that does not pass:
// its number of fields, then each value as its declared column takes it. The keys are
// compared with the table's others by the reading, in the archive's order.
CheckedLines checkLines(const TableShape& shape, const QByteArray& lines, int mostRows, bool batches)
{
    CheckedLines checked;
    std::optional<BatchText> batch;
    qint64 inBatch = 0;
    if (batches)
        batch.emplace(mostRows, shape.columns.size());
    const auto endBatch = [&] {
        if (inBatch > 0)
            checked.batches.emplace_back(batch->take(), std::exchange(inBatch, 0));
    };
    const QString table = QString::fromLatin1(shape.table->name);
    qsizetype at = 0;
    while (at < lines.size()) {
        qsizetype end = lines.indexOf('\n', at);
        if (end < 0)
            end = lines.size();
        const QByteArrayView line(lines.constData() + at, end - at);
        at = end + 1;
        const std::vector<std::optional<QByteArray>> fields = copyTextFields(line);
        if (fields.size() != shape.columns.size()) {
            checked.fault = QStringLiteral("строка таблицы %1 повреждена").arg(table);
            break;
        }
        for (size_t i = 0; i < fields.size() && checked.fault.isEmpty(); ++i) {
            checked.fault = valueFault(*shape.table, *shape.columns[i], fields[i]);
            // The row is named by its key, unless the key is the value refused.
            if (!checked.fault.isEmpty() && shape.keyAt >= 0 && static_cast<size_t>(shape.keyAt) != i)
                checked.faultKey = fields[static_cast<size_t>(shape.keyAt)];
        }
        if (!checked.fault.isEmpty()) {
            checked.valueRefused = true;
            break;
        }
        if (shape.keyAt >= 0) {
            const ColumnDef& key = *shape.columns[static_cast<size_t>(shape.keyAt)];
            QByteArray value = *fields[static_cast<size_t>(shape.keyAt)];
            if (key.kind == ColumnKind::Integer)
                value = QByteArray::number(value.toLongLong());  // as the server compares them
            checked.keys.push_back(std::move(value));
        }
        ++checked.passed;
        if (batch) {
            ++inBatch;
            if (batch->add(fields))
                endBatch();
        }
    }
    if (checked.fault.isEmpty() && batch)
        endBatch();
    return checked;
}

// The row lines checked on threads of their own while the next are read, and told to the
// sink in the archive's order: a run of lines, a table's header and its end each take their
// turn, so that the first fault told is the first in the archive, and the batches come in
// the order of their rows.
class OrderedChecks {
public:
    OrderedChecks(const BatchSink& sink, int mostRows, RefusedValue* refused)
        : sink_(sink), mostRows_(mostRows), refused_(refused)
    {
    }
    ~OrderedChecks()
    {
        for (Turn& turn : turns_)
            if (turn.checked.valid())
                turn.checked.wait();
    }

    // The lines handed to a thread (checked here when none can be had); the turns before
    // them that are over are told.
    Status check(const std::shared_ptr<TableRows>& table, RowLines&& lines)
    {
        if (lines.count == 0)
            return {};
        Turn turn{table, {}, false};
        auto work = [shape = table->shape, text = std::move(lines.text), most = mostRows_, batches = bool(sink_)] {
            return checkLines(*shape, text, most, batches);
        };
        try {
            turn.checked = std::async(std::launch::async, std::move(work));
        } catch (const std::system_error&) {
            std::promise<CheckedLines> done;
            done.set_value(work());
            turn.checked = done.get_future();
        }
        turns_.push_back(std::move(turn));
        return tellReady();
    }
    // Where the reading of `table` is (at its header, at its end), in its turn.
    Status mark(const std::shared_ptr<TableRows>& table)
    {
        turns_.push_back({table, {}, true});
        return tellReady();
    }
    // Every turn told; the first fault among them, if any.
    Status finish()
    {
        while (!turns_.empty())
            if (Status s = tellFirst(); !s)
                return s;
        return {};
    }
    // A fault of the reading itself, told after any the lines before it have.
    Status fault(Status found)
    {
        if (Status s = finish(); !s)
            return s;
        return found;
    }

private:
    struct Turn {
        std::shared_ptr<TableRows> table;
        std::future<CheckedLines> checked;  // none for a mark
        bool mark = false;
    };

    // The turns whose checks are over told; the first waited for while too many wait.
    Status tellReady()
    {
        while (!turns_.empty()) {
            Turn& first = turns_.front();
            const bool ready = first.mark || first.checked.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            if (!ready && checking() < kMostChecking)
                return {};
            if (Status s = tellFirst(); !s)
                return s;
        }
        return {};
    }
    size_t checking() const
    {
        return static_cast<size_t>(std::count_if(turns_.begin(), turns_.end(), [](const Turn& t) { return !t.mark; }));
    }
    Status tellFirst()
    {
        Turn turn = std::move(turns_.front());
        turns_.pop_front();
        TableRows& t = *turn.table;
        const TableShape& shape = *t.shape;
        if (turn.mark)
            return sink_ ? sink_({shape.table, shape.columns, {}, t.rows}) : Status();
        CheckedLines checked = turn.checked.get();
        for (QByteArray& key : checked.keys) {
            if (t.keys.contains(key))
                return notABackup(QStringLiteral("в столбце %1 значение %2 повторяется")
                                      .arg(columnNamed(*shape.table, *shape.columns[static_cast<size_t>(shape.keyAt)]),
                                           QString::fromUtf8(key.left(40))));
            t.keys.insert(std::move(key));
        }
        if (checked.valueRefused) {
            RefusedValue found{std::move(checked.fault), rowNamed(*shape.table, checked.faultKey, t.rows + checked.passed + 1)};
            const Status refusal = notABackup(found.told());
            if (refused_)
                *refused_ = std::move(found);
            return refusal;
        }
        if (!checked.fault.isEmpty())
            return notABackup(checked.fault);
        if (checked.batches.empty())
            t.rows += checked.passed;
        for (auto& [arrays, rows] : checked.batches) {
            t.rows += rows;
            if (Status s = sink_({shape.table, shape.columns, std::move(arrays), t.rows}); !s)
                return s;
        }
        return {};
    }

    // Enough to keep the machine's processors busy beside pg_restore, the server and the
    // writing, and few enough that the lines waiting hold little memory.
    static constexpr size_t kMostChecking = 6;
    const BatchSink& sink_;
    int mostRows_;
    RefusedValue* refused_;
    std::deque<Turn> turns_;
};

// Reads the whole of pg_restore's output, checking every line and value: only the framing
// lines pg_restore writes outside the rows, a header of a declared table whose rows the list
// gives, every value one its declared column takes as it is. With a sink the rows go to it in
// batches of `mostRows` as they come. `withRows`: the tables whose rows the archive's list has.
// A value refused is told to `refused`, when given, with its row.
Status readRows(QProcess& tool, const QSet<QString>& withRows, const BatchSink& sink, int mostRows, RefusedValue* refused)
{
    // A run of lines checked at once: a batch's worth, and no more than a few megabytes.
    static constexpr qsizetype kMostLineBytes = 4 * 1024 * 1024;
    const int linesPerRun = sink ? mostRows : 4000;
    OutputLines lines(tool);
    QByteArrayView row;
    QSet<QString> seen;
    std::shared_ptr<TableRows> current;
    RowLines run;
    OrderedChecks checks(sink, mostRows, refused);
    while (lines.next(row)) {
        if (current) {
            if (row == "\\.") {
                if (!current->skipped) {
                    if (Status s = checks.check(current, std::exchange(run, {})); !s)
                        return s;
                    if (sink)
                        if (Status s = checks.mark(current); !s)
                            return s;
                }
                current.reset();
                continue;
            }
            if (current->skipped)
                continue;
            if (run.text.isEmpty())
                run.text.reserve(kMostLineBytes + 64 * 1024);
            run.text += row;
            run.text += '\n';
            if (++run.count >= linesPerRun || run.text.size() >= kMostLineBytes)
                if (Status s = checks.check(current, std::exchange(run, {})); !s)
                    return s;
            continue;
        }
        const QByteArray line = row.toByteArray();
        // The rows are read as UTF-8: an archive of a database in another encoding is not
        // one of the program's, and a byte that is none would be lost in the reading.
        if (!isUtf8(line))
            return checks.fault(notABackup(QStringLiteral("в нём есть текст не в кодировке UTF-8")));
        if (line.startsWith("SET client_encoding = ") && line != "SET client_encoding = 'UTF8';")
            return checks.fault(
                notABackup(QStringLiteral("его данные не в кодировке UTF8: ") + QString::fromUtf8(line.mid(22).left(40))));
        if (!line.startsWith("COPY ")) {
            if (isFramingLine(line))
                continue;
            return checks.fault(notABackup(QStringLiteral("в нём есть чужая команда: ") + QString::fromUtf8(line.left(120))));
        }
        const std::optional<CopyHeader> header = parseCopyHeader(QString::fromUtf8(line));
        if (!header)
            return checks.fault(notABackup(QStringLiteral("в нём есть чужая команда: ") + QString::fromUtf8(line.left(120))));
        const QString name = header->table.toLower();
        const TableDef* table = findTable(name);
        if (!table)
            return checks.fault(notABackup(QStringLiteral("в нём есть чужая таблица ") + header->table));
        if (seen.contains(name))
            return checks.fault(notABackup(QStringLiteral("строки таблицы %1 записаны в нём дважды").arg(header->table)));
        if (!withRows.contains(name))
            return checks.fault(notABackup(QStringLiteral("строки таблицы %1 не значатся в его оглавлении").arg(header->table)));
        seen.insert(name);
        if (const QString fault = columnsFault(*table, header->columns); !fault.isEmpty())
            return checks.fault(notABackup(fault));
        auto shape = std::make_shared<TableShape>();
        shape->table = table;
        for (const QString& col : header->columns) {
            if (table->key && col.compare(QLatin1String(table->key), Qt::CaseInsensitive) == 0)
                shape->keyAt = static_cast<int>(shape->columns.size());
            shape->columns.push_back(table->column(col.toLower()));
        }
        current = std::make_shared<TableRows>();
        current->shape = std::move(shape);
        current->skipped = !rowsComeFromArchive(*table);
        if (sink && !current->skipped)
            if (Status s = checks.mark(current); !s)
                return s;
    }
    if (Status s = checks.finish(); !s)
        return s;
    if (current)
        return Status::failure(restorePurpose(), QStringLiteral("архив повреждён: он оборван на строках таблицы ")
                                                     + QString::fromLatin1(current->shape->table->name));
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
        file_ = file;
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
            return unreadable(file_, failed);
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
    QString file_;
};

}  // namespace

Status readArchive(const QString& file, const QSet<QString>& withRows, const BatchSink& sink, int mostRows,
                   RefusedValue* refused)
{
    RowsOutput output;
    if (Status s = output.start(file); !s)
        return s;
    if (Status s = readRows(output.tool(), withRows, sink, mostRows, refused); !s)
        return s;
    return output.finished();
}

}  // namespace data::pg_archive

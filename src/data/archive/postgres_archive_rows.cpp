// The rows of a PostgreSQL archive as pg_restore writes them (COPY text), read and checked
// line by line and value by value as data.

#include "data/archive/postgres_archive.h"

#include "data/archive/copy_text.h"
#include "data/archive/restore_steps.h"
#include "data/tables/schema.h"

#include <optional>
#include <utility>

namespace data::pg_archive {

using namespace restore_detail;

namespace {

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

// Reads the whole of pg_restore's output, checking every line and value: only the framing
// lines pg_restore writes outside the rows, a header of a declared table whose rows the list
// gives, every value one its declared column takes as it is. With a sink the rows go to it in
// batches of `mostRows` as they come. `withRows`: the tables whose rows the archive's list has.
// A value refused is told to `refused`, when given, with its row.
Status readRows(QProcess& tool, const QSet<QString>& withRows, const BatchSink& sink, int mostRows, RefusedValue* refused)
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
                if (QString fault = valueFault(*current->table, *current->columns[i], fields[i]); !fault.isEmpty()) {
                    const bool keyShown = current->keyAt >= 0 && static_cast<size_t>(current->keyAt) != i;
                    RefusedValue found{std::move(fault),
                                       rowNamed(*current->table,
                                                keyShown ? fields[static_cast<size_t>(current->keyAt)] : std::nullopt,
                                                current->rows + 1)};
                    const Status refusal = notABackup(found.told());
                    if (refused)
                        *refused = std::move(found);
                    return refusal;
                }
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
        return Status::failure(restorePurpose(), QStringLiteral("архив повреждён: он оборван на строках таблицы ")
                                                     + QString::fromLatin1(current->table->name));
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

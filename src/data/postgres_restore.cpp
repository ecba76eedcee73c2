// The PostgreSQL side of restore_steps.h. pg_restore only reads the archive here: it lists
// the archive's entries, and writes the rows of its tables to this program (never to a
// server), which reads them as data and writes them with its own statements.

#include "data/restore_steps.h"

#include "data/copy_text.h"
#include "data/dialect.h"
#include "data/dialect_steps.h"
#include "data/row_writer.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/table_stamps.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QStandardPaths>

#include <memory>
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

Status checkedList(const QString& file)
{
    const ToolRun list = listArchive(file);
    if (!list.ok)
        return notABackup(list.error);
    const std::vector<DumpEntry> entries = dumpEntries(list.output);
    QStringList present;
    for (const DumpEntry& e : entries)
        if (e.kind == u"TABLE")
            present << firstWord(e.tag).toLower();
    if (const QString missing = missingTables(present); !missing.isEmpty())
        return notABackup(QStringLiteral("в нём нет таблиц ") + missing);
    if (const QString foreign = foreignDumpEntry(entries); !foreign.isEmpty())
        return notABackup(foreign);
    return {};
}

// The rows of one table of the archive on their way into the live table: where each of the
// archive's columns stands among the declared ones, and the writer of the declared ones.
struct TableRows {
    const TableDef* table = nullptr;
    std::vector<int> declaredAt;  // by the archive's column order
    std::unique_ptr<RowWriter> writer;
};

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

// Reads the rows of pg_restore's output into the live tables (already emptied) on `c`.
// Outside the rows only the lines pg_restore writes around them are passed over, and only
// the header of a declared table's rows is taken, as the table and column names it gives.
Status loadRows(Connection& c, QProcess& tool)
{
    OutputLines lines(tool);
    QByteArray line;
    QSet<QString> seen;
    std::optional<TableRows> current;
    bool skipping = false;  // the rows of the stamps, which stay the live database's own
    while (lines.next(line)) {
        if (current || skipping) {
            if (line == "\\.") {
                if (current)
                    if (Status s = current->writer->flush(); !s)
                        return s;
                current.reset();
                skipping = false;
                continue;
            }
            if (skipping)
                continue;
            const std::vector<std::optional<QByteArray>> fields = copyTextFields(line);
            if (fields.size() != current->declaredAt.size())
                return notABackup(QStringLiteral("строка таблицы %1 повреждена").arg(QString::fromLatin1(current->table->name)));
            QVariantList values(static_cast<qsizetype>(current->table->columns.size()));
            for (size_t i = 0; i < fields.size(); ++i) {
                if (!fields[i])
                    continue;
                const int at = current->declaredAt[i];
                const ColumnDef& column = current->table->columns[static_cast<size_t>(at)];
                if (column.kind == ColumnKind::Binary) {
                    const std::optional<QByteArray> bytes = byteaFromHexText(*fields[i]);
                    if (!bytes)
                        return notABackup(QStringLiteral("значение столбца %1.%2 повреждено")
                                              .arg(QString::fromLatin1(current->table->name), QString::fromLatin1(column.name)));
                    values[at] = *bytes;
                } else {
                    values[at] = QString::fromUtf8(*fields[i]);
                }
            }
            if (Status s = current->writer->add(values); !s)
                return s;
            continue;
        }
        // The rows are read as UTF-8: an archive of a database in another encoding is not
        // one of the program's.
        if (line.startsWith("SET client_encoding = ") && line != "SET client_encoding = 'UTF8';")
            return notABackup(QStringLiteral("его данные не в кодировке UTF8: ") + QString::fromUtf8(line.mid(22).left(40)));
        if (!line.startsWith("COPY "))
            continue;  // SET, set_config, comments and blank lines pg_restore writes around the rows
        const std::optional<CopyHeader> header = parseCopyHeader(QString::fromUtf8(line));
        if (!header)
            return notABackup(QStringLiteral("в нём есть чужая команда: ") + QString::fromUtf8(line.left(120)));
        const TableDef* table = findTable(header->table.toLower());
        if (!table)
            return notABackup(QStringLiteral("в нём есть чужая таблица ") + header->table);
        if (seen.contains(header->table.toLower()))
            return notABackup(QStringLiteral("строки таблицы %1 записаны в нём дважды").arg(header->table));
        seen.insert(header->table.toLower());
        if (const QString fault = columnsFault(*table, header->columns); !fault.isEmpty())
            return notABackup(fault);
        if (!rowsComeFromArchive(*table)) {
            skipping = true;
            continue;
        }
        TableRows rows;
        rows.table = table;
        QStringList names;
        for (const ColumnDef& col : table->columns)
            names << QString::fromLatin1(col.name);
        for (const QString& col : header->columns)
            rows.declaredAt.push_back(static_cast<int>(names.indexOf(col.toLower())));
        rows.writer = std::make_unique<RowWriter>(c, *table, names);
        if (!rows.writer->status())
            return rows.writer->status();
        current = std::move(rows);
    }
    if (current || skipping)
        return notABackup(QStringLiteral("архив оборван на строках таблицы ")
                          + (current ? QString::fromLatin1(current->table->name) : QStringLiteral("tabver")));
    QStringList present(seen.begin(), seen.end());
    if (const QString missing = missingTables(present); !missing.isEmpty())
        return notABackup(QStringLiteral("в нём нет строк таблиц ") + missing);
    return {};
}

}  // namespace

Status checkPostgresBackup(const ConnectionSettings&, const QString& file) { return checkedList(file); }

Status restorePostgres(Connection& c, const ConnectionSettings&, const QString& file, const Progress&)
{
    // The list is read and checked again here: the file the user confirmed may have been
    // replaced since it was first checked.
    if (Status s = checkedList(file); !s)
        return s;
    QProcess tool;
    QString error;
    // Only the rows: pg_restore writes each table's COPY header and its lines.
    if (!startPgRestore(tool, {QStringLiteral("--data-only"), QStringLiteral("--no-owner"),
                               QStringLiteral("--no-privileges"), QStringLiteral("--file=-"), file},
                        error))
        return Status::failure(restorePurpose(), error);
    const auto stopTool = [&tool] {
        if (tool.state() != QProcess::NotRunning) {
            tool.kill();
            tool.waitForFinished(-1);
        }
    };

    Transaction tx(c);
    if (Status s = tx.begin(restorePurpose()); !s) {
        stopTool();
        return s;
    }
    // Another workstation's open form must not make the restore wait for ever.
    Status loaded = exec(c, restorePurpose(), QStringLiteral("SET LOCAL lock_timeout = '15s'"), {}, ZeroRows::Allowed);
    for (const TableDef& t : allTables()) {
        if (!loaded.ok())
            break;
        if (rowsComeFromArchive(t))
            loaded = exec(c, restorePurpose(), QStringLiteral("DELETE FROM ") + Dialect::quote(QString::fromLatin1(t.name)),
                          {}, ZeroRows::Allowed);
    }
    if (loaded.ok())
        loaded = loadRows(c, tool);
    if (!loaded.ok()) {
        stopTool();
        return loaded;
    }
    tool.waitForFinished(-1);
    if (const QString failed = pgRestoreFailure(tool); !failed.isEmpty())
        return notABackup(failed);
    return tx.commit(restorePurpose());
}

}  // namespace data

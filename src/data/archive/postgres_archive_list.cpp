// The table of contents of a PostgreSQL archive, as `pg_restore --list` prints it, and the
// columns its tables declare: what the program would not have made refuses the archive.

#include "data/archive/postgres_archive.h"

#include "data/archive/restore_steps.h"
#include "data/connection/dialect_steps.h"
#include "data/rows/table_stamps.h"
#include "data/tables/schema.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <vector>

namespace data::pg_archive {

using namespace restore_detail;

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

QString pgRestoreFailure(QProcess& tool)
{
    if (tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
        return {};
    const QString said = maskPasswords(QString::fromLocal8Bit(tool.readAllStandardError()).trimmed());
    return said.isEmpty() ? QStringLiteral("pg_restore завершился с кодом %1").arg(tool.exitCode()) : said.left(300);
}

Status unreadable(const QString& file, const QString& said)
{
    QFile f(file);
    if (f.open(QIODevice::ReadOnly) && f.read(5) == "PGDMP")
        return Status::failure(restorePurpose(),
                               QStringLiteral("архив повреждён: файл оборван или испорчен, его нельзя прочитать до конца"));
    return notABackup(said);
}

namespace {

// pg_restore run on the archive alone: without a database to connect to it writes what it
// would have run, and connects to nothing.
struct ToolRun {
    bool ok = false;
    QString output;
    QString error;
};

// One such run, started at once and read once it ends; stopped when left unread.
class ArchiveRun {
public:
    ArchiveRun(const QString& file, const QStringList& arguments)
        : started_(startPgRestore(tool_, arguments + QStringList{file}, error_))
    {
    }
    ~ArchiveRun()
    {
        if (tool_.state() != QProcess::NotRunning) {
            tool_.kill();
            tool_.waitForFinished(-1);
        }
    }
    ToolRun finished()
    {
        ToolRun run;
        run.error = error_;
        if (!started_)
            return run;
        tool_.waitForFinished(-1);
        run.output = QString::fromUtf8(tool_.readAllStandardOutput());
        run.error = pgRestoreFailure(tool_);
        run.ok = run.error.isEmpty();
        return run;
    }

private:
    QProcess tool_;
    QString error_;
    bool started_ = false;
};

ToolRun runOnArchive(const QString& file, const QStringList& arguments) { return ArchiveRun(file, arguments).finished(); }

// One entry of a custom-format dump's table of contents, as `pg_restore --list` prints it:
// "215; 1259 16390 TABLE public vade postgres".
ToolRun listArchive(const QString& file) { return runOnArchive(file, {QStringLiteral("--list")}); }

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

// The types whose values pg_restore writes as they are: texts, and numbers as their digits.
// What a value of any other type is written as (the quoted text of a json string, the
// braces of an array, the hex of binary data, a date in the server's style) is not what a
// column of the program holds.
bool writtenAsItIs(const QString& type)
{
    static const QStringList plain{
        QStringLiteral("text"),     QStringLiteral("character varying"), QStringLiteral("varchar"),
        QStringLiteral("character"), QStringLiteral("char"),             QStringLiteral("bpchar"),
        QStringLiteral("smallint"), QStringLiteral("integer"),           QStringLiteral("bigint"),
        QStringLiteral("numeric"),  QStringLiteral("decimal"),           QStringLiteral("real"),
        QStringLiteral("double precision")};
    // "character varying(254)", "numeric(15,2)": the size says nothing of the form.
    static const QRegularExpression sized(QStringLiteral(R"(^([a-z ]+?)(?:\(\d+(?:,\d+)?\))?$)"));
    const QRegularExpressionMatch m = sized.match(type);
    return m.hasMatch() && plain.contains(m.captured(1));
}

// The column of a declared table whose declared type in the archive its column cannot take
// as it is, refused as such a value in that column, or an empty text: binary data (bytea)
// where the program declares another kind, a json, an array or any type but a text or a
// number where it declares a text or a number. `definitions`: the statements that make the
// archive's tables, as pg_restore prints them (never run).
QString typeTheColumnCannotHold(const QString& definitions)
{
    static const QRegularExpression create(QStringLiteral(R"re(^CREATE TABLE (?:[^ .(]+\.)?"?([^" (]+)"? \($)re"));
    static const QRegularExpression column(QStringLiteral(R"re(^\s+("(?:[^"]|"")+"|[^ "]+) (.+?),?$)re"));
    // What may follow a column's type in its definition.
    static const QRegularExpression afterType(
        QStringLiteral(" (?:DEFAULT|NOT NULL|NULL|COLLATE|GENERATED|CONSTRAINT|CHECK|REFERENCES|UNIQUE|PRIMARY KEY)\\b"));
    const TableDef* table = nullptr;
    for (const QString& line : definitions.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch m = create.match(line); m.hasMatch()) {
            table = findTable(m.captured(1));
            continue;
        }
        if (line.startsWith(QLatin1Char(')')))
            table = nullptr;
        if (!table)
            continue;
        const QRegularExpressionMatch m = column.match(line);
        if (!m.hasMatch())
            continue;
        QString name = m.captured(1);
        if (name.startsWith(QLatin1Char('"')))
            name = name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        const ColumnDef* declared = table->column(name);
        if (!declared || declared->kind == ColumnKind::Binary)
            continue;
        QString type = m.captured(2);
        if (const qsizetype end = type.indexOf(afterType); end >= 0)
            type.truncate(end);
        type = type.trimmed();
        if (type.startsWith(QLatin1String("bytea")))
            return valueFault(*table, *declared, ArchivedValue{ArchivedValue::Kind::Blob, {}, 0, 0});
        if (writtenAsItIs(type) || (declared->kind == ColumnKind::Guid && type == u"uuid"))
            continue;
        const bool number = declared->kind == ColumnKind::Number || declared->kind == ColumnKind::Integer
                            || declared->kind == ColumnKind::Logical;
        return QStringLiteral("в столбце %1 вместо %2 лежат значения типа %3")
            .arg(columnNamed(*table, *declared), number ? QStringLiteral("числа") : QStringLiteral("текста"), type.left(60));
    }
    return {};
}

}  // namespace

Result<ArchiveList> checkedList(const QString& file)
{
    // The definitions are read beside the list, each by a pg_restore of its own, and looked
    // at after it, in the same order.
    ArchiveRun definitionsRun(file, {QStringLiteral("--schema-only"), QStringLiteral("--section=pre-data"),
                                     QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"),
                                     QStringLiteral("--file=-")});
    const ToolRun list = listArchive(file);
    if (!list.ok)
        return unreadable(file, list.error);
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
    const ToolRun definitions = definitionsRun.finished();
    if (!definitions.ok)
        return unreadable(file, definitions.error);
    if (const QString type = typeTheColumnCannotHold(definitions.output); !type.isEmpty())
        return notABackup(type);
    return ArchiveList{present, withRows};
}

}  // namespace data::pg_archive

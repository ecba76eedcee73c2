#include "data/rows/table_stamps.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/card_block.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/work/workspace.h"

#include <QDateTime>
#include <QSet>

namespace data {

const QStringList& stampedTables()
{
    static const QStringList tables = [] {
        QStringList t{QStringLiteral("vade")};
        t += cardBlockTables();
        return t;
    }();
    return tables;
}

Result<QStringList> ensureStamps(Connection& connection)
{
    Result<QStringList> out;
    const QString purpose = QStringLiteral("создание отметок изменения таблиц");
    const Result<std::map<QString, qint64>> present = readStamps(connection, stampedTables());
    if (!present) {
        out.status = present.status;
        return out;
    }
    // A new row starts from the clock rather than 0, so that the stamps of another database
    // (one restored from an archive of another history, say) do not meet ours by chance.
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    for (const QString& table : stampedTables()) {
        if (present.value.count(table))
            continue;
        if (Status s = exec(connection, purpose, QStringLiteral("INSERT INTO \"tabver\" (\"tname\", \"ver\") VALUES (?, ?)"),
                            {table, start});
            !s) {
            out.status = s;
            return out;
        }
    }

    const Dialect& dialect = connection.dialect();
    const QStringList names = dialect.existingTriggers(connection);
    const QSet<QString> existing(names.begin(), names.end());
    // Made again every time (CREATE OR REPLACE), so a database keeps the current form.
    for (const QString& statement : dialect.stampPrerequisites())
        if (Status s = exec(connection, purpose, statement); !s) {
            out.status = s;
            return out;
        }
    for (const QString& table : stampedTables()) {
        for (const Dialect::Trigger& trigger : dialect.stampTriggers(table)) {
            if (existing.contains(trigger.name.toLower()))
                continue;
            if (Status s = exec(connection, purpose, trigger.statement); !s) {
                out.status = s;
                return out;
            }
            out.value << QStringLiteral("создан триггер ") + trigger.name;
        }
    }
    return out;
}

Result<std::map<QString, qint64>> readStamps(Connection& connection, const QStringList& tables)
{
    Result<std::map<QString, qint64>> out;
    Result<std::unique_ptr<WorkTable>> rows =
        select(connection, QStringLiteral("чтение отметок изменения таблиц"),
               QStringLiteral("SELECT \"tname\", \"ver\" FROM \"tabver\""), {}, nullptr, QStringLiteral("tabver"));
    if (!rows) {
        out.status = rows.status;
        return out;
    }
    const QSet<QString> wanted(tables.begin(), tables.end());
    const WorkTable& t = *rows.value;
    for (int recno = 1; recno <= t.recordCount(); ++recno) {
        const QString name = t.valueAt(recno, u"tname").toString().trimmed().toLower();
        if (wanted.contains(name))
            out.value[name] = t.valueAt(recno, u"ver").toLongLong();
    }
    return out;
}

Status refreshTables(Connection& connection, Workspace& workspace, const QStringList& tables)
{
    // Read before the rows: a change that lands while they are read leaves the older stamp
    // with them, and the next refresh reads the table again.
    const Result<std::map<QString, qint64>> stamps = readStamps(connection, tables);
    QStringList stale;
    std::map<QString, qint64> readAt;
    for (const QString& table : tables) {
        std::optional<qint64> now;
        if (stamps.ok()) {
            if (const auto it = stamps.value.find(Workspace::key(table)); it != stamps.value.end())
                now = it->second;
        }
        if (now && workspace.isOpen(table) && workspace.stamp(table) == now) {
            // Kept as read, and shown as a fresh read would be: every row, in the order read,
            // from the first.
            WorkTable& kept = workspace.table(table);
            kept.clearFilter();
            kept.setOrder(QString());
            kept.first();
            continue;
        }
        stale << table;
        if (now)
            readAt[Workspace::key(table)] = *now;
    }
    if (Status s = loadTables(connection, workspace, stale); !s)
        return s;
    for (const auto& [table, stamp] : readAt)
        workspace.setStamp(table, stamp);
    return {};
}

}  // namespace data

/*
 * Stores sent messages in the table `mailarh` and reads them back for viewing. Writing draws a key
 * from the table's counter and inserts one row on the same connection; reading loads one
 * organisation's rows into a workspace and sorts them there. Both take the table's definition from
 * the declared schema and return a failed status to the caller without reporting it.
 */
#include "mail/mail_archive.h"

#include "data/connection/connection.h"
#include "data/rows/counter.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"

namespace mail {

namespace {

const data::TableDef& archiveTable() { return data::declaredTable(u"mailarh"); }

}  // namespace

data::Status archiveMessage(data::Database& db, const ArchivedMessage& m)
{
    const data::TableDef& table = archiveTable();
    data::Connection c = db.connect();
    const data::Result<qint64> key = data::drawNumber(c, QString::fromLatin1(table.counter));
    // Without a key nothing is inserted.
    if (!key)
        return key.status;
    return data::insertRow(c, table,
                           {{QStringLiteral("nono"), key.value},
                            {QStringLiteral("nfil"), m.nfil},
                            {QStringLiteral("nn"), m.nn},
                            {QStringLiteral("dtime"), m.when},
                            {QStringLiteral("usr"), m.user},
                            {QStringLiteral("otkogo"), m.from},
                            {QStringLiteral("komu"), m.to},
                            {QStringLiteral("tema"), m.subject},
                            {QStringLiteral("tekst"), m.text},
                            {QStringLiteral("kl"), m.sent},
                            {QStringLiteral("rez"), m.result}});
}

data::Status loadMailArchive(data::Database& db, data::Workspace& workspace, const QString& nfil,
                             std::optional<qint64> employee)
{
    const data::TableDef& table = archiveTable();
    data::Connection c = db.connect();
    QString where = QStringLiteral("\"nfil\" = ?");
    // Values are bound in the order of the question marks, so each condition added to `where`
    // needs its value appended here in step.
    QVariantList params{nfil};
    if (employee) {
        where += QStringLiteral(" AND \"nn\" = ?");
        params << *employee;
    }
    // On failure the function leaves before the order is set, so callers can't count on a usable
    // `mailarh` in the workspace.
    if (data::Status s = data::loadWhere(c, workspace, table, where, params, QStringLiteral("mailarh")); !s)
        return s;
    data::WorkTable& rows = workspace.table(u"mailarh");
    // Newest first; messages of one second keep the order they were written in.
    rows.defineTag(QStringLiteral("newest"), [](const data::WorkTable& t, int a, int b) {
        const QDateTime ta = t.valueAt(a, u"dtime").toDateTime();
        const QDateTime tb = t.valueAt(b, u"dtime").toDateTime();
        if (ta != tb)
            return ta > tb;
        // The key settles equal times, the larger one coming first: 12 before 11.
        return t.valueAt(a, u"nono").toLongLong() > t.valueAt(b, u"nono").toLongLong();
    });
    rows.setOrder(QStringLiteral("newest"));
    // Puts the table on its first row under the new order, the newest message.
    rows.first();
    return {};
}

}  // namespace mail

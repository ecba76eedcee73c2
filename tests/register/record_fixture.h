#pragma once

// A register test on each database: a shell context for organisation 1 with a user, the
// working table `vade` loaded, and readers of the server's rows.

#include "data/connection.h"
#include "data/loaders.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/workspace.h"
#include "shell_test_context.h"
#include "test_databases.h"

#include <gtest/gtest.h>

#include <memory>

namespace record_testing {

class RecordTest : public testing_support::OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<testing_support::ShellTestContext>(db());
        t->g.usid = QStringLiteral("kadry");
        t->g.lev = QStringLiteral("3");
        reload();
    }

    void reload() { ASSERT_TRUE(data::zapros(db(), t->ws, u"vade").ok()); }
    data::WorkTable& vade() { return t->ws.table(u"vade"); }
    shell::Context& ctx() { return t->ctx; }

    // The server rows of a table that match `where`, in a table of their own.
    std::unique_ptr<data::Workspace> serverRows(const char* table, const QString& where, const QVariantList& params)
    {
        auto own = std::make_unique<data::Workspace>();
        data::Connection c = db().connect();
        const data::Status s = data::loadWhere(c, *own, *data::findTable(QString::fromLatin1(table)), where, params,
                                               QStringLiteral("rows"));
        EXPECT_TRUE(s.ok()) << s.message().toStdString();
        return own;
    }
    int serverCount(const char* table, const QString& where, const QVariantList& params)
    {
        auto own = serverRows(table, where, params);
        return own->isOpen(u"rows") ? own->table(u"rows").viewCount() : -1;
    }
    // One field of the server's `vade` row with key `nono`.
    QVariant serverVade(qint64 nono, const char* field)
    {
        auto own = serverRows("vade", QStringLiteral("\"nono\" = ?"), {nono});
        data::WorkTable& rows = own->table(u"rows");
        rows.first();
        if (rows.eof())
            return QStringLiteral("<no row>");
        return rows.value(QString::fromLatin1(field));
    }
    void run(const QString& sql, const QVariantList& params = {})
    {
        data::Connection c = db().connect();
        const data::Status s = data::exec(c, QStringLiteral("test set-up"), sql, params);
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }

    std::unique_ptr<testing_support::ShellTestContext> t;
};

}  // namespace record_testing

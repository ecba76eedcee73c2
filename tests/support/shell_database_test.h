#pragma once

// A test on each database with a shell context for organisation 1, and the server's rows
// read and written past the working tables, as another workstation would see them.

#include "data/connection/connection.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "shell_test_context.h"
#include "test_databases.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

class ShellDatabaseTest : public OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<ShellTestContext>(db());
    }

    // The HR officer's sign-in: a named user at the editing level.
    void signInAsOfficer()
    {
        t->g.usid = QStringLiteral("kadry");
        t->g.lev = QStringLiteral("3");
    }

    data::WorkTable& vade() { return t->ws.table(u"vade"); }

    // The server rows of a table that match `where`, in a table "rows" of their own.
    std::unique_ptr<data::Workspace> serverRows(const char* table, const QString& where, const QVariantList& params)
    {
        auto own = std::make_unique<data::Workspace>();
        data::Connection c = db().connect();
        const data::Status s = data::loadWhere(c, *own, data::declaredTable(QString::fromLatin1(table)), where, params,
                                               QStringLiteral("rows"));
        EXPECT_TRUE(s.ok()) << s.message().toStdString();
        return own;
    }
    int serverCount(const char* table, const QString& where, const QVariantList& params)
    {
        auto own = serverRows(table, where, params);
        return own->isOpen(u"rows") ? own->table(u"rows").viewCount() : -1;
    }
    // One field of the server row of `table` whose `keyField` is `key`; "<no row>" without one.
    QVariant server(const char* table, const char* keyField, const QVariant& key, const char* field)
    {
        auto own = serverRows(table, QStringLiteral("\"%1\" = ?").arg(QString::fromLatin1(keyField)), {key});
        if (!own->isOpen(u"rows"))
            return QStringLiteral("<unreadable>");
        data::WorkTable& rows = own->table(u"rows");
        rows.first();
        return rows.eof() ? QVariant(QStringLiteral("<no row>")) : rows.value(QString::fromLatin1(field));
    }

    void run(const QString& sql, const QVariantList& params = {})
    {
        data::Connection c = db().connect();
        const data::Status s = data::exec(c, QStringLiteral("test set-up"), sql, params, data::ZeroRows::Allowed);
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }

    std::unique_ptr<ShellTestContext> t;
};

}  // namespace testing_support

#pragma once

// A register test on each database: a shell context for organisation 1 with a user, the
// working table `vade` loaded, and readers of the server's rows.

#include "shell_database_test.h"

#include <gtest/gtest.h>

namespace record_testing {

class RecordTest : public testing_support::ShellDatabaseTest {
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        signInAsOfficer();
        reload();
    }

    void reload() { ASSERT_TRUE(data::zapros(db(), t->ws, u"vade").ok()); }
    shell::Context& ctx() { return t->ctx; }

    // One field of the server's `vade` row with key `nono`.
    QVariant serverVade(qint64 nono, const char* field) { return server("vade", "nono", nono, field); }
};

}  // namespace record_testing

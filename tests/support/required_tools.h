#pragma once

// Outside programs and servers some tests need (LibreOffice, poppler, pg_dump, the SANE test
// backend, a PostgreSQL server). scripts/test installs or starts every one of them. On a
// developer's machine that lacks one, the test that needs it is skipped; under CI (the
// variable CI set) a missing one fails the test, so no check is ever left out unnoticed.

#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

namespace testing_support {

inline bool toolsRequired() { return !qEnvironmentVariable("CI").isEmpty(); }

inline bool programInstalled(const QString& name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

// `present`, for a test that goes on without the part the tool would check; under CI a
// missing tool is a failure of the running test all the same.
inline bool toolPresent(bool present, const char* what)
{
    if (!present && toolsRequired())
        ADD_FAILURE() << "required under CI, where scripts/test provides it: " << what;
    return present;
}

}  // namespace testing_support

// Ends a test (or its SetUp) that cannot run without `what`: skipped, or failed under CI.
#define SHTATORIA_REQUIRE_TOOL(present, what)                                                  \
    do {                                                                                       \
        if (!(present)) {                                                                      \
            if (testing_support::toolsRequired())                                              \
                FAIL() << "required under CI, where scripts/test provides it: " << (what);     \
            GTEST_SKIP() << "not available here: " << (what);                                  \
        }                                                                                      \
    } while (false)

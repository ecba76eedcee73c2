#pragma once

#include "data/connection/connection.h"
#include "data/core/connection_settings.h"
#include "required_tools.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <ostream>

namespace testing_support {

// The PostgreSQL server the tests may use, from SHTATORIA_PG_SERVER (host,port),
// SHTATORIA_PG_USER, SHTATORIA_PG_PASSWORD and SHTATORIA_PG_DRIVER. scripts/test starts
// one; without it the PostgreSQL cases skip, except under CI, where they fail.
std::optional<data::ConnectionSettings> postgresServer();
constexpr const char* kPostgresServer = "A PostgreSQL server (SHTATORIA_PG_SERVER)";

// How a test names its database to a worker process (a second workstation): "sqlite FILE"
// or "postgres DATABASE" on the server above; and how the worker reads it back from its
// first two arguments (none when they name no database it can reach).
QStringList workerArguments(const data::ConnectionSettings& settings);
std::optional<data::ConnectionSettings> workerDatabase(const QStringList& arguments);

// A database of its own for one test, removed at its end: empty, or holding what
// obnovlenie makes of an empty database, copied from the test program's template of that
// kind (built by obnovlenie once for the program, again whenever the program is newer:
// building the schema was most of a short case's time, on SQLite a thousand disk syncs).
class ScratchDatabase {
public:
    enum class Kind { Sqlite, Postgres };
    enum class Contents { Empty, Schema };
    // `waits` bound the waits for the server (shorter than the program's in a test of them).
    explicit ScratchDatabase(Kind kind, Contents contents = Contents::Empty, const data::ServerWaits& waits = {});
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    bool available() const { return db_ != nullptr; }
    // Why a server that is there gave no database or no schema; empty otherwise.
    const QString& error() const { return error_; }
    data::Database& db() { return *db_; }
    const data::ConnectionSettings& settings() const { return settings_; }
    QString folder() const { return dir_.path(); }

private:
    Kind kind_;
    QTemporaryDir dir_;
    data::ConnectionSettings settings_;
    QString pgName_;
    QString error_;
    std::unique_ptr<data::Database> db_;
};

const char* kindName(ScratchDatabase::Kind kind);
void PrintTo(ScratchDatabase::Kind kind, std::ostream* out);

}  // namespace testing_support

// Skips a PostgreSQL case on a machine without the server, fails it under CI.
#define SHTATORIA_REQUIRE_DATABASE(scratch) SHTATORIA_REQUIRE_TOOL((scratch).available(), testing_support::kPostgresServer)

#include <gtest/gtest.h>

namespace testing_support {

// A case that runs once on SQLite and once on PostgreSQL, each on a new database that
// holds the whole schema: a copy of the test program's template, unless the fixture asks
// for the schema to be built for the case (the schema creation's own tests).
class OnEachDatabase : public ::testing::TestWithParam<ScratchDatabase::Kind> {
protected:
    enum class Schema { Copied, Built };
    explicit OnEachDatabase(Schema schema = Schema::Copied) : schema_(schema) {}
    void SetUp() override;
    data::Database& db() { return scratch_->db(); }
    ScratchDatabase& scratch() { return *scratch_; }
    // How long the case's database waits for its server; a fixture sets it in its constructor.
    data::ServerWaits serverWaits;

private:
    Schema schema_;
    std::unique_ptr<ScratchDatabase> scratch_;
};

std::string kindParamName(const ::testing::TestParamInfo<ScratchDatabase::Kind>& info);

}  // namespace testing_support

#define SHTATORIA_ON_EACH_DATABASE(suite)                                                              \
    INSTANTIATE_TEST_SUITE_P(Databases, suite,                                                          \
                             ::testing::Values(testing_support::ScratchDatabase::Kind::Sqlite,          \
                                               testing_support::ScratchDatabase::Kind::Postgres),       \
                             testing_support::kindParamName)

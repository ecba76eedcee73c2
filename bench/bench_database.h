#pragma once

#include "data/connection.h"
#include "data/connection_settings.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace bench {

// A database of its own for one benchmark run, removed at its end: a SQLite file in a
// temporary folder, or a new database on the PostgreSQL server named by
// SHTATORIA_PG_SERVER (host,port), SHTATORIA_PG_USER, SHTATORIA_PG_PASSWORD and
// SHTATORIA_PG_DRIVER.
class BenchDatabase {
public:
    enum class Kind { Sqlite, Postgres };
    explicit BenchDatabase(Kind kind);
    ~BenchDatabase();
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;

    static bool postgresConfigured();

    bool available() const { return db_ != nullptr; }
    const QString& error() const { return error_; }  // why it is not available
    data::Database& db() { return *db_; }
    QString label() const { return kind_ == Kind::Sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"); }

private:
    Kind kind_;
    QTemporaryDir dir_;
    data::ConnectionSettings server_;
    QString pgName_;
    QString error_;
    std::unique_ptr<data::Database> db_;
};

// The schema, then the generated organisation of `employees` on `db`; a step that fails is
// printed under `label` and gives nothing. The times are in milliseconds.
struct PreparedOrganisation {
    double schemaMs = 0;
    double generateMs = 0;
    int rows = 0;
};
std::optional<PreparedOrganisation> prepareOrganisation(data::Database& db, const QString& label, int employees,
                                                        unsigned seed);

// The number of employees a benchmark's first argument asks for, 10,000 when there is
// none; nothing, and `usage` printed, when it is not a positive number.
std::optional<int> employeeCount(const QStringList& arguments, const char* usage);

// A benchmark's main steps: the number of employees from `args` (a wrong one prints `name`'s
// usage and gives 2), then `run` on SQLite and, when a server is configured, on PostgreSQL;
// 0 when every run went through, 1 otherwise.
int runOnEachDatabase(const QStringList& args, const char* name, const std::function<bool(BenchDatabase&, int)>& run);

}  // namespace bench

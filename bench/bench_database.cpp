/*
 * Creates the database of one benchmark run, fills it with a generated organisation and hands it
 * to the benchmark's callback, on SQLite first and then on a configured PostgreSQL server. The
 * constructor leaves either a usable db_ or a reason in error_, so the callback has to ask
 * available() before it calls db(). The destructor drops the server database that the constructor
 * made.
 */
#include "bench_database.h"

#include "data/schema_update.h"
#include "data/statements.h"
#include "dataset/dataset.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUuid>

#include <cstdio>

namespace bench {

bool BenchDatabase::postgresConfigured() { return !qEnvironmentVariable("SHTATORIA_PG_SERVER").isEmpty(); }

BenchDatabase::BenchDatabase(Kind kind) : kind_(kind)
{
    data::ConnectionSettings s;
    if (kind == Kind::Sqlite) {
        s.kind = data::ServerKind::Embedded;
        s.embeddedFile = QDir(dir_.path()).filePath(QStringLiteral("bench.db"));
        db_ = std::make_unique<data::Database>(s);
        return;
    }
    if (!postgresConfigured()) {
        error_ = QStringLiteral("SHTATORIA_PG_SERVER is not set");
        return;
    }
    server_.kind = data::ServerKind::PostgreSql;
    server_.server = qEnvironmentVariable("SHTATORIA_PG_SERVER");
    server_.login = qEnvironmentVariable("SHTATORIA_PG_USER", QStringLiteral("postgres"));
    server_.password = qEnvironmentVariable("SHTATORIA_PG_PASSWORD");
    server_.odbcDriver = qEnvironmentVariable("SHTATORIA_PG_DRIVER", QStringLiteral("PostgreSQL Unicode"));
    // Administrative statements run over the database postgres: the benchmark's own does not exist
    // yet here, and PostgreSQL cannot drop a database over a connection to itself.
    server_.database = QStringLiteral("postgres");
    server_.trusted = QStringLiteral("No");

    // Sixteen hex digits of a fresh UUID keep runs on one server apart; made of lowercase letters,
    // digits and underscores, the name needs no quotes in the SQL.
    const QString name = QStringLiteral("shtatoria_bench_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    data::Database admin(server_);
    data::Connection c = admin.connect();
    if (!c.isOpen()) {
        error_ = c.error();
        return;
    }
    if (data::Status st = data::exec(c, QStringLiteral("create benchmark database"), QStringLiteral("CREATE DATABASE ") + name);
        !st) {
        error_ = st.message();
        return;
    }
    // Set only once CREATE DATABASE has succeeded, so the destructor never drops a database this
    // object did not make.
    pgName_ = name;
    s = server_;
    s.database = name;
    db_ = std::make_unique<data::Database>(s);
}

BenchDatabase::~BenchDatabase()
{
    // The benchmark's Database object goes before the drop; FORCE then ends sessions still open,
    // which would otherwise make DROP DATABASE fail.
    db_.reset();
    if (pgName_.isEmpty())
        return;
    data::Database admin(server_);
    data::Connection c = admin.connect();
    (void)data::exec(c, QStringLiteral("drop benchmark database"),
                     QStringLiteral("DROP DATABASE IF EXISTS ") + pgName_ + QStringLiteral(" WITH (FORCE)"));
}

std::optional<PreparedOrganisation> prepareOrganisation(data::Database& db, const QString& label, int employees,
                                                        unsigned seed)
{
    QTextStream out(stdout);
    const auto elapsed = [](const QElapsedTimer& c) { return static_cast<double>(c.nsecsElapsed()) / 1e6; };
    PreparedOrganisation prepared;
    QElapsedTimer clock;
    clock.start();
    auto schema = data::obnovlenie(db);
    if (!schema.ok()) {
        out << label << "  schema: " << schema.status.message() << Qt::endl;
        return std::nullopt;
    }
    prepared.schemaMs = elapsed(clock);
    clock.restart();
    auto dataset = generateOrganisation(db, employees, seed);
    if (!dataset.ok()) {
        out << label << "  generate: " << dataset.status.message() << Qt::endl;
        return std::nullopt;
    }
    prepared.generateMs = elapsed(clock);
    prepared.rows = dataset.value.totalRows();
    return prepared;
}

std::optional<int> employeeCount(const QStringList& arguments, const char* usage)
{
    // Starts true so that the default passes without toInt; "abc" clears it, and "0" is caught by
    // the range test.
    bool ok = true;
    const int employees = arguments.size() > 1 ? arguments.at(1).toInt(&ok) : 10000;
    if (!ok || employees <= 0) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return std::nullopt;
    }
    return employees;
}

int runOnEachDatabase(const QStringList& args, const char* name, const std::function<bool(BenchDatabase&, int)>& run)
{
    const std::optional<int> employees = employeeCount(args, (QByteArray(name) + " [employees]").constData());
    if (!employees)
        return 2;
    bool fine = true;
    {
        BenchDatabase sqlite(BenchDatabase::Kind::Sqlite);
        fine = run(sqlite, *employees) && fine;
    }
    if (BenchDatabase::postgresConfigured()) {
        BenchDatabase postgres(BenchDatabase::Kind::Postgres);
        // run stands left of &&, so PostgreSQL is still measured after SQLite failed; false from
        // either gives the exit code 1.
        fine = run(postgres, *employees) && fine;
    }
    return fine ? 0 : 1;
}

}  // namespace bench

#include "shell/database_kind.h"
#include "shell/globals.h"
#include "shell/odbc_drivers.h"

#include <gtest/gtest.h>

using data::ServerKind;

namespace {

struct KindCase {
    const char* name;
    const char* value8;
    ServerKind kind;
    const char* driver;
};

class DatabaseKindValue : public ::testing::TestWithParam<KindCase> {};

TEST_P(DatabaseKindValue, NamesTheDatabaseAndItsDriver)
{
    const KindCase& c = GetParam();
    const shell::DatabaseChoice choice = shell::parseDatabaseKind(QString::fromUtf8(c.value8));
    EXPECT_EQ(choice.kind, c.kind);
    EXPECT_EQ(choice.odbcDriver, QString::fromUtf8(c.driver));
}

INSTANTIATE_TEST_SUITE_P(
    Values, DatabaseKindValue,
    ::testing::Values(KindCase{"Embedded", "sqlite", ServerKind::Embedded, ""},
                      KindCase{"EmbeddedAnyCase", " SQLite ", ServerKind::Embedded, ""},
                      KindCase{"MsSqlWithItsDriver", "mssql:ODBC Driver 18 for SQL Server", ServerKind::MsSql,
                               "ODBC Driver 18 for SQL Server"},
                      KindCase{"PostgresWithItsDriver", "pgsql:PostgreSQL Unicode", ServerKind::PostgreSql,
                               "PostgreSQL Unicode"},
                      KindCase{"MsSqlWithoutDriver", "mssql:", ServerKind::MsSql, "sql server"},
                      KindCase{"PostgresWithoutDriver", "pgsql", ServerKind::PostgreSql, "PostgreSQL Unicode"},
                      KindCase{"EmptyIsTheOldMsSql", "", ServerKind::MsSql, "sql server"},
                      KindCase{"UnknownIsTheOldMsSql", "oracle:Oracle 19", ServerKind::MsSql, "sql server"}),
    [](const ::testing::TestParamInfo<KindCase>& p) { return std::string(p.param.name); });

TEST(DatabaseKindValue, WrittenValuesReadBack)
{
    for (ServerKind kind : {ServerKind::Embedded, ServerKind::MsSql, ServerKind::PostgreSql}) {
        const QString driver = kind == ServerKind::Embedded ? QString() : QStringLiteral("Some Driver 2");
        const shell::DatabaseChoice back = shell::parseDatabaseKind(shell::databaseKindValue(kind, driver));
        EXPECT_EQ(back.kind, kind);
        EXPECT_EQ(back.odbcDriver, driver);
    }
}

shell::Globals connectionGlobals()
{
    shell::Globals g;
    g.progdir = QStringLiteral("/srv/kadry");
    g.namesql = QStringLiteral("HR-SRV\\SQLEXPRESS");
    g.logsql = QStringLiteral("kadry");
    g.passsql = QStringLiteral("secret");
    g.bazsql = QStringLiteral("staff");
    g.kompsql = QStringLiteral("HR-SRV");
    g.tkyes = QStringLiteral("No");
    return g;
}

TEST(ConnectionSettingsFromGlobals, AServerTakesTheConnectionGlobals)
{
    const data::ConnectionSettings s =
        shell::connectionSettings(connectionGlobals(), QStringLiteral("mssql:ODBC Driver 18 for SQL Server"));
    EXPECT_EQ(s.kind, ServerKind::MsSql);
    EXPECT_EQ(s.odbcDriver, QStringLiteral("ODBC Driver 18 for SQL Server"));
    EXPECT_EQ(s.server, QStringLiteral("HR-SRV\\SQLEXPRESS"));
    EXPECT_EQ(s.login, QStringLiteral("kadry"));
    EXPECT_EQ(s.password, QStringLiteral("secret"));
    EXPECT_EQ(s.database, QStringLiteral("staff"));
    EXPECT_EQ(s.workstation, QStringLiteral("HR-SRV"));
    EXPECT_EQ(s.trusted, QStringLiteral("No"));
}

TEST(ConnectionSettingsFromGlobals, TheEmbeddedFileLiesInTheProgramFolderUnlessAPathIsGiven)
{
    shell::Globals g = connectionGlobals();
    const struct {
        const char* bazsql;
        const char* file;
    } cases[] = {{"", "/srv/kadry/shtatoria.db"},
                 {"  ", "/srv/kadry/shtatoria.db"},
                 {"kadry.db", "/srv/kadry/kadry.db"},
                 {"data/kadry.db", "/srv/kadry/data/kadry.db"},
                 {"/var/lib/kadry/kadry.db", "/var/lib/kadry/kadry.db"}};
    for (const auto& c : cases) {
        g.bazsql = QString::fromUtf8(c.bazsql);
        const data::ConnectionSettings s = shell::connectionSettings(g, QStringLiteral("sqlite"));
        EXPECT_EQ(s.kind, ServerKind::Embedded);
        EXPECT_EQ(s.embeddedFile, QString::fromUtf8(c.file)) << "bazsql '" << c.bazsql << "'";
    }
}

TEST(OdbcDrivers, SectionHeadersAreTheDriversLessTheManagersOwn)
{
    const QString ini = QStringLiteral("[ODBC]\nTrace=No\n\n[PostgreSQL Unicode]\nDriver=psqlodbcw.so\n"
                                       "; [Commented]\n  [FreeTDS]  \nDriver=libtdsodbc.so\n[PostgreSQL Unicode]\n");
    EXPECT_EQ(shell::parseOdbcDriverNames(ini),
              QStringList({QStringLiteral("PostgreSQL Unicode"), QStringLiteral("FreeTDS")}));
    EXPECT_EQ(shell::parseOdbcDriverNames(QStringLiteral("[PostgreSQL ANSI]\n[PostgreSQL Unicode]\n")),
              QStringList({QStringLiteral("PostgreSQL ANSI"), QStringLiteral("PostgreSQL Unicode")}));
}

TEST(OdbcDrivers, TheSuggestedDriverIsAnInstalledOneMadeForTheKind)
{
    const QStringList installed{QStringLiteral("PostgreSQL ANSI"), QStringLiteral("FreeTDS"),
                                QStringLiteral("PostgreSQL Unicode")};
    EXPECT_EQ(shell::suggestedOdbcDriver(ServerKind::PostgreSql, installed), QStringLiteral("PostgreSQL Unicode"));
    EXPECT_EQ(shell::suggestedOdbcDriver(ServerKind::MsSql, installed), QStringLiteral("FreeTDS"));
    EXPECT_EQ(shell::suggestedOdbcDriver(ServerKind::MsSql, {}), QStringLiteral("sql server"));
    EXPECT_EQ(shell::suggestedOdbcDriver(ServerKind::PostgreSql, {QStringLiteral("FreeTDS")}),
              QStringLiteral("PostgreSQL Unicode"));
}

}  // namespace

/*
 * Checks how connection settings become the driver's connection string, and how passwords are
 * blotted out of text that is to be shown. Most tests start from one sample of settings, change
 * the fields they are about and compare the string from data::kostra() as a whole, so the order of
 * attributes is tested along with their values. The masking test stands apart and runs a table of
 * texts through data::maskPasswords().
 */
#include "data/core/connection_settings.h"

#include <gtest/gtest.h>

namespace {

// SQL Server settings that differ only in the server name. The workstation is derived from that
// name here, so a test that changes `server` afterwards would have to derive it again.
data::ConnectionSettings sample(const QString& server)
{
    data::ConnectionSettings s;
    s.kind = data::ServerKind::MsSql;
    s.server = server;
    s.login = QStringLiteral("kadry");
    s.password = QStringLiteral("secret");
    s.database = QStringLiteral("staff");
    s.workstation = data::workstationFromServer(server);
    return s;
}

TEST(Kostra, AttributesInFixedOrderWithoutATrailingSeparator)
{
    EXPECT_EQ(data::kostra(sample(QStringLiteral("HRSERVER\\SQLEXPRESS"))),
              QStringLiteral("DRIVER=sql server;SERVER=HRSERVER\\SQLEXPRESS;UID=kadry;PWD=secret;APP=Штатория;"
                             "WSID=HRSERVER;DATABASE=staff;Trusted_Connection=Yes"));
    // Without an instance name the workstation is empty, but the WSID attribute still appears with
    // nothing after the equals sign.
    EXPECT_EQ(data::kostra(sample(QStringLiteral("HRSERVER"))),
              QStringLiteral("DRIVER=sql server;SERVER=HRSERVER;UID=kadry;PWD=secret;APP=Штатория;"
                             "WSID=;DATABASE=staff;Trusted_Connection=Yes"));
}

TEST(Kostra, WorkstationIsTheServerPartBeforeTheFirstBackslash)
{
    EXPECT_EQ(data::workstationFromServer(QStringLiteral("srv\\inst\\x")), QStringLiteral("srv"));
    // A name with no backslash gives an empty workstation, not the whole name.
    EXPECT_EQ(data::workstationFromServer(QStringLiteral("srv")), QString());
    EXPECT_EQ(data::workstationFromServer(QString()), QString());
}

TEST(Kostra, APasswordCannotAddAttributesOfItsOwn)
{
    data::ConnectionSettings s = sample(QStringLiteral("srv"));
    s.password = QStringLiteral("a;DATABASE=master}");
    // A value with special characters is put in braces and its own closing brace doubled. Of the
    // three braces at the end, two stand for the one in the password and the third closes the
    // value, so the DATABASE inside it stays part of the password.
    EXPECT_EQ(data::kostra(s),
              QStringLiteral("DRIVER=sql server;SERVER=srv;UID=kadry;PWD={a;DATABASE=master}}};APP=Штатория;"
                             "WSID=;DATABASE=staff;Trusted_Connection=Yes"));
}

TEST(Kostra, PostgresPortGoesToItsOwnAttribute)
{
    // The number after the comma leaves SERVER and comes back as PORT=5433, behind the common
    // attributes. The waits are not set here, so the expected text also pins their defaults: 15
    // seconds to connect, 30000 ms for a statement and 5000 ms for a lock.
    data::ConnectionSettings s = sample(QStringLiteral("127.0.0.1,5433"));
    s.kind = data::ServerKind::PostgreSql;
    s.odbcDriver = QStringLiteral("PostgreSQL Unicode");
    EXPECT_EQ(data::kostra(s), QStringLiteral("DRIVER=PostgreSQL Unicode;SERVER=127.0.0.1;UID=kadry;PWD=secret;APP=Штатория;"
                                              "WSID=;DATABASE=staff;Trusted_Connection=Yes;PORT=5433;CommLog=0;"
                                              "pqopt={connect_timeout=15 keepalives=1 keepalives_idle=30 "
                                              "keepalives_interval=10 keepalives_count=3 tcp_user_timeout=60000 "
                                              "options='-c statement_timeout=30000 -c lock_timeout=5000'}"));
}

// psqlODBC's communication log would put every statement and value into the temporary
// folder, and its pqopt hands the client library the bounds of the waits; other drivers know
// neither attribute.
TEST(Kostra, OnlyPostgresConnectionsTurnTheDriverLogOffAndBoundTheirWaits)
{
    data::ConnectionSettings s = sample(QStringLiteral("srv"));
    // Set while the kind is still SQL Server, to show that the bounds are ignored there. For
    // PostgreSQL three of them reach the string, 3, 800 and 9000, with connecting counted in
    // seconds and the others in milliseconds; `answerMs` does not appear in it.
    s.waits = {.connectSeconds = 3, .lockMs = 800, .statementMs = 9000, .answerMs = 12000};
    EXPECT_FALSE(data::kostra(s).contains(QStringLiteral("CommLog")));
    EXPECT_FALSE(data::kostra(s).contains(QStringLiteral("pqopt")));
    s.kind = data::ServerKind::PostgreSql;
    EXPECT_TRUE(data::kostra(s).endsWith(
        QStringLiteral(";Trusted_Connection=Yes;CommLog=0;pqopt={connect_timeout=3 keepalives=1 keepalives_idle=30 "
                       "keepalives_interval=10 keepalives_count=3 tcp_user_timeout=60000 "
                       "options='-c statement_timeout=9000 -c lock_timeout=800'}")))
        << data::kostra(s).toStdString();
}

TEST(PasswordMask, BlotsOutOnlyThePasswordAttribute)
{
    // The key is matched in either letter case, with blanks around the equals sign, and only as a
    // whole word, so OLDPWD is left alone. A braced value is masked up to its real closing brace,
    // past the doubled one; an unbraced value runs to the semicolon or line end, taking a closing
    // brace with it. An empty password is masked too.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        // The password "postgres" is also the user's name: the driver's message keeps it.
        {"FATAL: password authentication failed for user \"postgres\"",
         "FATAL: password authentication failed for user \"postgres\""},
        {"DRIVER=PostgreSQL Unicode;UID=postgres;PWD=postgres;DATABASE=postgres",
         "DRIVER=PostgreSQL Unicode;UID=postgres;PWD=***;DATABASE=postgres"},
        {"[unixODBC] connect failed: uid=kadry;pwd = secret", "[unixODBC] connect failed: uid=kadry;pwd = ***"},
        {"UID=kadry;PWD={a;DATABASE=master}}};APP=x", "UID=kadry;PWD=***;APP=x"},
        {"{PWD=secret}\nnext line", "{PWD=***\nnext line"},
        {"host=db password=s3cret;port=5432", "host=db password=***;port=5432"},
        {"PWD=;UID=kadry", "PWD=***;UID=kadry"},
        {"OLDPWD=/home/kadry", "OLDPWD=/home/kadry"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::maskPasswords(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}

}  // namespace

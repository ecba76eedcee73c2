/*
 * Builds an ODBC connection string from the connection settings. For PostgreSQL, kostra first
 * splits a port off the server name; it then passes each value through odbcValue and joins the
 * attributes with semicolons, so that no value can end its own attribute early.
 */
#include "data/connection_settings.h"

#include <QStringList>

namespace data {

namespace {

QString odbcValue(const QString& value)
{
    const bool needsBraces = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('{'))
                             || value.contains(QLatin1Char('}')) || value != value.trimmed();
    if (!needsBraces)
        return value;
    QString escaped = value;
    // Inside braces a lone } would end the value, so it is doubled: a}b;c becomes {a}}b;c}.
    escaped.replace(QLatin1String("}"), QLatin1String("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

}  // namespace

QString workstationFromServer(const QString& server)
{
    const qsizetype slash = server.indexOf(QLatin1Char('\\'));
    return slash < 0 ? QString() : server.left(slash);
}

QString kostra(const ConnectionSettings& s)
{
    QString server = s.server;
    QString port;
    if (s.kind == ServerKind::PostgreSql) {
        const qsizetype comma = server.lastIndexOf(QLatin1Char(','));
        // From db1,5433 the server becomes db1 and the port 5433. A name whose last comma comes
        // first stays whole, as no host would be left.
        if (comma > 0) {
            port = server.mid(comma + 1).trimmed();
            server = server.left(comma).trimmed();
        }
    }
    QStringList parts;
    parts << QStringLiteral("DRIVER=") + odbcValue(s.odbcDriver)
          << QStringLiteral("SERVER=") + odbcValue(server)
          << QStringLiteral("UID=") + odbcValue(s.login)
          << QStringLiteral("PWD=") + odbcValue(s.password)
          << QStringLiteral("APP=") + odbcValue(s.application)
          << QStringLiteral("WSID=") + odbcValue(s.workstation)
          << QStringLiteral("DATABASE=") + odbcValue(s.database)
          << QStringLiteral("Trusted_Connection=") + odbcValue(s.trusted);
    if (!port.isEmpty())
        parts << QStringLiteral("PORT=") + odbcValue(port);
    return parts.join(QLatin1Char(';'));
}

}  // namespace data

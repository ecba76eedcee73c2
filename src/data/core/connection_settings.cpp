#include "data/core/connection_settings.h"

#include <QRegularExpression>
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
    escaped.replace(QLatin1String("}"), QLatin1String("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

// The client library's options of the bounds (libpq's connection parameters, which psqlODBC
// takes through pqopt). A connection waiting for an answer asks after an idle half minute
// whether the server's machine is still there, three times ten seconds apart; data sent and
// not acknowledged for a minute ends it too. A server process that stopped is answered for
// by its system, which neither notices: see data/connection/answer_watch.h.
QString serverBounds(const ServerWaits& w)
{
    return QStringLiteral("connect_timeout=%1 keepalives=1 keepalives_idle=30 keepalives_interval=10 "
                          "keepalives_count=3 tcp_user_timeout=60000 "
                          "options='-c statement_timeout=%2 -c lock_timeout=%3'")
        .arg(w.connectSeconds)
        .arg(w.statementMs)
        .arg(w.lockMs);
}

}  // namespace

QString maskPasswords(const QString& text)
{
    // The attribute's name, at the start or after a separator, then its value: braced (a
    // doubled "}" inside) or up to the next ";" or the end of the line.
    static const QRegularExpression attribute(
        QStringLiteral(R"((^|[;\s{"'(])(PWD|PASSWORD)\s*=\s*(\{(?:[^}]|\}\})*\}?|[^;\r\n]*))"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype from = 0;
    for (auto it = attribute.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart(3) - from) + QStringLiteral("***");
        from = m.capturedEnd(3);
    }
    return out + text.mid(from);
}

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
    // psqlODBC writes a communication log of every connection, statements and values
    // included, into the temporary folder when its driver settings ask for one: personal
    // data must not land where every user of the machine can read it.
    if (s.kind == ServerKind::PostgreSql)
        parts << QStringLiteral("CommLog=0") << QStringLiteral("pqopt={") + serverBounds(s.waits) + QLatin1Char('}');
    return parts.join(QLatin1Char(';'));
}

}  // namespace data

/*
 * Finds the ODBC drivers of the workstation and picks one for a server kind.
 * `installedOdbcDrivers` gets the text from the `odbcinst` tool or the ini file, and the same
 * parser reads both. `suggestedOdbcDriver` then chooses by words in the names.
 */
#include "shell/odbc_drivers.h"

#include "shell/database_kind.h"

#include <QFile>
#include <QProcess>

namespace shell {

QStringList parseOdbcDriverNames(const QString& text)
{
    QStringList names;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        // Three characters are the least for a name between brackets, so "[]" is dropped here; "[
        // ]" falls out below, when its trimmed name is empty.
        if (line.size() < 3 || !line.startsWith(QLatin1Char('[')) || !line.endsWith(QLatin1Char(']')))
            continue;
        const QString name = line.mid(1, line.size() - 2).trimmed();
        if (!name.isEmpty() && name.compare(QStringLiteral("ODBC"), Qt::CaseInsensitive) != 0 && !names.contains(name))
            names << name;
    }
    return names;
}

QStringList installedOdbcDrivers()
{
    QProcess odbcinst;
    odbcinst.start(QStringLiteral("odbcinst"), {QStringLiteral("-q"), QStringLiteral("-d")});
    // A tool that succeeds but lists nothing gives an empty list; the file is read only when the
    // tool is absent, fails or takes over 3 seconds.
    if (odbcinst.waitForFinished(3000) && odbcinst.exitStatus() == QProcess::NormalExit && odbcinst.exitCode() == 0)
        return parseOdbcDriverNames(QString::fromLocal8Bit(odbcinst.readAllStandardOutput()));
    // Ends a tool that is still running, so that the process object is not destroyed under it.
    odbcinst.kill();
    odbcinst.waitForFinished(1000);
    QFile ini(QStringLiteral("/etc/odbcinst.ini"));
    if (!ini.open(QIODevice::ReadOnly))
        return {};
    return parseOdbcDriverNames(QString::fromLocal8Bit(ini.readAll()));
}

bool driverFitsKind(const QString& driver, data::ServerKind kind)
{
    const QString d = driver.toLower();
    switch (kind) {
    // The embedded database takes no driver, so only an empty name fits.
    case data::ServerKind::Embedded: return d.isEmpty();
    case data::ServerKind::MsSql:
        return d.contains(QStringLiteral("sql server")) || d.contains(QStringLiteral("tds"));
    case data::ServerKind::PostgreSql: return d.contains(QStringLiteral("postgres"));
    }
    return false;
}

QString suggestedOdbcDriver(data::ServerKind kind, const QStringList& installed)
{
    QString found;
    for (const QString& name : installed) {
        if (!driverFitsKind(name, kind))
            continue;
        // psqlODBC's Unicode driver is the one that keeps Cyrillic intact.
        if (kind == data::ServerKind::PostgreSql && name.contains(QStringLiteral("Unicode"), Qt::CaseInsensitive))
            return name;
        // Keeps the first fitting name but goes on looking: with an ANSI driver listed before a
        // Unicode one, PostgreSQL still gets the Unicode driver.
        if (found.isEmpty())
            found = name;
    }
    return found.isEmpty() ? usualOdbcDriver(kind) : found;
}

}  // namespace shell

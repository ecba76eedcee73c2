#pragma once

#include "data/core/connection_settings.h"

#include <QString>
#include <QStringList>

namespace shell {

// The driver names of an odbcinst.ini text or of `odbcinst -q -d` output: the section
// headers, less the driver manager's own [ODBC] section.
QStringList parseOdbcDriverNames(const QString& text);

// The drivers unixODBC knows on this workstation: `odbcinst -q -d`, else /etc/odbcinst.ini.
QStringList installedOdbcDrivers();

// The driver to offer for a server kind: an installed one made for it when there is one,
// else the kind's usual name.
QString suggestedOdbcDriver(data::ServerKind kind, const QStringList& installed);

// Whether a driver name looks made for the kind (used to keep a typed driver on a change of kind).
bool driverFitsKind(const QString& driver, data::ServerKind kind);

}  // namespace shell

/*
 * Reaches the sqlite3 or ODBC handle beneath a Qt connection, giving null when the driver is
 * another one. Both lookups check the type held in the driver's QVariant before reading the
 * pointer out of it.
 */
#include "data/connection/connection_handles.h"

#include "data/connection/connection.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

namespace data {

sqlite3* sqliteHandle(Connection& connection)
{
    if (!connection.isOpen())
        return nullptr;
    const QSqlDatabase db = connection.sql();
    const QSqlDriver* driver = db.driver();
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // constData() gives the address of the stored pointer, hence the extra dereference.
    return *static_cast<sqlite3* const*>(handle.constData());
}

SQLHDBC odbcHandle(Connection& connection)
{
    return connection.isOpen() ? odbcHandle(connection.sql()) : nullptr;
}

// Takes the database itself because connect() needs the handle before its Connection exists.
SQLHDBC odbcHandle(const QSqlDatabase& db)
{
    const QSqlDriver* driver = db.driver();
    if (!driver || db.driverName() != QLatin1String("QODBC"))
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || handle.metaType() != QMetaType::fromType<void*>())
        return nullptr;
    return *static_cast<SQLHDBC const*>(handle.constData());
}

}  // namespace data

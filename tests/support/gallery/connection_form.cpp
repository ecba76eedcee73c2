/*
 * Shows the connection form in three states: filled in for SQL Server, with the embedded
 * database's defaults, and with those defaults after PostgreSQL is chosen. Settings and driver
 * names are passed in as literals, so the pictures do not depend on the drivers installed.
 */
#include "gallery.h"

#include "shell/connection_form.h"
#include "shell/globals.h"

#include <QComboBox>

GALLERY_FORM("loginsql", [](shell::Context& ctx) {
    shell::SettingsValues values;
    values.server = QStringLiteral("KADRY-SRV\\SQLEXPRESS");
    values.login = QStringLiteral("kadry");
    values.password = QStringLiteral("secret");
    values.database = QStringLiteral("shtatoria");
    values.noPrompt = QStringLiteral(".T.");
    values.fileStorage = QStringLiteral("0");
    values.databaseKind = QStringLiteral("mssql:ODBC Driver 18 for SQL Server");
    values.trusted = QStringLiteral("No");
    // The list includes the driver named after "mssql:" in databaseKind.
    QStringList drivers;
    drivers << QStringLiteral("ODBC Driver 18 for SQL Server") << QStringLiteral("FreeTDS")
            << QStringLiteral("PostgreSQL ANSI") << QStringLiteral("PostgreSQL Unicode");
    return std::make_unique<shell::ConnectionForm>(ctx.g, ctx.prompter, values, drivers, QByteArray());
});

GALLERY_FORM("loginsql_embedded", [](shell::Context& ctx) {
    return std::make_unique<shell::ConnectionForm>(ctx.g, ctx.prompter, shell::embeddedDefaults(),
                                                   QStringList(QStringLiteral("PostgreSQL Unicode")), QByteArray());
});

// A workstation set up on the embedded database moved to PostgreSQL: what the form shows
// once PostgreSQL is chosen.
GALLERY_FORM("loginsql_postgresql", [](shell::Context& ctx) {
    auto form = std::make_unique<shell::ConnectionForm>(
        ctx.g, ctx.prompter, shell::embeddedDefaults(),
        QStringList{QStringLiteral("ODBC Driver 18 for SQL Server"), QStringLiteral("PostgreSQL Unicode")}, QByteArray());
    // The combo box is found by its object name, so renaming it in the form breaks this entry.
    auto* kind = form->findChild<QComboBox*>(QStringLiteral("databaseKind"));
    // The entry is looked up by its text, so its place in the list does not matter.
    kind->setCurrentIndex(kind->findText(QStringLiteral("PostgreSQL")));
    return form;
});

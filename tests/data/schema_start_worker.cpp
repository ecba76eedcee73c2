// Runs the schema steps of a program's start (the update of the schema, the completion of an
// unfinished database), as a second workstation started at the same moment does. Prints
// "ready" once connected, waits for a line on its input, then prints "started" or the
// failure.  Usage: schema_start_worker sqlite FILE|postgres DATABASE
#include "data/connection/connection.h"
#include "data/update/schema_update.h"

#include "test_databases.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() != 3)
        return 2;
    const auto s = testing_support::workerDatabase(a.mid(1));
    if (!s)
        return 3;
    data::Database db(*s);
    {
        data::Connection c = db.connect();
        if (!c.isOpen()) {
            std::printf("failed %s\n", c.error().toUtf8().constData());
            return 1;
        }
    }
    std::puts("ready");
    std::fflush(stdout);
    char go[8];
    if (!std::fgets(go, sizeof go, stdin))
        return 4;
    const auto fail = [](const data::Status& failed) {
        std::printf("failed %s\n", failed.message().toUtf8().constData());
        return 1;
    };
    if (const auto updated = data::obnovlenie(db, data::NewDatabaseEntries::Usual); !updated.ok())
        return fail(updated.status);
    if (const auto completed = data::completeUnfinishedDatabase(db, data::NewDatabaseEntries::Usual); !completed.ok())
        return fail(completed.status);
    std::puts("started");
    return 0;
}

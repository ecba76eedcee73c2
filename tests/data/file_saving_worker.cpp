// Saves into the embedded database FILE every INTERVAL milliseconds, as a second program
// on the same file does, and prints how long each save took, in milliseconds, a line each:
// the other program of the database check's test. It says "ready" once it has the file
// open, and saves until it is ended. The saves are not synced to the disk: what the test
// measures is how long a save waits for the file.  Usage: file_saving_worker FILE INTERVAL
#include "data/connection/connection.h"
#include "data/rows/statements.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() != 3)
        return 2;
    data::ConnectionSettings s;
    s.kind = data::ServerKind::Embedded;
    s.embeddedFile = a[1];
    data::Database db(s);
    const int interval = a[2].toInt();
    data::Connection c = db.connect();
    if (!c.isOpen() || !data::exec(c, QStringLiteral("без записи на диск"), QStringLiteral("PRAGMA synchronous = OFF")))
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    for (int i = 0;; ++i) {
        QThread::msleep(static_cast<unsigned long>(interval));
        QElapsedTimer took;
        took.start();
        const data::Status saved =
            data::exec(c, QStringLiteral("сохранение"), QStringLiteral("INSERT INTO saved VALUES (?)"), {i});
        if (!saved) {
            std::fprintf(stderr, "%s\n", saved.message().toUtf8().constData());
            return 1;
        }
        std::printf("%lld\n", static_cast<long long>(took.elapsed()));
        std::fflush(stdout);
    }
}

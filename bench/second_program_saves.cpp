// A second program on the benchmark's embedded file: saves a field of the first employee
// every INTERVAL milliseconds, as an officer at another window does, and prints how long
// each save took, in milliseconds, a line each. It says "ready" once it has the file open,
// and saves until it is ended. Usage: second_program_saves FILE INTERVAL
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
    if (!db.connect().isOpen())
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        QThread::msleep(static_cast<unsigned long>(interval));
        QElapsedTimer took;
        took.start();
        // A connection for the save, as the program makes one for each.
        data::Connection c = db.connect();
        const data::Status saved = data::exec(
            c, QStringLiteral("сохранение"),
            QStringLiteral("UPDATE \"vade\" SET \"family\" = \"family\" WHERE \"nono\" = (SELECT min(\"nono\") FROM \"vade\")"));
        if (!saved) {
            std::fprintf(stderr, "%s\n", saved.message().toUtf8().constData());
            return 1;
        }
        std::printf("%lld\n", static_cast<long long>(took.elapsed()));
        std::fflush(stdout);
    }
}

// A second program on an embedded file, as an officer at another window: saves every
// INTERVAL milliseconds and prints how long each save took, in milliseconds, a line each.
// It says "ready" once it has the file open, and saves until it is ended.
//   second_program_saves FILE INTERVAL rows      adds a row to the table `saved` through one
//       connection not synced to the disk (the database check's test: what it measures is
//       how long a save waits for the file);
//   second_program_saves FILE INTERVAL employee  saves the first employee's surname through
//       a connection of its own each time, as the program does (the start-up figures): the
//       first save comes at once when a line on its standard input says to begin, so that
//       a save meets the work it is timed against from its start.
#include "data/connection/connection.h"
#include "data/rows/statements.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <optional>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() != 4 || (a[3] != QLatin1String("rows") && a[3] != QLatin1String("employee")))
        return 2;
    const bool asTheProgram = a[3] == QLatin1String("employee");
    data::ConnectionSettings s;
    s.kind = data::ServerKind::Embedded;
    s.embeddedFile = a[1];
    data::Database db(s);
    const int interval = a[2].toInt();
    std::optional<data::Connection> kept;
    if (asTheProgram) {
        if (!db.connect().isOpen())
            return 3;
    } else {
        kept.emplace(db.connect());
        if (!kept->isOpen() ||
            !data::exec(*kept, QStringLiteral("без записи на диск"), QStringLiteral("PRAGMA synchronous = OFF")))
            return 3;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    if (asTheProgram) {
        char begin[16];
        if (!std::fgets(begin, sizeof begin, stdin))
            return 4;
    }
    for (int i = 0;; ++i) {
        if (!asTheProgram || i > 0)
            QThread::msleep(static_cast<unsigned long>(interval));
        QElapsedTimer took;
        took.start();
        // The program makes a connection for each save.
        std::optional<data::Connection> own;
        if (asTheProgram)
            own.emplace(db.connect());
        const data::Status saved =
            asTheProgram
                ? data::exec(*own, QStringLiteral("сохранение"),
                             QStringLiteral("UPDATE \"vade\" SET \"family\" = \"family\" "
                                            "WHERE \"nono\" = (SELECT min(\"nono\") FROM \"vade\")"))
                : data::exec(*kept, QStringLiteral("сохранение"), QStringLiteral("INSERT INTO saved VALUES (?)"), {i});
        if (!saved) {
            std::fprintf(stderr, "%s\n", saved.message().toUtf8().constData());
            return 1;
        }
        std::printf("%lld\n", static_cast<long long>(took.elapsed()));
        std::fflush(stdout);
    }
}

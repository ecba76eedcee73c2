// Draws numbers from a counter and prints one a line: the second workstation of the
// counter test.  Usage: counter_draw_worker sqlite FILE|postgres DATABASE COUNTER N
#include "data/counter.h"

#include "test_databases.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() != 5)
        return 2;
    const auto s = testing_support::workerDatabase(a.mid(1));
    if (!s)
        return 3;
    data::Database db(*s);
    const int n = a[4].toInt();
    for (int i = 0; i < n; ++i) {
        auto drawn = data::drawNumber(db, a[3]);
        if (!drawn.ok()) {
            std::fprintf(stderr, "%s\n", drawn.status.message().toUtf8().constData());
            return 1;
        }
        std::printf("%lld\n", static_cast<long long>(drawn.value));
    }
    return 0;
}

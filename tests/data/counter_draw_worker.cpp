// Draws numbers from a counter and prints one a line: the second workstation of the
// counter test.  Usage: counter_draw_worker sqlite FILE|postgres DATABASE COUNTER N BLOCK
// BLOCK 1 makes N single draws; a larger BLOCK makes N reservations of BLOCK numbers, each in
// a transaction of its own, as the import does.
#include "data/rows/counter.h"
#include "data/rows/statements.h"

#include "test_databases.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() != 6)
        return 2;
    const auto s = testing_support::workerDatabase(a.mid(1));
    if (!s)
        return 3;
    data::Database db(*s);
    const int n = a[4].toInt();
    const int block = a[5].toInt();
    const auto fail = [](const data::Status& failed) {
        std::fprintf(stderr, "%s\n", failed.message().toUtf8().constData());
        return 1;
    };
    for (int i = 0; i < n; ++i) {
        if (block == 1) {
            auto drawn = data::drawNumber(db, a[3]);
            if (!drawn.ok())
                return fail(drawn.status);
            std::printf("%lld\n", static_cast<long long>(drawn.value));
            continue;
        }
        data::Connection c = db.connect();
        data::Transaction tx(c);
        if (data::Status step = tx.begin(QStringLiteral("block")); !step)
            return fail(step);
        auto first = data::reserveNumbers(c, a[3], block);
        if (!first.ok())
            return fail(first.status);
        if (data::Status step = tx.commit(QStringLiteral("block")); !step)
            return fail(step);
        for (int k = 0; k < block; ++k)
            std::printf("%lld\n", static_cast<long long>(first.value + k));
    }
    return 0;
}

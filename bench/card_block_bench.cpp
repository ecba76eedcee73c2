// Times what opening a card costs the register on a large organisation: the employee table
// and the 33 tables of the card block, on SQLite and, when a server is configured, on
// PostgreSQL. It reports figures only.

#include "bench_database.h"
#include "raw_read.h"
#include "data/rows/card_block.h"

#include "data/connection/connection.h"
#include "data/connection/odbc_part_connections.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/work/workspace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

constexpr int kVadeReadings = 5;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

void line(const QString& base, const QString& what, const QString& count, qint64 ms)
{
    out() << base << "  " << what << "  " << count << "  " << ms << " ms" << Qt::endl;
}

// The targets are set for two sizes: the card block below 200 ms at 10 000 employees and
// below 1 s at 100 000, and with the forms below 1.5 GB at 100 000. A run of another size
// has none to meet, and its lines give none.
QString cardBlockTarget(int employees)
{
    if (employees == 10000)
        return QStringLiteral("  (target < 200 ms)");
    return employees == 100000 ? QStringLiteral("  (target < 1 s)") : QString();
}

QString residentTarget(int employees)
{
    return employees == 100000 ? QStringLiteral("  (target < 1.5 GB with the forms)") : QString();
}

// False when a step failed; its reason is printed.
bool run(bench::BenchDatabase& target, int employees)
{
    const QString base = target.label();
    if (!target.available()) {
        out() << base << "  skipped: " << target.error() << Qt::endl;
        return true;
    }
    const auto prepared = target.prepare(employees, bench::kDatasetSeed);
    if (!prepared)
        return false;
    out() << bench::describe(base, employees, *prepared) << Qt::endl;
    data::Database& db = target.db();
    QElapsedTimer clock;

    // The first reading goes into an empty workspace, as when the register opens; the later
    // ones replace the table, as each activation does. On a shared machine one figure
    // varies a lot: the fastest and the median of the readings say more.
    data::Workspace workspace;
    std::vector<qint64> readings;
    for (int k = 0; k < kVadeReadings; ++k) {
        clock.restart();
        if (data::Status s = data::zapros(db, workspace, u"vade"); !s) {
            out() << base << "  vade: " << s.message() << Qt::endl;
            return false;
        }
        readings.push_back(clock.elapsed());
    }
    const qint64 first = readings.front();
    std::sort(readings.begin(), readings.end());
    out() << base << "  vade  " << workspace.table(u"vade").recordCount() << " rows  first " << first
          << " ms, fastest of " << kVadeReadings << " " << readings.front() << " ms, median "
          << readings[readings.size() / 2] << " ms" << Qt::endl;

    // The first card of a session: every table of the block read, as the card opens it, on
    // the connections the employee table's reading left kept.
    qint64 rows = 0;
    {
        data::Connection c = db.connect();
        data::Status loaded;
        const bench::Cost cost = bench::costOf([&] { loaded = data::loadCardBlock(c, workspace); });
        if (!loaded) {
            out() << base << "  card block: " << loaded.message() << Qt::endl;
            return false;
        }
        for (const QString& table : data::cardBlockTables())
            rows += workspace.table(table).recordCount();
        out() << base << "  card block  " << data::cardBlockTables().size() << " tables  " << rows << " rows  "
              << qRound64(cost.wallMs) << " ms" << cardBlockTarget(employees) << Qt::endl;
        // What the employees and a card's tables hold once read, as when the register and a
        // card are open (without their forms).
        out() << base << "  resident with vade and the card block  " << bench::residentBytes() / 1048576 << " MB"
              << residentTarget(employees) << Qt::endl;
        // The same rows read the plainest way, against the reading's CPU time.
        QString why;
        const std::optional<bench::RawRead> raw = bench::rawRead(c, data::cardBlockTables(), &why);
        const std::optional<bench::RawRead> inParts =
            raw ? bench::rawReadInParts(c, data::cardBlockTables(), &why) : std::nullopt;
        if (!inParts) {
            out() << base << "  raw read: " << why << Qt::endl;
            return false;
        }
        out() << base << "  card block reading  " << bench::cpuAgainstRaw(cost.cpuMs, *raw, *inParts) << "  (target < 1.5 times)"
              << Qt::endl;
    }

    // The same first card when the server connections of the register's reading are no
    // longer kept (more than two minutes later): each reading connection is made anew.
    {
        data::closeKeptPartConnections();
        data::Workspace later;
        data::Connection c = db.connect();
        clock.restart();
        if (data::Status s = data::loadCardBlock(c, later); !s) {
            out() << base << "  card block: " << s.message() << Qt::endl;
            return false;
        }
        line(base, QStringLiteral("card block, no connection kept"), QString(), clock.elapsed());
    }

    // The next card: the block kept while nothing changed, and one table read again after
    // another workstation's write.
    {
        data::Connection c = db.connect();
        clock.restart();
        if (data::Status s = data::loadCardBlock(c, workspace); !s) {
            out() << base << "  card block: " << s.message() << Qt::endl;
            return false;
        }
        line(base, QStringLiteral("card block again, nothing changed"), QString(), clock.elapsed());
        if (data::Status s = data::exec(c, QStringLiteral("bench"),
                                        QStringLiteral("UPDATE \"otpusk1\" SET \"koldn\" = \"koldn\" WHERE \"nono\" = 1"), {},
                                        data::ZeroRows::Allowed);
            !s) {
            out() << base << "  otpusk1: " << s.message() << Qt::endl;
            return false;
        }
        clock.restart();
        if (data::Status s = data::loadCardBlock(c, workspace); !s) {
            out() << base << "  card block: " << s.message() << Qt::endl;
            return false;
        }
        line(base, QStringLiteral("card block again, one table changed"), QString(), clock.elapsed());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::runOnEachDatabase(app.arguments(), "card_block_bench", run);
}

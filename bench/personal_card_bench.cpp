// Times the personal cards T-2 and T-2GS(MS) of the most fully filled employee of a generated
// organisation: the values gathered, the sections as data, the document built and written
// whole, as .odt and as .docx. It reports figures only.

#include "bench_database.h"

#include "data/connection/connection.h"
#include "data/rows/card_block.h"
#include "data/rows/loaders.h"
#include "data/work/workspace.h"
#include "documents/engine/document_file.h"
#include "documents/engine/template_store.h"
#include "hr_documents/personal_card_document.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// The count fixes what the median is: of 20 sorted times it takes the one at index 10, the
// eleventh.
constexpr int kRuns = 20;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

// The employee with the most rows in the sections the card prints (the first in record
// order of those with as many), the rows counted in one pass over each section table.
int fullestEmployee(const data::Workspace& ws)
{
    // Counts are keyed by the employee's number, which is nn in the section tables and nfam in
    // vade. One pass per table avoids searching each table again for each employee.
    QHash<qint64, size_t> rowsOf;
    for (const char16_t* table : {u"semja", u"perev", u"attest", u"povkv", u"perepod", u"poosh", u"otpusk1", u"jazik",
                                  u"profes", u"dopsv"}) {
        // A table that is not loaded, or that has no nn field, adds nothing to the counts. The
        // field's index is found once, not for every row.
        const data::WorkTable* t = ws.find(table);
        const int nn = t ? t->fieldIndex(u"nn") : -1;
        if (nn < 0)
            continue;
        // Deleted records are left out of the count.
        for (int r = 1; r <= t->recordCount(); ++r)
            if (!t->isDeleted(r))
                ++rowsOf[t->valueAt(r, nn).toLongLong()];
    }
    // vade must be in the workspace already, as the pointer is used without a test.
    const data::WorkTable& vade = *ws.find(u"vade");
    int best = 1;
    size_t most = 0;
    for (int r = 1; r <= vade.recordCount(); ++r) {
        const size_t rows = rowsOf.value(vade.valueAt(r, u"nfam").toLongLong());
        // An employee without rows counts as 0. The strict comparison keeps the earlier of two
        // equals: counts of 4, 9 and 9 give record 2. If nobody has rows, the result stays at
        // record 1.
        if (rows > most) {
            most = rows;
            best = r;
        }
    }
    return best;
}

bool run(bench::BenchDatabase& target, int employees)
{
    const QString base = target.label();
    if (!target.available()) {
        out() << base << "  skipped: " << target.error() << Qt::endl;
        return true;
    }
    if (!target.prepare(employees, bench::kDatasetSeed))
        return false;
    data::Database& db = target.db();
    data::Workspace ws;
    for (const char16_t* table : {u"vade", u"intsta"})
        if (data::Status s = data::zapros(db, ws, QStringView(table)); !s) {
            out() << base << "  " << QString::fromUtf16(table) << ": " << s.message() << Qt::endl;
            return false;
        }
    {
        // The inner block ends the connection's life as soon as the card tables are read, before
        // any timing starts.
        auto connection = db.connect();
        if (data::Status s = data::loadCardBlock(connection, ws); !s) {
            out() << base << "  card block: " << s.message() << Qt::endl;
            return false;
        }
    }
    // Has to follow the loading above, because it counts only rows already in the workspace.
    const int recno = fullestEmployee(ws);
    hr_documents::OrganisationDetails organisation;
    organisation.fullName = QStringLiteral("ООО «Бенчмарк»");
    QTemporaryDir folder;
    documents::engine::setDocumentOpener([](const QString&, int) {});
    // Two cards in two formats make four combinations, each with its own list of times and its own
    // report lines.
    for (const hr_documents::PersonalCardKind* kind : {&hr_documents::t2Card(), &hr_documents::t2gsCard()})
    for (int oof : {1, 0}) {
        std::vector<qint64> times;
        for (int i = 0; i < kRuns; ++i) {
            // Each run has a new clock and gathers the facts again, so a time covers the whole way
            // from the workspace to the written file. The first run is not set apart, and whatever
            // it has to prepare is in its time.
            QElapsedTimer clock;
            clock.start();
            const hr_documents::EmployeeCardFacts facts =
                hr_documents::gatherEmployeeCardFacts(ws, recno, QDate(2026, 12, 26), organisation);
            if (data::Status s = hr_documents::producePersonalCard(folder.path(), oof, ws, facts, *kind, QDate(2026, 12, 26));
                !s) {
                out() << base << "  " << kind->formName << ": " << s.message() << Qt::endl;
                return false;
            }
            // Times are kept in whole microseconds and divided by 1000.0 when printed, so that
            // fractions of a millisecond show.
            times.push_back(clock.nsecsElapsed() / 1000);
        }
        // Both the median and the slowest time below are taken by position, so the list must be
        // sorted first.
        std::sort(times.begin(), times.end());
        // Where the time goes: the values, the document in memory, the package.
        QElapsedTimer clock;
        // Unlike the clock in the list benchmark, this one runs on, and each step subtracts the
        // steps before it. Readings of 1000, 1500 and 4500 microseconds give 1000 for the values,
        // 500 for the template and 3000 for filling. A step put in between needs its own
        // subtraction.
        clock.start();
        const hr_documents::EmployeeCardFacts facts =
            hr_documents::gatherEmployeeCardFacts(ws, recno, QDate(2026, 12, 26), organisation);
        const qint64 factsUs = clock.nsecsElapsed() / 1000;
        auto document = documents::engine::openTemplate(kind->templateName, documents::engine::formatForSetting(oof));
        const qint64 openUs = clock.nsecsElapsed() / 1000 - factsUs;
        if (!document || !hr_documents::fillPersonalCard(*document, ws, facts, *kind, QDate(2026, 12, 26)))
            return false;
        const qint64 fillUs = clock.nsecsElapsed() / 1000 - factsUs - openUs;
        // A failed package is marked in the printed line but does not stop the benchmark.
        const bool packed = document->bytes().has_value();
        const qint64 packUs = clock.nsecsElapsed() / 1000 - factsUs - openUs - fillUs;
        out() << base << "  of which: values " << factsUs / 1000.0 << " ms, template " << openUs / 1000.0
              << " ms, fields and tables " << fillUs / 1000.0 << " ms, package " << packUs / 1000.0 << " ms"
              << (packed ? "" : " (failed)") << Qt::endl;
        const auto format = documents::engine::formatForSetting(oof);
        out() << base << "  personal card " << kind->formName << ", fullest of " << employees << " employees  "
              << documents::engine::extension(format) << "  median " << times[times.size() / 2] / 1000.0
              << " ms, slowest " << times.back() / 1000.0 << " ms (target < 50 ms)" << Qt::endl;
    }
    return true;
}

}  // namespace

// usage: personal_card_bench [employees]
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The result of runOnEachDatabase becomes the exit code; the lambda tells it whether each
    // database went well.
    return bench::runOnEachDatabase(app.arguments(), "personal_card_bench [employees]",
                                    [](bench::BenchDatabase& target, int employees) { return run(target, employees); });
}

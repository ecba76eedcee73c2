// Times opening a section form of one employee on a large organisation, as the card opens
// it with the card block read: the employee's rows are read again and shown. SQLite always,
// PostgreSQL when a server is configured. It reports figures only.

#include "bench_database.h"
#include "data/loaders.h"
#include "data/workspace.h"
#include "sections/career_sections.h"
#include "sections/section_form.h"
#include "shell/globals.h"
#include "shell_test_context.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

constexpr int kReadings = 5;
constexpr qint64 kTargetMs = 100;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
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
    testing_support::ShellTestContext t(target.db());
    t.g.bal1 = employees / 2;
    t.g.norga1 = QStringLiteral("Сотрудник");
    for (const sections::SectionSpec& spec : {sections::familySection(), sections::attestationSection()}) {
        // The card opens its sections with their tables read by the card block.
        if (const data::Status loaded = data::zapros(target.db(), t.ws, spec.table); !loaded.ok()) {
            out() << base << "  " << spec.table << ": " << loaded.message() << Qt::endl;
            return false;
        }
        std::vector<qint64> readings;
        int shown = 0;
        for (int k = 0; k < kReadings; ++k) {
            QElapsedTimer clock;
            clock.start();
            sections::SectionForm form(t.ctx, spec, sections::Access::Edit);
            readings.push_back(clock.elapsed());
            shown = form.grid()->model()->rowCount();
        }
        if (!t.reported.isEmpty()) {
            out() << base << "  " << spec.formName << ": " << t.reported.join(QStringLiteral("; ")) << Qt::endl;
            return false;
        }
        std::sort(readings.begin(), readings.end());
        out() << base << "  open " << spec.formName << "  " << t.ws.table(spec.table).recordCount() << " rows, "
              << shown << " shown  fastest of " << kReadings << " " << readings.front() << " ms, median "
              << readings[readings.size() / 2] << " ms  (target < " << kTargetMs << " ms)" << Qt::endl;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    return bench::runOnEachDatabase(app.arguments(), "section_form_bench", run);
}

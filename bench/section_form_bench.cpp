// Times opening a section form of one employee on a large organisation, as the card opens
// it with the card block read: the employee's rows are read again and shown. The employee
// is the one with the most rows of the section, so that the figure shows rows. Each opening
// is timed twice: right after the card block read the table (the first opening of the
// section since), and again on the table as the previous opening left it. SQLite always,
// PostgreSQL when a server is configured. Then one cell's save, as the grid makes it when a
// cell is left: a family member's first name, and a trip's end date, from which the trip's
// days follow; each with everything the save makes the shown form do before the next key
// is read (the work it queues, the grid's repaint). It reports figures only.

#include "bench_database.h"
#include "data/connection/connection.h"
#include "data/rows/table_stamps.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "sections/award_penalty_trip_sections.h"
#include "sections/career_sections.h"
#include "sections/section_form.h"
#include "shell/globals.h"
#include "shell_test_context.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kReadings = 5;
constexpr qint64 kTargetMs = 100;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

// The employee with the most rows of the table (the smallest number of those), found in
// one pass; 0 when the table has none.
qint64 employeeWithMostRows(const data::WorkTable& rows)
{
    const int nn = rows.fieldIndex(u"nn");
    std::unordered_map<qint64, int> counts;
    for (int recno = 1; recno <= rows.recordCount(); ++recno)
        if (!rows.isDeleted(recno))
            ++counts[rows.valueAt(recno, nn).toLongLong()];
    qint64 best = 0;
    int most = 0;
    for (const auto& [employee, count] : counts)
        if (count > most || (count == most && employee < best)) {
            best = employee;
            most = count;
        }
    return best;
}

QString figures(std::vector<qint64> readings)
{
    std::sort(readings.begin(), readings.end());
    return QStringLiteral("fastest of %1 %2 ms, median %3 ms  (target < %4 ms)")
        .arg(readings.size())
        .arg(readings.front())
        .arg(readings[readings.size() / 2])
        .arg(kTargetMs);
}

constexpr int kSaves = 40;
constexpr double kSaveTargetMs = 20;

QString saveFigures(std::vector<double> readings)
{
    std::sort(readings.begin(), readings.end());
    return QStringLiteral("fastest of %1 %2 ms, median %3 ms  (target < %4 ms)")
        .arg(readings.size())
        .arg(readings.front(), 0, 'f', 2)
        .arg(readings[readings.size() / 2], 0, 'f', 2)
        .arg(kSaveTargetMs);
}

// What a save queued, done as the event loop does it before it reads the next key: the
// section's work after the save (a trip's row shown again with its days) and the repaint.
void runPostedWork()
{
    QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    for (int round = 0; round < 100 && loop->processEvents(QEventLoop::AllEvents); ++round) {
    }
}

// One cell of the employee's first row in `spec`'s form, shown, saved `kSaves` times, each
// save a change (two values in turn), through the grid's model as the grid commits a cell,
// with the work the save queues.
bool timeCellSave(bench::BenchDatabase& target, testing_support::ShellTestContext& t, const sections::SectionSpec& spec,
                  const char* field, const QVariant& one, const QVariant& other)
{
    const QString base = target.label();
    {
        t.ws.close(spec.table);
        data::Connection c = target.db().connect();
        if (const data::Status loaded = data::refreshTables(c, t.ws, {spec.table}); !loaded.ok()) {
            out() << base << "  " << spec.table << ": " << loaded.message() << Qt::endl;
            return false;
        }
    }
    t.g.bal1 = employeeWithMostRows(t.ws.table(spec.table));
    sections::SectionForm form(t.ctx, spec, sections::Access::Edit);
    form.show();
    runPostedWork();
    QAbstractItemModel& model = *form.grid()->model();
    int column = -1;
    for (size_t i = 0; i < spec.columns.size(); ++i)
        if (spec.columns[i].field == QLatin1String(field))
            column = static_cast<int>(i);
    if (column < 0 || model.rowCount() == 0) {
        out() << base << "  " << spec.formName << ": no row or no column " << field << Qt::endl;
        return false;
    }
    const QModelIndex cell = model.index(0, column);
    std::vector<double> readings;
    for (int k = 0; k < kSaves; ++k) {
        QElapsedTimer clock;
        clock.start();
        const bool saved = model.setData(cell, k % 2 == 0 ? one : other, Qt::EditRole);
        runPostedWork();
        readings.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        if (!saved || !t.reported.isEmpty()) {
            out() << base << "  " << spec.formName << ": " << t.reported.join(QStringLiteral("; ")) << Qt::endl;
            return false;
        }
    }
    out() << base << "  save a cell of " << spec.formName << " (" << field << ")  "
          << t.ws.table(spec.table).recordCount() << " rows, " << model.rowCount() << " shown  "
          << saveFigures(readings) << Qt::endl;
    return true;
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
    t.g.norga1 = QStringLiteral("Сотрудник");
    for (const sections::SectionSpec& spec : {sections::familySection(), sections::attestationSection()}) {
        // The card opens its sections with their tables read by the card block, which keeps
        // the change stamp each was read at.
        const auto readTable = [&] {
            t.ws.close(spec.table);
            data::Connection c = target.db().connect();
            const data::Status loaded = data::refreshTables(c, t.ws, {spec.table});
            if (!loaded.ok())
                out() << base << "  " << spec.table << ": " << loaded.message() << Qt::endl;
            return loaded.ok();
        };
        if (!readTable())
            return false;
        t.g.bal1 = employeeWithMostRows(t.ws.table(spec.table));
        std::vector<qint64> afterRead, again;
        int shown = 0;
        for (int k = 0; k < kReadings; ++k) {
            if (!readTable())
                return false;
            for (std::vector<qint64>* readings : {&afterRead, &again}) {
                QElapsedTimer clock;
                clock.start();
                sections::SectionForm form(t.ctx, spec, sections::Access::Edit);
                readings->push_back(clock.elapsed());
                shown = form.grid()->model()->rowCount();
            }
        }
        if (!t.reported.isEmpty()) {
            out() << base << "  " << spec.formName << ": " << t.reported.join(QStringLiteral("; ")) << Qt::endl;
            return false;
        }
        const QString opened = base + QStringLiteral("  open ") + spec.formName + QStringLiteral("  ")
                               + QString::number(t.ws.table(spec.table).recordCount()) + QStringLiteral(" rows, ")
                               + QString::number(shown) + QStringLiteral(" shown");
        out() << opened << "  after the read: " << figures(afterRead) << Qt::endl;
        out() << opened << "  again: " << figures(again) << Qt::endl;
    }
    return timeCellSave(target, t, sections::familySection(), "nam1", QStringLiteral("Анна"),
                        QStringLiteral("Мария"))
           && timeCellSave(target, t, sections::tripSection(), "podat", QDate(2030, 5, 20), QDate(2030, 5, 27));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    return bench::runOnEachDatabase(app.arguments(), "section_form_bench", run);
}

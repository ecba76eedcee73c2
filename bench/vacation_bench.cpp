// Times the vacation figures: the remaining days of every employee of a large organisation,
// each with ten vacations, over eighteen years of public holidays (in memory, target < 1 s
// for 50,000 employees, and as much less for fewer), and the recalculation of one vacation
// row as the form makes it when a cell is left (the row laid out and its changed values
// written, target < 5 ms) on the generated organisation. SQLite always, PostgreSQL when a
// server is configured. It reports figures only.

#include "bench_database.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "staff/vacation_days.h"
#include "staff/vacation_row.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The in-memory vacations of the first figure.
constexpr unsigned kVacationSeed = 20261228;
constexpr int kVacations = 10;
constexpr int kReadings = 20;
// The remaining days of 50,000 employees in a second: the target of a smaller organisation
// is its share of it.
constexpr qint64 kEntitlementTargetMs = 1000;
constexpr qint64 kEntitlementTargetEmployees = 50000;
constexpr double kRecalculationTargetMs = 5;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

std::vector<QDate> holidays(int firstYear, int years)
{
    std::vector<QDate> out;
    for (int year = firstYear; year < firstYear + years; ++year) {
        for (int day = 1; day <= 8; ++day)
            out.emplace_back(year, 1, day);
        for (auto [month, day] : {std::pair{2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4}})
            out.emplace_back(year, month, day);
    }
    return out;
}

// Ten vacations over the last years of service, some with an additional part, a few unpaid.
std::vector<staff::EntitlementInput> employees(int count, const QDate& today)
{
    std::mt19937 random(kVacationSeed);
    std::uniform_int_distribution<int> hired(365 * 6, 365 * 15);
    std::uniform_int_distribution<int> shift(0, 300);
    std::uniform_int_distribution<int> kind(0, 9);
    std::vector<staff::EntitlementInput> out(static_cast<size_t>(count));
    for (staff::EntitlementInput& e : out) {
        e.hireDate = today.addDays(-hired(random));
        e.today = today;
        QDate start = e.hireDate.addDays(200);
        for (int v = 0; v < kVacations; ++v) {
            staff::VacationRecord r;
            const int k = kind(random);
            r.parts.start = start.addDays(shift(random));
            r.parts.mainDays = k == 0 ? 10 : 14;
            r.parts.mainType = k == 0 ? QStringLiteral("За свой счет") : QStringLiteral("Ежегодный оплачиваемый");
            r.parts.mainUnpaid = k == 0;
            r.parts.extraDays = k >= 7 ? 7 : 0;
            r.parts.extraType = k >= 7 ? QStringLiteral("Дополнительный") : QString();
            r.periodStart = start;
            r.periodEnd = staff::workingYearEnd(start);
            e.vacations.push_back(r);
            start = start.addDays(365 / 2);
        }
    }
    return out;
}

void entitlements(int count)
{
    const QDate today(2026, 12, 26);
    const staff::HolidayCalendar calendar(holidays(2010, 18));
    const std::vector<staff::EntitlementInput> staffRows = employees(count, today);
    std::vector<qint64> readings;
    double sum = 0;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer clock;
        clock.start();
        for (const staff::EntitlementInput& e : staffRows)
            sum += staff::vacationEntitlement(e, calendar).balance;
        readings.push_back(clock.elapsed());
    }
    std::sort(readings.begin(), readings.end());
    const QString share = count == kEntitlementTargetEmployees
                              ? QString()
                              : QStringLiteral(", %1 ms for %2").arg(kEntitlementTargetMs).arg(kEntitlementTargetEmployees);
    out() << "memory  remaining days of " << count << " employees, " << kVacations << " vacations each  fastest "
          << readings.front() << " ms, median " << readings[readings.size() / 2] << " ms  (target < "
          << kEntitlementTargetMs * count / kEntitlementTargetEmployees << " ms" << share << "; check "
          << static_cast<qint64>(sum) % 1000 << ")" << Qt::endl;
}

bool recalculation(bench::BenchDatabase& target, int employees)
{
    const QString base = target.label();
    if (!target.available()) {
        out() << base << "  skipped: " << target.error() << Qt::endl;
        return true;
    }
    if (!target.prepare(employees, bench::kDatasetSeed))
        return false;
    for (const QDate& date : holidays(2020, 8)) {
        if (const data::Status s = data::insertRow(target.db(), data::declaredTable(u"rasp"), {{QStringLiteral("prdat"), date}});
            !s.ok()) {
            out() << base << "  rasp: " << s.message() << Qt::endl;
            return false;
        }
    }
    data::Workspace ws;
    for (const char* table : {"otpusk1", "rasp"}) {
        if (const data::Status loaded = data::zapros(target.db(), ws, QString::fromLatin1(table)); !loaded.ok()) {
            out() << base << "  " << table << ": " << loaded.message() << Qt::endl;
            return false;
        }
    }
    data::WorkTable& rows = ws.table(u"otpusk1");
    if (rows.viewCount() == 0) {
        out() << base << "  no vacation rows in the data set" << Qt::endl;
        return false;
    }
    const int recno = rows.view()[rows.view().size() / 2];
    const staff::HolidayCalendar calendar = staff::holidayCalendar(ws.table(u"rasp"));
    std::vector<double> readings;
    for (int k = 0; k < kReadings; ++k) {
        // Each leave brings a new day count, as a user typing into "Колич. дней" does.
        rows.setValueAt(recno, u"koldn", qint64{14 + k % 2});
        QElapsedTimer clock;
        clock.start();
        if (const data::Status s = staff::recalculateVacationRow(target.db(), calendar, rows, recno); !s.ok()) {
            out() << base << "  recalculation: " << s.message() << Qt::endl;
            return false;
        }
        readings.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(readings.begin(), readings.end());
    out() << base << "  recalculate a vacation row  " << rows.recordCount() << " rows  fastest of " << kReadings << " "
          << QString::number(readings.front(), 'f', 2) << " ms, median "
          << QString::number(readings[readings.size() / 2], 'f', 2) << " ms  (target < " << kRecalculationTargetMs
          << " ms)" << Qt::endl;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::optional<int> count = bench::employeeCount(app.arguments(), "vacation_bench [employees]");
    if (!count)
        return 2;
    entitlements(*count);
    return bench::runOnEachDatabase(app.arguments(), "vacation_bench", recalculation);
}

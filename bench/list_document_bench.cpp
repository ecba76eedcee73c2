// Times the all-employees list of one personal-file section on a large organisation: the
// family list, three rows per employee, built and written whole as .odt and as .docx; and
// the full report of one employee with ten rows in every one of its 22 sections, in both
// formats (target: under 100 ms each). It reports figures only.

#include "bench_database.h"

#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "documents/document_output.h"
#include "documents/engine/document_file.h"
#include "documents/engine/template_store.h"
#include "hr_documents/full_report_document.h"
#include "hr_documents/full_report_sections.h"
#include "hr_documents/list_document.h"
#include "hr_documents/list_members.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// It also sizes the array of kinship words in fillFamily, so a larger value needs more words
// there; elements without an initialiser would be empty strings.
constexpr int kRowsPerEmployee = 3;

// One stream, built at the first call, serves the whole program. Reports end with Qt::endl, which
// flushes, so a line is out before the next measurement begins.
QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

// Three family rows for every employee of the generated register, in the data set's own
// words, so that every working employee prints the same number of rows.
void fillFamily(data::Workspace& workspace)
{
    // This reference stays in use after put() has added another table, so the code relies on the
    // workspace not moving a table it already holds.
    const data::WorkTable& vade = workspace.table(u"vade");
    data::WorkTable& semja = workspace.put(data::makeWorkTable(data::declaredTable(u"semja")));
    const QString kin[kRowsPerEmployee] = {QStringLiteral("супруга"), QStringLiteral("сын"), QStringLiteral("дочь")};
    // Records are numbered from 1, so the loop includes recordCount() itself.
    for (int r = 1; r <= vade.recordCount(); ++r) {
        const qint64 nfam = vade.valueAt(r, u"nfam").toLongLong();
        const QString family = vade.valueAt(r, u"family").toString().trimmed();
        // The employee's number links the rows to the vade record, and nn1 numbers them 1 to 3
        // within the employee. The birth date is derived from k so that it differs in each row and
        // stays valid: k = 2 gives a year 24 later than k = 0, month 3 and day 12.
        for (int k = 0; k < kRowsPerEmployee; ++k)
            semja.append({{"nn", nfam}, {"nn1", k + 1}, {"who", kin[k]}, {"fam", family},
                          {"nam1", QStringLiteral("Мария")}, {"nam2", QStringLiteral("Ивановна")},
                          {"drosh", QDate(1980 + k * 12, 1 + k, 10 + k)}, {"grosh", QStringLiteral("г. Тула")},
                          {"mrab", QStringLiteral("ООО «Заря»")}, {"dol", QStringLiteral("бухгалтер")}});
    }
}

constexpr int kReportRowsPerSection = 10;

// Ten rows of the first employee in every section of the full report, every field filled
// by its kind, each section's table holding the family rows of all employees beside them
// where it is the family's.
void fillReportSections(data::Workspace& workspace, qint64 nfam)
{
    // The sections come from the same list the report is built from, so a section added there gets
    // rows here without a change to this loop.
    for (const hr_documents::ReportSection& section : hr_documents::fullReportSections()) {
        const std::optional<hr_documents::ListMember> member = hr_documents::reportMember(section);
        if (!member)
            continue;
        // The table is looked up before one is created, so rows it already holds, such as those
        // from fillFamily, stay and the new ones are appended after them.
        data::WorkTable* table = workspace.find(member->sectionTable);
        if (!table)
            table = &workspace.put(data::makeWorkTable(data::declaredTable(member->sectionTable)));
        for (int k = 1; k <= kReportRowsPerSection; ++k) {
            std::map<QString, QVariant> row;
            for (int f = 0; f < table->fieldCount(); ++f) {
                const data::FieldDef& field = table->field(f);
                // The value depends on the field's kind alone, so no field names need listing
                // here. With k from 1 to 10, numbers run from 1001.5 to 1010.5, and dates lie 31
                // to 310 days after the starting day. A field of another kind gets no entry in the
                // row.
                switch (field.kind) {
                case data::FieldKind::Text:
                    row[field.name] = QStringLiteral("Сведения %1 для отчета").arg(k);
                    break;
                case data::FieldKind::Number:
                case data::FieldKind::Integer:
                    row[field.name] = 1000.5 + k;
                    break;
                case data::FieldKind::Date:
                    row[field.name] = QDate(2020, 1, 1).addDays(k * 31);
                    break;
                default:
                    break;
                }
            }
            // The keys are set after the loop over the fields because that loop may have given
            // them filler values. In the other order the rows would carry a made-up employee
            // number and would not belong to nfam.
            row[QStringLiteral("nn")] = nfam;
            row[QStringLiteral("nn1")] = k;
            table->append(row);
        }
    }
}

// Expects vade to be loaded with at least one record, and reports on record 1. It adds rows to the
// shared workspace, which is why run calls it after the family lists have been measured.
bool runFullReport(const QString& base, data::Workspace& workspace, const QString& folder)
{
    const data::WorkTable& vade = workspace.table(u"vade");
    // Filled once, ahead of the loop and the clock: both formats print the same rows, and making
    // them is not part of the reported time.
    fillReportSections(workspace, vade.valueAt(1, u"nfam").toLongLong());
    qint64 bal1 = 0;
    QString norga1;
    hr_documents::ListContext context{folder, workspace, 1, QStringLiteral("1"), bal1, norga1};
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    hr_documents::ReportPhoto photo{{}, QStringLiteral("png"), image.size()};
    // The buffer writes straight into photo.bytes, so the PNG is in the photo once save() returns.
    // Encoding happens before the clock starts and is not counted.
    QBuffer buffer(&photo.bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    for (int oof : {1, 2}) {
        const documents::engine::Format format = documents::engine::formatForSetting(oof);
        QElapsedTimer clock;
        // The clock starts before the summary and the section tables are gathered, so the figure
        // covers collecting the data as well as building and writing the document.
        clock.start();
        hr_documents::FullReport report;
        report.shortName = QStringLiteral("Иванов И. И.");
        report.summary = hr_documents::summaryLines(vade, 1, hr_documents::SummaryKind::FullReport, format);
        report.photo = photo;
        // The status is tested before the value is used; after that the tables are moved into the
        // report rather than copied.
        data::Result<std::vector<hr_documents::ReportTable>> tables = hr_documents::fullReportTables(context, format);
        if (!tables.status) {
            out() << base << "  full report: " << tables.status.message() << Qt::endl;
            return false;
        }
        report.sections = std::move(tables.value);
        // The lambda holds the report by reference, and the report lives until the end of this
        // pass of the loop, so it is there while produceDocument fills the document.
        const data::Status made = documents::produceDocument(
            folder, oof, QStringLiteral("spisok"), QStringLiteral("kart_bench"),
            [&](documents::engine::Document& document) { return hr_documents::fillFullReport(document, report); });
        const qint64 ms = clock.elapsed();
        if (!made) {
            out() << base << "  full report: " << made.message() << Qt::endl;
            return false;
        }
        // The document name must be the one given to produceDocument above, since the size is read
        // from this path. QFileInfo gives a size of 0 for a file that does not exist.
        const QString file = documents::engine::outputPath(folder, QStringLiteral("kart_bench"), format);
        out() << base << "  full report, 22 sections x " << kReportRowsPerSection << " rows, photo  "
              << documents::engine::extension(format) << "  " << ms << " ms (target < 100 ms)  "
              << QFileInfo(file).size() / 1024 << " KiB" << Qt::endl;
    }
    return true;
}

// One field of /proc/self/status in KiB ("VmHWM", "VmRSS"); 0 where there is none.
qint64 statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmHWM:", a tab and "1234 kB" is cut one character past the field name,
    // trimmed of blanks and split at the space, which leaves 1234. The name may be given with or
    // without its colon, as trimming takes care of the tab.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The resident memory now, in KiB, with the kernel's peak set back to it.
qint64 startPeak()
{
    // Where the file cannot be opened, the peak is left alone, and a later peakKiB() then reports
    // the highest value since the process began.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return statusKiB("VmRSS:");
}

// The highest resident memory since startPeak(), in KiB.
qint64 peakKiB() { return statusKiB("VmHWM:"); }

// Returns false on a failure and true when the measurements are done or the database is not
// available. main turns this into the exit code.
bool run(bench::BenchDatabase& target, int employees, const QString& folder)
{
    const QString base = target.label();
    // A database that is not available counts as skipped, so the program still ends with code 0.
    if (!target.available()) {
        out() << base << "  skipped: " << target.error() << Qt::endl;
        return true;
    }
    // The fixed seed gives the same employees in every run with the same count, so figures from
    // different runs can be compared.
    if (!target.prepare(employees, bench::kDatasetSeed))
        return false;
    data::Database& db = target.db();
    data::Workspace workspace;
    if (data::Status s = data::zapros(db, workspace, u"vade"); !s) {
        out() << base << "  vade: " << s.message() << Qt::endl;
        return false;
    }
    fillFamily(workspace);
    // The opener is replaced by one that does nothing before the first document is produced, so
    // the timed runs do not launch a viewer through it.
    documents::engine::setDocumentOpener([](const QString&, int) {});
    qint64 bal1 = workspace.table(u"vade").valueAt(1, u"nfam").toLongLong();
    QString norga1;
    hr_documents::ListContext context{folder, workspace, 1, QStringLiteral("1"), bal1, norga1};
    for (int oof : {1, 2}) {
        // Resident memory is taken before the clock starts, so reading the /proc files is not
        // timed.
        const qint64 residentBefore = startPeak();
        QElapsedTimer clock;
        clock.start();
        if (data::Status s = hr_documents::printSectionList(context, u"semja", hr_documents::ListScope::AllEmployees, oof); !s) {
            out() << base << "  list: " << s.message() << Qt::endl;
            return false;
        }
        const qint64 ms = clock.elapsed();
        // The peak has to be read here, before the breakdown below builds the same list a second
        // time and could raise it. Both values are in KiB, hence the division by 1024 in the
        // report.
        const qint64 peakGrowth = peakKiB() - residentBefore;
        const documents::engine::Format format = documents::engine::formatForSetting(oof);
        // Where the time goes: the rows as data, the tables in memory, the package.
        clock.restart();
        // This is a second, separate pass over the same list. clock.restart() returns the time
        // since the last start and begins again, so the three figures follow one another without
        // overlap. They need not add up to the total above, which comes from its own run.
        const auto blocks = hr_documents::listBlocks(context, *hr_documents::findListMember(u"semja"),
                                                  hr_documents::ListScope::AllEmployees, format);
        const qint64 rowsMs = clock.restart();
        // Opening the template counts towards the tables' time. The result of listBlocks is
        // checked only here, after its time has been taken.
        auto document = documents::engine::openTemplate(QStringLiteral("spisok"), format);
        if (!document || !blocks.status)
            return false;
        hr_documents::ListDrawer drawer(*document, *hr_documents::findListMember(u"semja"), hr_documents::ListScope::AllEmployees,
                                     true);
        for (const hr_documents::ListBlock& block : blocks.value)
            if (!drawer.add(block))
                return false;
        // The drawer has to finish before the document is packed below; its time belongs to the
        // tables as well.
        if (!drawer.finish())
            return false;
        const qint64 tablesMs = clock.restart();
        // Only the making of the bytes is timed, and nothing is written to disk here. A failure
        // shows as "(failed)" in the line below and does not end the run.
        const bool packed = document->bytes().has_value();
        const qint64 packageMs = clock.restart();
        out() << base << "  of which: rows " << rowsMs << " ms, tables " << tablesMs << " ms, package " << packageMs
              << " ms" << (packed ? "" : " (failed)") << Qt::endl;
        const QString file = documents::engine::outputPath(folder, QStringLiteral("semja"), format);
        out() << base << "  family list, all employees  " << employees << " employees x " << kRowsPerEmployee
              << " rows  " << documents::engine::extension(format) << "  " << ms << " ms  "
              << QFileInfo(file).size() / 1024 << " KiB  peak " << peakGrowth / 1024
              << " MB resident more (target < 2000 ms and < 300 MB at 50000)" << Qt::endl;
    }
    // Comes last because it appends report rows to the tables of this workspace, and the lists
    // above are measured without them.
    return runFullReport(base, workspace, folder);
}

}  // namespace

// usage: list_document_bench [employees [folder]]; the lists stay in folder/shabl when one is given.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Without a usable count the program ends with code 2, which keeps a wrong call apart from a
    // failed measurement, code 1.
    const std::optional<int> count = bench::employeeCount(args, "list_document_bench [employees [folder]]");
    if (!count)
        return 2;
    const int employees = *count;
    // The temporary folder is removed when main returns, so documents outlast the program only
    // when a folder is named. That is the third argument, counting the program's name, hence the
    // test for more than two.
    QTemporaryDir scratch;
    const QString folder = args.size() > 2 ? args.at(2) : scratch.path();
    bench::BenchDatabase sqlite(bench::BenchDatabase::Kind::Sqlite);
    return run(sqlite, employees, folder) ? 0 : 1;
}

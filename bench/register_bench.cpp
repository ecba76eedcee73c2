// Times the register on a large organisation: its opening (the loading step with the first
// activation, and a later activation), a search keystroke in each of the fifteen search
// fields, the daily recalculation of the service texts, the export of the list of all
// employees and the import of 20,000 workbook rows, on SQLite and, when a server is
// configured, on PostgreSQL. It reports figures only.

#include "bench_database.h"
#include "raw_read.h"

#include "data/connection/connection.h"
#include "data/rows/loaders.h"
#include "data/update/schema_update.h"
#include "data/work/workspace.h"
#include "register/daily_recalculation.h"
#include "register/list_export.h"
#include "register/register_form.h"
#include "register/register_loading.h"
#include "register/register_view.h"
#include "register/workbook_import.h"
#include "shell_test_context.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#ifdef SHTATORIA_BENCH_XLSXWRITER
#include "employee_workbook.h"
#endif

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kImportRows = 20000;
constexpr int kKeystrokes = 20;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

QString ms(double value) { return QString::number(value, 'f', value < 100 ? 1 : 0) + QStringLiteral(" ms"); }

void line(const QString& base, const QString& what, const QString& count, const QString& figure,
          const QString& target = {})
{
    out() << base << "  " << what << "  " << count << "  " << figure;
    if (!target.isEmpty())
        out() << "  (target < " << target << ")";
    out() << Qt::endl;
}

// The targets hold up to the sizes they are set for (the register's opening up to 100 000
// employees, the whole-organisation jobs up to 50 000): beyond them none is printed.
QString openingTarget(int employees)
{
    if (employees <= 10000)
        return QStringLiteral("250 ms");
    if (employees <= 50000)
        return QStringLiteral("1 s");
    return employees <= 100000 ? QStringLiteral("2 s") : QString();
}

QString wholeOrganisationTarget(int employees) { return employees <= 50000 ? QStringLiteral("2 s") : QString(); }

double elapsedMs(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// What a register routine is handed (the tests' context: organisation 1 current, password
// login off, its own working tables, a scripted prompter and an error handler that keeps
// what it reported), and whether a step reported a failure.
struct BenchContext : testing_support::ShellTestContext {
    using ShellTestContext::ShellTestContext;

    // False, with what was reported printed, when a routine reported a failure.
    bool clean(const QString& base, const QString& step)
    {
        if (reported.isEmpty())
            return true;
        out() << base << "  " << step << ": " << reported.join(QStringLiteral("; ")) << Qt::endl;
        reported.clear();
        return false;
    }
};

// ---- the workbook ----------------------------------------------------------------------

// The 20,000-row workbook in Excel 97 format, or '' with `why` set: the one kept from an
// earlier run, else written and converted in `folder`, then kept.
QString makeWorkbook(const QString& folder, QString* why)
{
#ifdef SHTATORIA_BENCH_XLSXWRITER
    const QString kept = QDir(bench::cacheFolder())
                             .filePath(QStringLiteral("workbook_%1_%2.xls").arg(kImportRows).arg(bench::workbookFingerprint()));
    if (QFileInfo::exists(kept))
        return kept;
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        *why = QStringLiteral("soffice not found");
        return {};
    }
    const QDir dir(folder);
    const QString xlsx = dir.filePath(QStringLiteral("many.xlsx"));
    if (!employee_workbook::writeMany(QFile::encodeName(xlsx).toStdString(), kImportRows)) {
        *why = QStringLiteral("the .xlsx workbook could not be written");
        return {};
    }
    QProcess convert;
    convert.setProcessChannelMode(QProcess::MergedChannels);
    // A profile of its own, so that an office already running is not disturbed.
    const QString profile = QUrl::fromLocalFile(dir.filePath(QStringLiteral("office-profile"))).toString();
    convert.start(soffice, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                            QStringLiteral("--convert-to"), QStringLiteral("xls:MS Excel 97"), QStringLiteral("--outdir"),
                            folder, xlsx});
    if (!convert.waitForFinished(300000) || convert.exitCode() != 0) {
        *why = QStringLiteral("soffice did not convert the workbook: ")
               + QString::fromLocal8Bit(convert.readAll()).simplified();
        convert.kill();
        return {};
    }
    const QString xls = dir.filePath(QStringLiteral("many.xls"));
    if (!QFileInfo::exists(xls)) {
        *why = QStringLiteral("soffice wrote no .xls: ") + QString::fromLocal8Bit(convert.readAll()).simplified();
        return {};
    }
    // Kept whole or not at all; another run may have kept the same workbook meanwhile.
    const QString part = kept + QStringLiteral(".part");
    QFile::remove(part);
    if (QFile::copy(xls, part) && (QFile::rename(part, kept) || QFileInfo::exists(kept)))
        return kept;
    QFile::remove(part);
    return xls;
#else
    (void)folder;
    *why = QStringLiteral("built without libxlsxwriter");
    return {};
#endif
}

// ---- the register ------------------------------------------------------------------------

int currentEmployees(const data::WorkTable& vade)
{
    int n = 0;
    const int his = vade.fieldIndex(u"his");
    const int duvol = vade.fieldIndex(u"duvol");
    for (int recno = 1; recno <= vade.recordCount(); ++recno)
        if (!vade.isDeleted(recno) && !vade.valueAt(recno, his).toBool() && !vade.valueAt(recno, duvol).toDate().isValid())
            ++n;
    return n;
}

// Two letters a user would type into the search box for `field`: the start of a value of
// an employee in the middle of the table (for the surname, the first two letters of a
// family name), two letters without a space when there are such.
QString searchText(const data::WorkTable& vade, const reg::SearchField& field)
{
    const int his = vade.fieldIndex(u"his");
    const int records = vade.recordCount();
    QString fallback;
    for (int step = 0; step < records; ++step) {
        const int recno = (records / 2 + step) % records + 1;
        if (vade.isDeleted(recno) || vade.valueAt(recno, his).toBool())
            continue;
        for (const QString& name : field.fields) {
            const QString value = vade.valueAt(recno, name).toString().trimmed();
            if (value.size() < 2)
                continue;
            if (!value.at(1).isSpace())
                return value.left(2);
            if (fallback.isEmpty())
                fallback = value.left(2);
        }
    }
    return fallback.isEmpty() ? QStringLiteral("ст") : fallback;
}

void processEvents() { QApplication::processEvents(); }

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The register opened and searched. False when a step failed; its reason is printed.
bool openAndSearch(const QString& base, data::Database& db, int employees)
{
    // The program's start begins making the loading's reading connections on its first
    // connection (reg::prepareRegisterLoading), then checks the schema; its settings, notices
    // and login come after, which here are left out. The day is already checked, as on every
    // opening after the first of the day.
    {
        {
            data::Connection c = db.connect();
            reg::prepareRegisterLoading(c);
        }
        if (const auto updated = data::obnovlenie(db, data::NewDatabaseEntries::Usual); !updated.ok()) {
            out() << base << "  schema check: " << updated.status.message() << Qt::endl;
            return false;
        }
        BenchContext before(db);
        reg::runDailyCheck(before.ctx, QDate::currentDate());
        if (!before.clean(base, QStringLiteral("day check")))
            return false;
    }
    BenchContext t(db);
    const QString count = QString::number(employees) + QStringLiteral(" employees");

    bench::returnFreeMemory();
    bench::returnFreeMemory();
    const qint64 residentBefore = bench::residentBytes();
    data::Status loaded;
    const bench::Cost loadingCost = bench::costOf([&] { loaded = reg::loadRegister(t.ctx); });
    if (!loaded) {
        out() << base << "  register loading: " << loaded.message() << Qt::endl;
        return false;
    }
    const double loading = loadingCost.wallMs;
    QElapsedTimer clock;
    clock.start();
    auto form = std::make_unique<reg::RegisterForm>(t.ctx, shell::formVariant(t.g.v1));
    form->showMaximized();
    form->activate();
    processEvents();
    const double first = elapsedMs(clock);
    if (!t.clean(base, QStringLiteral("register open")))
        return false;
    line(base, QStringLiteral("register open"), count,
         ms(loading + first) + QStringLiteral(" (loading ") + ms(loading) + QStringLiteral(", form and first activation ")
             + ms(first) + QStringLiteral(")"),
         openingTarget(employees));
    const qint64 grown = bench::residentBytes() - residentBefore;
    {
        // The same rows read the plainest way, against the loading's CPU time.
        QStringList tables;
        for (const QString& name : t.ws.names())
            if (data::findTable(name))
                tables << name;
        data::Connection c = db.connect();
        QString why;
        const std::optional<bench::RawRead> raw = bench::rawRead(c, tables, &why);
        const std::optional<bench::RawRead> inParts = raw ? bench::rawReadInParts(c, tables, &why) : std::nullopt;
        if (!inParts) {
            out() << base << "  raw read: " << why << Qt::endl;
            return false;
        }
        line(base, QStringLiteral("register reading"),
             QString::number(tables.size()) + QStringLiteral(" tables  ") + QString::number(raw->rows) + QStringLiteral(" rows"),
             bench::cpuAgainstRaw(loadingCost.cpuMs, *raw, *inParts), QStringLiteral("1.5 times"));
    }
    // Only the process's first register: memory an earlier run left in use is given back
    // while a later one loads and counts against it (the PostgreSQL run after the SQLite one
    // showed from 2 MB to 300 MB less resident once open than before).
    static bool firstRegister = true;
    if (std::exchange(firstRegister, false))
        line(base, QStringLiteral("register memory"), count,
             QString::number(grown / 1024.0 / employees, 'f', 1) + QStringLiteral(" kB per employee (")
                 + QString::number(grown / 1048576.0, 'f', 0) + QStringLiteral(" MB resident more once open)"),
             employees > 10000 ? QStringLiteral("13 kB per employee") : QString());

    clock.restart();
    form->activate();
    processEvents();
    const double later = elapsedMs(clock);
    if (!t.clean(base, QStringLiteral("register activation")))
        return false;
    line(base, QStringLiteral("register activation"), count, ms(later), QStringLiteral("50 ms"));

    auto* box = form->findChild<QLineEdit*>(QStringLiteral("Text14"));
    auto* by = form->findChild<QComboBox*>(QStringLiteral("Combo1"));
    if (!box || !by) {
        out() << base << "  search: the search box of the register was not found" << Qt::endl;
        return false;
    }
    const std::vector<reg::SearchField>& fields = reg::searchFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const reg::SearchField& field = fields[i];
        by->setCurrentIndex(static_cast<int>(i));
        box->clear();
        processEvents();
        const QString text = searchText(t.ws.table(u"vade"), field);
        std::vector<double> times;
        for (int k = 0; k < kKeystrokes; ++k) {
            box->setText(text.left(1));
            processEvents();
            // The second letter, typed.
            const QChar letter = text.at(1);
            QKeyEvent press(QEvent::KeyPress, static_cast<int>(letter.toUpper().unicode()), Qt::NoModifier, QString(letter));
            QKeyEvent release(QEvent::KeyRelease, static_cast<int>(letter.toUpper().unicode()), Qt::NoModifier,
                              QString(letter));
            clock.restart();
            QApplication::sendEvent(box, &press);
            QApplication::sendEvent(box, &release);
            processEvents();
            times.push_back(elapsedMs(clock));
            if (box->text() != text) {
                out() << base << "  search: the keystroke did not reach the search box" << Qt::endl;
                return false;
            }
        }
        if (!t.clean(base, QStringLiteral("search")))
            return false;
        line(base, QStringLiteral("search keystroke"),
             field.caption + QStringLiteral(" \"") + text + QStringLiteral("\"  ")
                 + QString::number(t.ws.table(u"vade").viewCount()) + QStringLiteral(" of ") + count,
             QStringLiteral("median of ") + QString::number(kKeystrokes) + QStringLiteral("  ") + ms(median(times)),
             QStringLiteral("20 ms"));
    }
    box->clear();
    processEvents();
    form.reset();
    processEvents();
    return true;
}

// The check of `day` with the recalculation on, in a context of its own that reads `vade`
// first as the register's loading step does; the time the check took, or nothing when it
// failed or did not recalculate (the reason printed). `employees` is set to the current
// employees the check went over.
std::optional<double> recalculate(const QString& base, data::Database& db, const QDate& day, int* employees)
{
    BenchContext t(db);
    t.g.stara = 1;
    if (data::Status s = data::zapros(db, t.ws, u"vade"); !s) {
        out() << base << "  vade: " << s.message() << Qt::endl;
        return std::nullopt;
    }
    *employees = currentEmployees(t.ws.table(u"vade"));
    QElapsedTimer clock;
    clock.start();
    const bool ran = reg::runDailyCheck(t.ctx, day);
    const double took = elapsedMs(clock);
    processEvents();
    if (!t.clean(base, QStringLiteral("daily recalculation")))
        return std::nullopt;
    if (!ran) {
        out() << base << "  daily recalculation: the check did not recalculate" << Qt::endl;
        return std::nullopt;
    }
    return took;
}

// The recalculation of a day as an HR officer meets it: the rows hold the texts of the day
// before, which the next day's texts replace (the day counts move, so nearly every row is
// written). The generated rows have no texts at all, and a first recalculation that fills
// them makes every row longer, which no later day does: it is run first, untimed, then the
// server is left as it is the morning after, and the next day is timed.
bool dailyRecalculation(bench::BenchDatabase& target, int size)
{
    const QString base = target.label();
    data::Database& db = target.db();
    int employees = 0;
    // The days after the stored one: each check runs.
    const QDate dayBefore = QDate::currentDate().addDays(1);
    if (!recalculate(base, db, dayBefore, &employees) || !target.settle(QStringLiteral("vade")))
        return false;
    const std::optional<double> took = recalculate(base, db, dayBefore.addDays(1), &employees);
    if (!took)
        return false;
    line(base, QStringLiteral("daily recalculation"), QString::number(employees) + QStringLiteral(" current employees"),
         ms(*took), wholeOrganisationTarget(size));
    return true;
}

// The list of all current employees exported as a workbook in both layouts, as the
// register's list print with the export box ticked makes it (the file not opened).
bool listExport(const QString& base, data::Database& db, int size)
{
    BenchContext t(db);
    if (data::Status s = reg::loadRegister(t.ctx); !s) {
        out() << base << "  register loading: " << s.message() << Qt::endl;
        return false;
    }
    for (int oof : {1, 2}) {
        t.g.oof = oof;
        QString written;
        QElapsedTimer clock;
        clock.start();
        reg::printEmployeeList(t.ctx, 0, false, true, [&](const QString& file) {
            written = file;
            return true;
        });
        const double took = elapsedMs(clock);
        if (!t.clean(base, QStringLiteral("list export")) || written.isEmpty()) {
            out() << base << "  list export: " << t.prompter.errors.join(QStringLiteral("; ")) << Qt::endl;
            return false;
        }
        line(base, QStringLiteral("employee list export"),
             QString::number(t.ws.table(u"sotrud1").recordCount()) + QStringLiteral(" employees  ")
                 + (oof == 1 ? QStringLiteral("office suite layout") : QStringLiteral("Excel layout")),
             ms(took), wholeOrganisationTarget(size));
    }
    return true;
}

bool workbookImport(const QString& base, data::Database& db, const QString& workbook)
{
    BenchContext t(db);
    QElapsedTimer clock;
    clock.start();
    t.prompter.answer(true);  // "Будет загружено: …": yes
    const reg::LoadResult result = reg::importWorkbook(t.ctx, workbook);
    const double took = elapsedMs(clock);
    processEvents();
    if (!result.ok()) {
        out() << base << "  import: " << result.message() << Qt::endl;
        return false;
    }
    if (!t.clean(base, QStringLiteral("import")))
        return false;
    line(base, QStringLiteral("import"),
         QString::number(kImportRows) + QStringLiteral(" rows  ") + QString::number(result.employees)
             + QStringLiteral(" employees  ") + QString::number(result.vacancies) + QStringLiteral(" vacancies"),
         ms(took), QStringLiteral("5 s"));
    return true;
}

// False when a step failed; its reason is printed.
bool run(bench::BenchDatabase& target, int employees, const QString& workbook, const QString& noWorkbook)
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

    if (!openAndSearch(base, db, employees))
        return false;
    if (!dailyRecalculation(target, employees))
        return false;
    if (!listExport(base, db, employees))
        return false;
    if (workbook.isEmpty()) {
        out() << base << "  import  skipped: " << noWorkbook << Qt::endl;
        return true;
    }
    return workbookImport(base, db, workbook);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    // The import runs the workbook reader the build made, which is not beside the benchmark.
    if (qEnvironmentVariableIsEmpty("SHTATORIA_XLS_READER"))
        qputenv("SHTATORIA_XLS_READER", QByteArray(SHTATORIA_XLS_READER_BUILT));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const std::optional<int> count = bench::employeeCount(args, "register_bench [employees]");
    if (!count)
        return 2;
    const int employees = *count;

    QTemporaryDir folder;
    QString noWorkbook;
    const QString workbook = makeWorkbook(folder.path(), &noWorkbook);

    bool fine = true;
    {
        bench::BenchDatabase sqlite(bench::BenchDatabase::Kind::Sqlite);
        fine = run(sqlite, employees, workbook, noWorkbook) && fine;
    }
    if (bench::BenchDatabase::postgresConfigured()) {
        bench::BenchDatabase postgres(bench::BenchDatabase::Kind::Postgres);
        fine = run(postgres, employees, workbook, noWorkbook) && fine;
    }
    return fine ? 0 : 1;
}

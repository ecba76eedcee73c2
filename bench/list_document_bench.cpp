// Times the all-employees list of one personal-file section on a large organisation: the
// family list, three rows per employee, built and written whole as .odt and as .docx. It
// reports figures only.

#include "bench_database.h"

#include "data/loaders.h"
#include "data/schema.h"
#include "data/workspace.h"
#include "documents/engine/document_file.h"
#include "documents/engine/template_store.h"
#include "documents/list_document.h"
#include "documents/list_members.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr unsigned kSeed = 20261226;
constexpr int kRowsPerEmployee = 3;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

// Three family rows for every employee of the generated register, in the data set's own
// words, so that every working employee prints the same number of rows.
void fillFamily(data::Workspace& workspace)
{
    const data::WorkTable& vade = workspace.table(u"vade");
    data::WorkTable& semja = workspace.put(data::makeWorkTable(data::declaredTable(u"semja")));
    const QString kin[kRowsPerEmployee] = {QStringLiteral("супруга"), QStringLiteral("сын"), QStringLiteral("дочь")};
    for (int r = 1; r <= vade.recordCount(); ++r) {
        const qint64 nfam = vade.valueAt(r, u"nfam").toLongLong();
        const QString family = vade.valueAt(r, u"family").toString().trimmed();
        for (int k = 0; k < kRowsPerEmployee; ++k)
            semja.append({{"nn", nfam}, {"nn1", k + 1}, {"who", kin[k]}, {"fam", family},
                          {"nam1", QStringLiteral("Мария")}, {"nam2", QStringLiteral("Ивановна")},
                          {"drosh", QDate(1980 + k * 12, 1 + k, 10 + k)}, {"grosh", QStringLiteral("г. Тула")},
                          {"mrab", QStringLiteral("ООО «Заря»")}, {"dol", QStringLiteral("бухгалтер")}});
    }
}

bool run(bench::BenchDatabase& target, int employees, const QString& folder)
{
    const QString base = target.label();
    if (!target.available()) {
        out() << base << "  skipped: " << target.error() << Qt::endl;
        return true;
    }
    data::Database& db = target.db();
    if (!bench::prepareOrganisation(db, base, employees, kSeed))
        return false;
    data::Workspace workspace;
    if (data::Status s = data::zapros(db, workspace, u"vade"); !s) {
        out() << base << "  vade: " << s.message() << Qt::endl;
        return false;
    }
    fillFamily(workspace);
    documents::engine::setDocumentOpener([](const QString&, int) {});
    qint64 bal1 = workspace.table(u"vade").valueAt(1, u"nfam").toLongLong();
    QString norga1;
    documents::ListContext context{folder, workspace, 1, QStringLiteral("1"), bal1, norga1};
    for (int oof : {1, 2}) {
        QElapsedTimer clock;
        clock.start();
        if (data::Status s = documents::printSectionList(context, u"semja", documents::ListScope::AllEmployees, oof); !s) {
            out() << base << "  list: " << s.message() << Qt::endl;
            return false;
        }
        const qint64 ms = clock.elapsed();
        const documents::engine::Format format = documents::engine::formatForSetting(oof);
        // Where the time goes: the rows as data, the tables in memory, the package.
        clock.restart();
        const auto blocks = documents::listBlocks(context, *documents::findListMember(u"semja"),
                                                  documents::ListScope::AllEmployees, format);
        const qint64 rowsMs = clock.restart();
        auto document = documents::engine::openTemplate(QStringLiteral("spisok"), format);
        if (!document || !blocks.status ||
            !documents::fillListDocument(*document, *documents::findListMember(u"semja"),
                                         documents::ListScope::AllEmployees, blocks.value))
            return false;
        const qint64 tablesMs = clock.restart();
        const bool packed = document->bytes().has_value();
        const qint64 packageMs = clock.restart();
        out() << base << "  of which: rows " << rowsMs << " ms, tables " << tablesMs << " ms, package " << packageMs
              << " ms" << (packed ? "" : " (failed)") << Qt::endl;
        const QString file = documents::engine::outputPath(folder, QStringLiteral("semja"), format);
        out() << base << "  family list, all employees  " << employees << " employees x " << kRowsPerEmployee
              << " rows  " << documents::engine::extension(format) << "  " << ms << " ms  "
              << QFileInfo(file).size() / 1024 << " KiB" << Qt::endl;
    }
    return true;
}

}  // namespace

// usage: list_document_bench [employees [folder]]; the lists stay in folder/shabl when one is given.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const std::optional<int> count = bench::employeeCount(args, "list_document_bench [employees [folder]]");
    if (!count)
        return 2;
    const int employees = *count;
    QTemporaryDir scratch;
    const QString folder = args.size() > 2 ? args.at(2) : scratch.path();
    bench::BenchDatabase sqlite(bench::BenchDatabase::Kind::Sqlite);
    return run(sqlite, employees, folder) ? 0 : 1;
}

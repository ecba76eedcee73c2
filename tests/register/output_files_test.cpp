/*
 * Runs each output writer through the same checks on file permissions and symbolic links. A table
 * of small adapters gives the writers one signature that returns an empty string on success and
 * the reason on failure. For each of them the test writes normally into a fresh folder, then again
 * with the file replaced by a link, and last with its folder replaced by one.
 */
#include "documents/engine/document_file.h"
#include "documents/engine/template_store.h"
#include "register/list_workbook.h"
#include "register/sbase_table.h"
#include "register/workbook_columns.h"
#include "reminders/birthday_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// Every writer of the program's outputs: documents, list workbooks, the imported table.
struct OutputWriter {
    const char* name;
    const char* file;  // below the program folder
    // Returns an empty string on success, otherwise a non-empty reason; root is the program folder
    // that file lies in.
    std::function<QString(const QString& file, const QString& root)> write;
};

std::vector<OutputWriter> writers()
{
    return {
        {"document", "shabl/prikaz_t1.odt",
         [](const QString& file, const QString& root) {
             auto doc = documents::engine::openTemplate(QStringLiteral("t1"), documents::engine::Format::Odf);
             // A missing template becomes a text, so the first write of the test fails on it
             // instead of passing unnoticed.
             return doc ? documents::engine::saveDocument(*doc, file, root) : QStringLiteral("no template");
         }},
        {"employee list", "shabl/Список сотрудников.xlsx",
         [](const QString& file, const QString& root) {
             // Local to one call, so each repeated write gets its row again.
             bool given = false;
             const auto oneRow = [&given](reg::ListSheetRow& row) {
                 row.fill(QStringLiteral("1"));
                 // exchange yields the old value: the first call returns true and delivers a row,
                 // the second returns false and ends the list.
                 return !std::exchange(given, true);
             };
             return reg::writeListWorkbook(file, oneRow, 1, reg::ListSheetLayout::Excel, root);
         }},
        {"birthday list", "shabl/Список именинников - Апрель.xlsx",
         [](const QString& file, const QString& root) {
             return reminders::writeBirthdayWorkbook(file, {{QStringLiteral("7"), QStringLiteral("Яковлева Анна Петровна"),
                                                         QString(), QString(), QStringLiteral("02.04.1990")}},
                                                 reminders::BirthdaySheetLayout::Excel, root);
         }},
        {"imported table", "sbase.dat",
         [](const QString& file, const QString&) {
             // saveSbase reports by bool and an out parameter and takes no root, so its result is
             // turned into the common form here.
             reg::SheetTable table;
             table.rows << QStringList(reg::kWorkbookColumnCount, QStringLiteral("x"));
             QString why;
             return reg::saveSbase(table, file, &why) ? QString() : why;
         }},
    };
}

QFile::Permissions othersOf(const QString& path)
{
    // The owner's bits are masked out: a file with mode 0644 gives ReadGroup and ReadOther, one
    // with 0600 gives nothing.
    return QFileInfo(path).permissions()
           & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
              | QFile::ExeOther);
}

// Personal data on a shared computer: an output is the owner's only, its folder too, and a
// link planted under its name (or as its folder) never makes the write land outside.
TEST(OutputFiles, AreOwnerOnlyAndRefuseAPlantedLink)
{
    for (const OutputWriter& w : writers()) {
        SCOPED_TRACE(w.name);
        QTemporaryDir home;
        QTemporaryDir elsewhere;
        const QString file = home.filePath(QString::fromUtf8(w.file));
        // The test makes no shabl folder itself, so the writer has to create it.
        ASSERT_EQ(w.write(file, home.path()), QString());
        EXPECT_EQ(othersOf(file), QFile::Permissions());
        EXPECT_EQ(othersOf(QFileInfo(file).absolutePath()), QFile::Permissions());
        // Hidden files are listed too, as a leftover whose name starts with a dot would otherwise
        // be missed.
        EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << "no temporary file is left";

        const QString victim = elsewhere.filePath(QStringLiteral("victim"));
        QFile v(victim);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write("outside");
        v.close();
        // QFile::link does not replace an existing file, so the output has to go first.
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QFile::link(victim, file));
        EXPECT_NE(w.write(file, home.path()), QString());
        ASSERT_TRUE(v.open(QIODevice::ReadOnly));
        EXPECT_EQ(v.readAll(), QByteArray("outside"));
        v.close();

        // An output directly in the program folder, such as sbase.dat, has no subfolder to swap
        // for a link.
        if (QFileInfo(file).absolutePath() != QDir::cleanPath(home.path())) {
            ASSERT_TRUE(QDir(QFileInfo(file).absolutePath()).removeRecursively());
            ASSERT_TRUE(QFile::link(elsewhere.path(), QFileInfo(file).absolutePath()));
            EXPECT_NE(w.write(file, home.path()), QString());
            // The exact list shows that no new file, not even a hidden one, came through the
            // linked folder.
            EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("victim")});
        }
    }
}

}  // namespace

// A document made from one of our templates: every page filled, written whole and opened,
// or, when a step fails, the reason told and nothing written or opened.

#include "documents/document_output.h"
#include "documents/engine/document_file.h"
#include "written_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using documents::engine::FieldTable;
using documents::engine::Format;

class DocumentOutput : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        documents::engine::setDocumentOpener([this](const QString& file, int) { opened << file; });
    }
    void TearDown() override { documents::engine::setDocumentOpener(nullptr); }

    int oof() const { return GetParam(); }
    QString outputFile(const QString& baseName) const
    {
        return documents::engine::outputPath(home.path(), baseName, documents::engine::formatForSetting(oof()));
    }

    QTemporaryDir home;
    QStringList opened;
};

TEST_P(DocumentOutput, EveryPageIsFilledWrittenAndOpened)
{
    const std::vector<FieldTable> pages{{{3, QStringLiteral("У-1")}, {8, QStringLiteral("Первая Анна Андреевна")}},
                                        {{3, QStringLiteral("У-2")}, {8, QStringLiteral("Вторая Вера Викторовна")}}};
    const data::Status made =
        documents::produceDocument(home.path(), oof(), QStringLiteral("t8"), QStringLiteral("prikaz_t8"), pages);
    ASSERT_TRUE(made) << made.message().toStdString();
    const QString file = outputFile(QStringLiteral("prikaz_t8"));
    EXPECT_EQ(opened, QStringList{file});

    QString error;
    std::optional<documents::engine::Document> written = testing_support::readWrittenDocument(file, &error);
    ASSERT_TRUE(written) << error.toStdString();
    EXPECT_EQ(written->field(3).toStdString(), "У-1");
    EXPECT_EQ(written->field(8).toStdString(), "Первая Анна Андреевна");
    // The second page follows in the same document.
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const std::optional<documents::engine::Package> package = documents::engine::readPackage(in.readAll());
    ASSERT_TRUE(package);
    const QByteArray text =
        package->part(oof() == 1 ? QStringLiteral("content.xml") : QStringLiteral("word/document.xml"));
    EXPECT_EQ(text.count(QStringLiteral("Вторая Вера Викторовна").toUtf8()), 1);
}

// A template that lacks a field of the table (the generator and the template do not
// fit), a later page that does, no such template, no page at all: the user is told why,
// and the older document stays as it was, unopened.
TEST_P(DocumentOutput, AFailedStepWritesNothingAndOpensNoOlderDocument)
{
    const struct {
        const char* name;
        const char* templateName;
        std::vector<FieldTable> pages;
        const char* message;
    } cases[] = {
        {"a field the template lacks", "t8", {{{1, QStringLiteral("ООО «Ромашка»")}, {16, QStringLiteral("лишнее")}}},
         "Документ не сформирован: в шаблоне «t8» нет поля 16"},
        {"a later page's field the template lacks", "t8",
         {{{8, QStringLiteral("Первая Анна Андреевна")}}, {{8, QStringLiteral("Вторая")}, {20, QStringLiteral("x")}}},
         "Документ не сформирован: в шаблоне «t8» нет поля 20"},
        {"no such template", "t99", {{{1, QStringLiteral("x")}}},
         "Документ не сформирован: нет шаблона документа «t99»"},
        {"no page", "t8", {}, "Документ не сформирован: в нем нет ни одной страницы"},
    };
    const QString file = outputFile(QStringLiteral("prikaz_t8"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile older(file);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();

    for (const auto& c : cases) {
        const data::Status made = documents::produceDocument(home.path(), oof(), QString::fromLatin1(c.templateName),
                                                             QStringLiteral("prikaz_t8"), c.pages);
        EXPECT_FALSE(made) << c.name;
        EXPECT_EQ(made.message().toStdString(), c.message) << c.name;
        EXPECT_FALSE(made.purpose().isEmpty()) << c.name;
        ASSERT_TRUE(older.open(QIODevice::ReadOnly));
        EXPECT_EQ(older.readAll(), QByteArray("older")) << c.name;
        older.close();
    }
    EXPECT_EQ(opened, QStringList());
}

// A desktop where nothing opens the format: the document is written all the same and the
// user is told where it is and why nothing showed it, instead of nothing at all.
TEST_P(DocumentOutput, ADocumentThatNothingOpensSaysWhereItWasWritten)
{
    documents::engine::setDocumentShower([](const QString&, int) { return false; });
    const data::Status made = documents::produceDocument(home.path(), oof(), QStringLiteral("t8"),
                                                         QStringLiteral("prikaz_t8"), {{{3, QStringLiteral("У-1")}}});
    const QString file = outputFile(QStringLiteral("prikaz_t8"));
    EXPECT_FALSE(made);
    EXPECT_EQ(made.message(), QStringLiteral("Документ сохранен в файл %1, но открыть его не удалось: нет программы, "
                                             "которая открывает файлы .%2.")
                                  .arg(QDir::toNativeSeparators(file), oof() == 1 ? u"odt"_qs : u"docx"_qs));
    QString error;
    EXPECT_TRUE(testing_support::readWrittenDocument(file, &error)) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothFormats, DocumentOutput, testing::Values(1, 0),
                         [](const testing::TestParamInfo<int>& p) { return p.param == 1 ? "Odf" : "Ooxml"; });

}  // namespace

// Every section list, for one employee and for all, in both word processors: each of its
// tables lies between the page's margins, as the word processor reads the written package.

#include "documents/engine/document.h"
#include "documents/engine/package.h"
#include "documents/engine/template_store.h"
#include "hr_documents/list_document.h"
#include "hr_documents/list_members.h"
#include "office_text.h"
#include "written_page.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using documents::engine::Format;
using hr_documents::ListScope;

TEST(SectionListPages, EveryListTableFitsBetweenThePageMargins)
{
    for (const hr_documents::ListMember& member : hr_documents::sectionListMembers())
        for (Format format : {Format::Odf, Format::Ooxml})
            for (ListScope scope : {ListScope::OneEmployee, ListScope::AllEmployees}) {
                SCOPED_TRACE(member.id.toStdString() + (format == Format::Odf ? " office" : " Word")
                             + (scope == ListScope::OneEmployee ? " one employee" : " all employees"));
                QString error;
                std::optional<documents::engine::Document> document =
                    documents::engine::openTemplate(QStringLiteral("spisok"), format, &error);
                ASSERT_TRUE(document) << error.toStdString();
                hr_documents::ListBlock block;
                block.heading = member.heading + QStringLiteral("Константинопольская Александра Вячеславовна");
                block.rows.push_back(std::vector<QString>(member.columns.size(), QStringLiteral("Сведения")));
                ASSERT_TRUE(hr_documents::fillListDocument(*document, member, scope, {block, block}));
                const std::optional<QByteArray> bytes = document->bytes(&error);
                ASSERT_TRUE(bytes) << error.toStdString();
                const std::optional<documents::engine::Package> package = documents::engine::readPackage(*bytes, &error);
                ASSERT_TRUE(package) << error.toStdString();
                testing_support::expectTablesWithinMargins(*package, format, 4);
            }
}

// A list the page has room for keeps its columns' own widths; a wider one is narrowed in
// proportion to the room.
TEST(SectionListPages, WordWidthsNarrowOnlyWhereThePageHasNoRoom)
{
    EXPECT_EQ(hr_documents::fittedWidths({100, 200}, 400.0), (std::vector<double>{100, 200}));
    EXPECT_EQ(hr_documents::fittedWidths({100, 200}, std::nullopt), (std::vector<double>{100, 200}));
    const std::vector<double> fitted = hr_documents::fittedWidths({200, 400}, 300.0);
    ASSERT_EQ(fitted.size(), 2u);
    EXPECT_NEAR(fitted[0], 100, 0.1);
    EXPECT_NEAR(fitted[1], 200, 0.1);
    EXPECT_LE(fitted[0] + fitted[1], 300);
    EXPECT_DOUBLE_EQ(fitted[1], 2 * fitted[0]);
}

// Word's lists wider than the page are narrowed so that each heading wraps only between
// its words: as the office suite lays the part-time jobs and the medical examinations
// lists out, every word of every heading is printed whole.
TEST(SectionListPages, WordHeadingsBreakOnlyBetweenWords)
{
    SHTATORIA_REQUIRE_OFFICE();
    for (const char* id : {"spsovmest", "medob"}) {
        SCOPED_TRACE(id);
        const hr_documents::ListMember* member = hr_documents::findListMember(QString::fromLatin1(id));
        ASSERT_TRUE(member);
        QString error;
        std::optional<documents::engine::Document> document =
            documents::engine::openTemplate(QStringLiteral("spisok"), Format::Ooxml, &error);
        ASSERT_TRUE(document) << error.toStdString();
        hr_documents::ListBlock block;
        block.heading = member->heading + QStringLiteral("Иванов Иван Иванович");
        block.rows.push_back(std::vector<QString>(member->columns.size(), QStringLiteral("1")));
        ASSERT_TRUE(hr_documents::fillListDocument(*document, *member, ListScope::OneEmployee, {block}));
        const std::optional<QByteArray> bytes = document->bytes(&error);
        ASSERT_TRUE(bytes) << error.toStdString();
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("list.docx")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*bytes);
        file.close();
        const auto shown = testing_support::renderWithOffice(file.fileName(), dir.path());
        ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
        QStringList headings;
        for (const hr_documents::ListColumn& column : member->columns)
            headings << column.header(Format::Ooxml);
        EXPECT_EQ(testing_support::wordsBrokenInside(shown.text, headings).join(u", ").toStdString(), "")
            << shown.text.toStdString();
    }
}

}  // namespace

#include "documents/engine/document.h"
#include "documents/engine/document_file.h"
#include "documents/engine/template_store.h"
#include "office_text.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace documents::engine;

namespace {

QByteArray smallPicture()
{
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class EngineDocument : public testing::TestWithParam<Format> {};

// The pay table of the hire order: its last row is a caption, a value and a cell spanning
// the four columns on the right.
constexpr int payTable = 6;

TEST_P(EngineDocument, FieldsTablesAndPictureShowInTheOfficeSuite)
{
    SHTATORIA_REQUIRE_OFFICE();
    QString error;
    std::optional<Document> doc = openTemplate(QStringLiteral("t1"), GetParam(), &error);
    ASSERT_TRUE(doc) << error.toStdString();

    EXPECT_TRUE(doc->setField(7, QStringLiteral("Иванова Мария Петровна")));
    EXPECT_TRUE(doc->setField(3, QStringLiteral("ПК15")));
    EXPECT_TRUE(doc->setField(11, QStringLiteral("Основное место работы\nпостоянно")));
    EXPECT_EQ(doc->field(7), QStringLiteral("Иванова Мария Петровна"));
    EXPECT_EQ(doc->field(11), QStringLiteral("Основное место работы\nпостоянно"));
    EXPECT_FALSE(doc->setField(999, QStringLiteral("x")));
    // A control character pasted into a value must not make the document unreadable.
    EXPECT_TRUE(doc->setField(9, QStringLiteral("Отдел\x01 кадров\x0b")));

    ASSERT_EQ(doc->rowCount(payTable), 3);
    const int added = doc->appendRow(payTable);
    ASSERT_EQ(added, 4);
    EXPECT_EQ(doc->columnCount(payTable, added), 3);
    EXPECT_TRUE(doc->cellText(payTable, 1, added).isEmpty());
    EXPECT_TRUE(doc->setCell(payTable, 1, added, QStringLiteral("доплатой за стаж"), TextFormat{true, 0, std::nullopt}));
    EXPECT_TRUE(doc->mergeCells(payTable, added, 2, 3));
    EXPECT_EQ(doc->columnCount(payTable, added), 2);
    EXPECT_TRUE(doc->setCell(payTable, 2, added, QStringLiteral("Семьсот  рублей"), TextFormat{false, 0, Align::Right}));
    EXPECT_EQ(doc->cellText(payTable, 2, added), QStringLiteral("Семьсот  рублей"));
    EXPECT_FALSE(doc->setCell(payTable, 3, added, QStringLiteral("x")));
    EXPECT_FALSE(doc->setCell(99, 1, 1, QStringLiteral("x")));
    EXPECT_TRUE(doc->setColumnWidth(payTable, 1, 5.5));
    EXPECT_TRUE(doc->setBorders(payTable));
    EXPECT_TRUE(doc->addPicture(smallPicture(), QStringLiteral("png"), 3, 4));

    QTemporaryDir dir;
    const QString file = outputPath(dir.path(), QStringLiteral("prikaz"), GetParam());
    ASSERT_EQ(saveDocument(*doc, file), QString());
    const auto shown = testing_support::renderWithOffice(file, dir.path());
    ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
    for (const char* expected : {"Иванова Мария Петровна", "ПК15", "Основное место работы постоянно",
                                 "доплатой за стаж", "Семьсот рублей", "о приеме работника на работу",
                                 "0301001", "Табельный номер", "Отдел кадров"})
        EXPECT_TRUE(shown.text.contains(QString::fromUtf8(expected))) << expected << "\n" << shown.text.toStdString();
    EXPECT_EQ(testing_support::pdfImageCount(shown.pdf), 1);
}

TEST_P(EngineDocument, AppendedPagesFollowOnANewPage)
{
    SHTATORIA_REQUIRE_OFFICE();
    std::optional<Document> doc = openTemplate(QStringLiteral("t8"), GetParam());
    std::optional<Document> second = openTemplate(QStringLiteral("t8"), GetParam());
    std::optional<Document> otherFormat =
        openTemplate(QStringLiteral("t8"), GetParam() == Format::Odf ? Format::Ooxml : Format::Odf);
    ASSERT_TRUE(doc && second && otherFormat);
    doc->setField(8, QStringLiteral("Первая Анна Андреевна"));
    second->setField(8, QStringLiteral("Вторая Вера Викторовна"));
    EXPECT_TRUE(doc->appendPages(*second));
    EXPECT_FALSE(doc->appendPages(*otherFormat));
    EXPECT_EQ(doc->field(8), QStringLiteral("Первая Анна Андреевна"));

    QTemporaryDir dir;
    const QString file = outputPath(dir.path(), QStringLiteral("pages"), GetParam());
    ASSERT_EQ(saveDocument(*doc, file), QString());
    const auto shown = testing_support::renderWithOffice(file, dir.path());
    ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
    EXPECT_TRUE(shown.text.contains(QStringLiteral("Первая Анна Андреевна")));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("Вторая Вера Викторовна")));
    EXPECT_EQ(shown.text.count(QStringLiteral("0301006")), 2);
    EXPECT_EQ(testing_support::pdfPageCount(shown.pdf), 2);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, EngineDocument, testing::Values(Format::Odf, Format::Ooxml),
                         [](const testing::TestParamInfo<Format>& p) { return p.param == Format::Odf ? "Odf" : "Ooxml"; });

TEST(EngineTemplates, EveryTemplateOpensInBothFormats)
{
    for (const char* name : {"t1", "dogovor", "t8", "forma10", "dokfot", "spisok", "dogmat"})
        for (Format format : {Format::Odf, Format::Ooxml}) {
            QString error;
            EXPECT_TRUE(openTemplate(QString::fromLatin1(name), format, &error)) << name << ": " << error.toStdString();
        }
    QString error;
    EXPECT_FALSE(openTemplate(QStringLiteral("t99"), Format::Odf, &error));
    EXPECT_FALSE(error.isEmpty());
}

// The room between the margins of an A4 page (21 cm, 595.28 points): the template's own
// margins (Word 3 cm and 1.5 cm, the office suite 2 cm and 1 cm), then the ones set.
TEST(EngineTemplates, TextWidthIsThePageLessItsMargins)
{
    const struct {
        Format format;
        double asTemplate, withMargins;
    } cases[] = {{Format::Ooxml, (11906 - 1701 - 850) / 20.0, (11906 - 1701 - 850) / 20.0},
                 {Format::Odf, 18 * 72 / 2.54, 16.5 * 72 / 2.54}};
    for (const auto& c : cases) {
        std::optional<Document> doc = openTemplate(QStringLiteral("spisok"), c.format);
        ASSERT_TRUE(doc);
        ASSERT_TRUE(doc->textWidth());
        EXPECT_NEAR(*doc->textWidth(), c.asTemplate, 0.01);
        ASSERT_TRUE(doc->setPageMargins(20, 15, 20, 30));
        EXPECT_NEAR(*doc->textWidth(), c.withMargins, 0.01);
    }
}

TEST(EngineOutput, AFailedSaveKeepsTheOlderDocumentAndOpensNothing)
{
    QTemporaryDir dir;
    std::optional<Document> doc = openTemplate(QStringLiteral("t1"), Format::Odf);
    ASSERT_TRUE(doc);
    int opened = 0;
    setDocumentOpener([&](const QString&, int) { ++opened; });

    // A file where the output folder should be: the document cannot be written.
    QFile blocker(dir.filePath(QStringLiteral("shabl")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString file = outputPath(dir.path(), QStringLiteral("prikaz"), Format::Odf);
    EXPECT_FALSE(saveAndOpen(*doc, file, 1).isEmpty());
    EXPECT_EQ(opened, 0);

    // Written once, then replaced whole by the next run, and opened each time.
    ASSERT_TRUE(blocker.remove());
    ASSERT_EQ(saveAndOpen(*doc, file, 1), QString());
    doc->setField(3, QStringLiteral("ПК16"));
    ASSERT_EQ(saveAndOpen(*doc, file, 1), QString());
    EXPECT_EQ(opened, 2);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray head = written.read(90);
    EXPECT_TRUE(head.contains("mimetypeapplication/vnd.oasis.opendocument.text")) << head.toHex().toStdString();
    setDocumentOpener(nullptr);
}

// A file goes to the program the setting names, and to the other one when that cannot
// start: a desktop without a handler for the type still has the office suite.
TEST(EngineOutput, AFileIsShownInTheSettingsProgramOrElseTheOther)
{
    struct Case {
        const char* name;
        int oof;
        bool officeStarts;
        bool desktopStarts;
        const char* tried;  // in order
        bool shown;
    };
    const Case cases[] = {
        {"office suite setting", 1, true, true, "office", true},
        {"office suite missing", 1, false, true, "office desktop", true},
        {"desktop setting", 0, true, true, "desktop", true},
        {"desktop without a handler", 0, true, false, "desktop office", true},
        {"nothing can open it", 0, false, false, "desktop office", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList tried;
        const FileShowers showers{[&](const QString&) { tried << QStringLiteral("office"); return c.officeStarts; },
                                  [&](const QString&) { tried << QStringLiteral("desktop"); return c.desktopStarts; }};
        EXPECT_EQ(showFile(QStringLiteral("/tmp/list.xlsx"), c.oof, showers), c.shown);
        EXPECT_EQ(tried.join(u' '), QString::fromLatin1(c.tried));
    }
}

}  // namespace

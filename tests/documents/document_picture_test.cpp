#include "documents/document_picture.h"

#include "documents/engine/document.h"
#include "documents/engine/package.h"
#include "documents/engine/template_store.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using documents::PictureBox;

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One rule for every picture: as wide as its box, and where that would make it taller than
// the box, as tall as the box and narrower, the proportions kept.
TEST(DocumentPicture, APictureFillsTheWidthOfItsBoxAndNeverRunsOverItsHeight)
{
    const struct {
        const char* what;
        QSize pixels;
        PictureBox box;
        double width, height;
    } cases[] = {
        {"a card photo, 3 by 4", {300, 400}, {8.0}, 8.0, 32.0 / 3},
        {"the full report's photo", {90, 120}, {3.5}, 3.5, 14.0 / 3},
        {"a wide scan across the text", {1000, 500}, {}, 16.0, 8.0},
        {"a tall scan: the page's height", {400, 1200}, {}, 22.0 / 3, 22.0},
        {"exactly the box", {160, 220}, {}, 16.0, 22.0},
        {"a photo in a low box", {300, 400}, {8.0, 4.0}, 3.0, 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QSizeF size = documents::pictureSizeCm(c.pixels, c.box);
        EXPECT_NEAR(size.width(), c.width, 1e-9);
        EXPECT_NEAR(size.height(), c.height, 1e-9);
    }
    EXPECT_TRUE(documents::pictureSizeCm(QSize(), {}).isEmpty()) << "no size, no place";
    EXPECT_TRUE(documents::pictureSizeCm(QSize(0, 300), {}).isEmpty());
}

TEST(DocumentPicture, AFileIsAPictureOnlyWhenItHoldsOne)
{
    QTemporaryDir dir;
    const auto write = [&dir](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const documents::DocumentPicture photo = documents::readPicture(write("photo.png", png(30, 40)));
    EXPECT_TRUE(photo.readable());
    EXPECT_EQ(photo.suffix, QStringLiteral("png"));
    EXPECT_EQ(photo.size, QSize(30, 40));
    // The type is the bytes', whatever the name says.
    EXPECT_TRUE(documents::readPicture(write("scan.jpg", png(10, 10))).readable());

    const struct {
        const char* what;
        QString path;
    } none[] = {
        {"a text document", write("letter.png", "Заявление")},
        {"an empty file", write("empty.png", {})},
        {"no such file", dir.filePath(QStringLiteral("gone.png"))},
        {"no name", QString()},
    };
    for (const auto& c : none) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(documents::readPicture(c.path).readable());
    }
}

// The document gets the picture in the size of the rule; what is no picture is refused and
// leaves the document as it was.
TEST(DocumentPicture, ThePictureIsPutInTheSizeOfTheRule)
{
    namespace engine = documents::engine;
    std::optional<engine::Document> doc = engine::openTemplate(QStringLiteral("spisok"), engine::Format::Odf);
    ASSERT_TRUE(doc);
    const auto content = [&doc] {
        const auto bytes = doc->bytes();
        EXPECT_TRUE(bytes);
        const auto package = engine::readPackage(bytes.value_or(QByteArray()));
        EXPECT_TRUE(package);
        return package ? QString::fromUtf8(package->part(QStringLiteral("content.xml"))) : QString();
    };
    const QString before = content();

    EXPECT_FALSE(documents::putPicture(*doc, documents::pictureOf("no picture"), {}, documents::PicturePlace::EndOfText));
    EXPECT_EQ(content(), before);

    ASSERT_TRUE(documents::putPicture(*doc, documents::pictureOf(png(400, 1200)), {},
                                      documents::PicturePlace::EndOfText));
    const QString after = content();
    EXPECT_TRUE(after.contains(QStringLiteral("svg:width=\"7.333333cm\" svg:height=\"22.000000cm\"")))
        << after.toStdString();
}

}  // namespace

#include "documents/document_picture.h"

#include "documents/engine/document.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace documents {

DocumentPicture pictureOf(QByteArray bytes)
{
    DocumentPicture picture;
    picture.bytes = std::move(bytes);
    QBuffer buffer(&picture.bytes);
    QImageReader reader(&buffer);
    picture.suffix = QString::fromLatin1(reader.format());
    picture.size = reader.size();
    return picture;
}

DocumentPicture readPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return pictureOf(file.readAll());
}

QSizeF pictureSizeCm(QSize pixels, PictureBox box)
{
    if (pixels.isEmpty() || box.widthCm <= 0 || box.heightCm <= 0)
        return {};
    double width = box.widthCm;
    double height = width * pixels.height() / pixels.width();
    if (height > box.heightCm) {
        width *= box.heightCm / height;
        height = box.heightCm;
    }
    return {width, height};
}

bool putPicture(engine::Document& document, const DocumentPicture& picture, PictureBox box, PicturePlace place)
{
    if (!picture.readable())
        return false;
    const QSizeF size = pictureSizeCm(picture.size, box);
    if (size.isEmpty())
        return false;
    switch (place) {
    case PicturePlace::StartOfText:
        return document.addPicture(picture.bytes, picture.suffix, size.width(), size.height());
    case PicturePlace::Photo:
        return document.appendPhoto(picture.bytes, picture.suffix, size.width(), size.height());
    case PicturePlace::EndOfText:
        return document.appendPicture(picture.bytes, picture.suffix, size.width(), size.height());
    }
    return false;
}

}  // namespace documents

#pragma once

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace documents {

namespace engine {
class Document;
}

// A picture to put into a document: the file's bytes, the image type the bytes hold and its
// size in pixels, which gives its proportions on the page.
struct DocumentPicture {
    QByteArray bytes;
    QString suffix;  // "png", "jpeg"; empty: the bytes are no picture the program reads
    QSize size;

    bool readable() const { return !bytes.isEmpty() && !suffix.isEmpty() && size.isValid() && !size.isEmpty(); }
};

// The picture the bytes hold; one that is not readable when they hold none.
DocumentPicture pictureOf(QByteArray bytes);
// The picture in the file at `path`; one that is not readable when the file cannot be read
// or holds no picture.
DocumentPicture readPicture(const QString& path);

// Where a picture stands on the page, in centimetres: as wide as the box, and where that
// would make it taller than the box, as tall as the box and narrower; its proportions kept.
// The height defaults to a page's text, so no picture runs over a page.
struct PictureBox {
    double widthCm = 16.0;
    double heightCm = 22.0;
};
QSizeF pictureSizeCm(QSize pixels, PictureBox box);

enum class PicturePlace {
    StartOfText,  // a paragraph of its own at the start of the text, at the right margin
    Photo,        // where each word processor keeps a photo beside the text that follows
    EndOfText,    // after everything written so far, on a line of its own
};

// Puts a readable picture into the document in `box` at `place`. False when the picture is
// not readable or the document does not take it.
bool putPicture(engine::Document& document, const DocumentPicture& picture, PictureBox box, PicturePlace place);

}  // namespace documents

#include "ui/scan_encoding.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <tiffio.h>

namespace ui {

namespace {

QByteArray jpeg(const QImage& page)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    return page.save(&buffer, "JPG", 90) ? out : QByteArray();
}

QByteArray pdf(const std::vector<QImage>& pages, int dpi)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(dpi);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    for (size_t i = 0; i < pages.size(); ++i) {
        const QImage& page = pages[i];
        // Every page has the size of its scan.
        writer.setPageSize(QPageSize(QSizeF(page.width() * 72.0 / dpi, page.height() * 72.0 / dpi), QPageSize::Point));
        if (i == 0) {
            if (!painter.begin(&writer))
                return {};
        } else if (!writer.newPage()) {
            return {};
        }
        painter.drawImage(QRect(0, 0, page.width(), page.height()), page);
    }
    painter.end();
    return out;
}

QByteArray tiff(const std::vector<QImage>& pages, int dpi)
{
    QTemporaryFile file;
    if (!file.open())
        return {};
    file.close();
    TIFF* out = TIFFOpen(QFile::encodeName(file.fileName()).constData(), "w");
    if (!out)
        return {};
    bool written = true;
    for (size_t i = 0; i < pages.size() && written; ++i) {
        const QImage page = pages[i].convertToFormat(QImage::Format_RGB888);
        const auto width = static_cast<uint32_t>(page.width());
        const auto height = static_cast<uint32_t>(page.height());
        TIFFSetField(out, TIFFTAG_IMAGEWIDTH, width);
        TIFFSetField(out, TIFFTAG_IMAGELENGTH, height);
        TIFFSetField(out, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(out, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(out, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(out, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(out, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
        TIFFSetField(out, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(out, 0));
        TIFFSetField(out, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        TIFFSetField(out, TIFFTAG_XRESOLUTION, static_cast<float>(dpi));
        TIFFSetField(out, TIFFTAG_YRESOLUTION, static_cast<float>(dpi));
        TIFFSetField(out, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
        TIFFSetField(out, TIFFTAG_PAGENUMBER, static_cast<uint16_t>(i), static_cast<uint16_t>(pages.size()));
        for (uint32_t y = 0; y < height && written; ++y)
            written = TIFFWriteScanline(out, const_cast<uchar*>(page.constScanLine(static_cast<int>(y))), y, 0) == 1;
        written = written && TIFFWriteDirectory(out) == 1;
    }
    TIFFClose(out);
    if (!written)
        return {};
    QFile back(file.fileName());
    return back.open(QIODevice::ReadOnly) ? back.readAll() : QByteArray();
}

}  // namespace

QString scanExtension(ScanFormat format)
{
    switch (format) {
    case ScanFormat::Jpeg: return QStringLiteral("JPG");
    case ScanFormat::Pdf: return QStringLiteral("pdf");
    case ScanFormat::Tiff: return QStringLiteral("tif");
    }
    return QStringLiteral("JPG");
}

QByteArray encodeScan(const std::vector<QImage>& pages, ScanFormat format, int dpi)
{
    if (pages.empty())
        return {};
    const int resolution = dpi > 0 ? dpi : 100;
    switch (format) {
    case ScanFormat::Jpeg: return jpeg(pages.front());
    case ScanFormat::Pdf: return pdf(pages, resolution);
    case ScanFormat::Tiff: return tiff(pages, resolution);
    }
    return {};
}

}  // namespace ui

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace ui {

// How scanned pages are kept: one page as a JPEG picture, or every page in one PDF or one
// multi-page TIFF file.
enum class ScanFormat { Jpeg, Pdf, Tiff };

// The extension the stored file gets: "JPG", "pdf" or "tif".
QString scanExtension(ScanFormat format);

// The file of the pages (a JPEG holds the first); `dpi` sizes the PDF's pages (0: 100 dpi).
// Empty when the pages could not be written.
QByteArray encodeScan(const std::vector<QImage>& pages, ScanFormat format, int dpi);

}  // namespace ui

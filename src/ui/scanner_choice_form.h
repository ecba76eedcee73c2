#pragma once

#include "ui/sane_scanner.h"
#include "ui/scan_encoding.h"

#include <QDialog>

#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QListWidget;


namespace ui {

class Prompter;

// What a document is scanned into, besides the photo's one JPEG page.
enum class ScanChoice { PhotoOnly, Document };

// The choice of the scanner a photo or a document is taken with: the devices found, the
// first one preselected. For a document the user also chooses the file: one page as a
// picture, or all pages in one PDF or one TIFF file, from the glass or the document
// feeder. "Выбрать" (or a double-click) accepts; chosenDevice() then names the device.
class ScannerChoiceForm final : public QDialog {
public:
    ScannerChoiceForm(std::vector<ScannerDevice> devices, QWidget* parent = nullptr,
                      ScanChoice choice = ScanChoice::PhotoOnly);

    QString chosenDevice() const;
    ScanFormat format() const;
    void setFormat(ScanFormat format);
    // Sheets come from the document feeder (several-page files only).
    bool feeder() const;
    void setFeeder(bool feeder);

private:
    std::vector<ScannerDevice> devices_;
    QListWidget* list_;
    QButtonGroup* formats_ = nullptr;
    QCheckBox* feeder_ = nullptr;
};

// A document scanned into the file format the user chose.
struct ScannedDocument {
    QByteArray bytes;
    QString extension;  // "JPG", "pdf" or "tif"
};

// Lets the user choose a scanner and a format and scans the document; with several pages
// from the glass the user is asked after each whether another follows. Nothing when no
// scanner was chosen or the scan failed (the user was told why): nothing is kept then.
std::optional<ScannedDocument> scanDocument(Prompter& prompter, QWidget* parent);

// Lets the user choose a scanner and scans one page into the JPEG file `target`, a cache
// file under the program folder `cacheRoot`. False when no scanner was chosen or the scan
// failed (the user was told why).
bool scanPicture(Prompter& prompter, QWidget* parent, const QString& cacheRoot, const QString& target);

}  // namespace ui

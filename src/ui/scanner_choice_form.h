#pragma once

#include "ui/sane_scanner.h"
#include "ui/scan_encoding.h"
#include "ui/scanning.h"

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

}  // namespace ui

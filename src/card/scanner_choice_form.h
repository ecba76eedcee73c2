#pragma once

#include "card/sane_scanner.h"

#include <QDialog>

#include <vector>

class QListWidget;

namespace shell {
struct Context;
}

namespace card {

// The choice of the scanner a photo is taken with: the devices found, the first one
// preselected. "Выбрать" (or a double-click) accepts; the chosen device's name is then
// chosenDevice().
class ScannerChoiceForm final : public QDialog {
public:
    ScannerChoiceForm(std::vector<ScannerDevice> devices, QWidget* parent = nullptr);

    QString chosenDevice() const;

private:
    std::vector<ScannerDevice> devices_;
    QListWidget* list_;
};

// Lets the user choose a scanner and scans one page into the JPEG file `target`. False
// when no scanner was chosen or the scan failed (the user was told why).
bool scanPicture(shell::Context& ctx, QWidget* parent, const QString& target);

}  // namespace card

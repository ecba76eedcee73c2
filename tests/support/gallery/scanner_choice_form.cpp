#include "gallery.h"

#include "ui/scanner_choice_form.h"

GALLERY_FORM("scanner_choice_form", [](shell::Context&) {
    return std::make_unique<ui::ScannerChoiceForm>(std::vector<ui::ScannerDevice>{
        {QStringLiteral("epson2:libusb:001:004"), QStringLiteral("Epson Perfection V39")},
        {QStringLiteral("airscan:e0:Canon"), QStringLiteral("Canon MF643C (сеть)")},
    });
});

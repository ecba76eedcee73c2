#include "gallery.h"

#include "ui/scanner_choice_form.h"

namespace {

std::vector<ui::ScannerDevice> sampleScanners()
{
    return {
        {QStringLiteral("epson2:libusb:001:004"), QStringLiteral("Epson Perfection V39")},
        {QStringLiteral("airscan:e0:Canon"), QStringLiteral("Canon MF643C (сеть)")},
    };
}

}  // namespace

GALLERY_FORM("scanner_choice_form",
             [](shell::Context&) { return std::make_unique<ui::ScannerChoiceForm>(sampleScanners()); });
GALLERY_FORM("scanner_choice_form_document", [](shell::Context&) {
    auto form = std::make_unique<ui::ScannerChoiceForm>(sampleScanners(), nullptr, ui::ScanChoice::Document);
    form->setFormat(ui::ScanFormat::Pdf);
    form->setFeeder(true);
    return form;
});

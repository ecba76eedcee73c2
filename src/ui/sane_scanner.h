#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace ui {

struct ScannerDevice {
    QString name;   // the SANE device name the scan is started with
    QString label;  // vendor and model, as the user knows the device
};

// Scanners reached through SANE. One object holds the SANE library open from its creation
// to its end; scanning runs to the end of one page before it returns.
class SaneScanner {
public:
    SaneScanner();
    ~SaneScanner();
    SaneScanner(const SaneScanner&) = delete;
    SaneScanner& operator=(const SaneScanner&) = delete;

    // The devices SANE finds now; none when the library could not start.
    std::vector<ScannerDevice> devices();
    // One page from the device; a null image when the scan failed, error() says why.
    QImage scan(const QString& device);
    // Several pages: from the document feeder until it is empty (`feeder`), or from the
    // glass one by one while more(pages scanned so far) says another follows. Nothing when
    // any page failed, error() says why.
    std::vector<QImage> scanPages(const QString& device, bool feeder, const std::function<bool(int)>& more);
    const QString& error() const { return error_; }
    // Dots per inch of the last scan, 0 when the device does not say.
    int resolution() const { return resolution_; }

private:
    bool chooseFeeder(void* device);
    int readResolution(void* device);
    // One page of the started device; `noDocuments` when the feeder had no sheet.
    QImage readPage(void* device, bool& noDocuments);

    bool ready_ = false;
    int resolution_ = 0;
    QString error_;
};

}  // namespace ui

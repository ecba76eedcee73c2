#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace card {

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
    const QString& error() const { return error_; }

private:
    bool ready_ = false;
    QString error_;
};

}  // namespace card

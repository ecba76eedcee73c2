/*
 * Drives SANE from library start to a finished RGB image. The constructor starts the library, and
 * `ready_` guards every later use, including the shutdown in the destructor. `scan` opens a
 * device, reads each frame whole into memory and merges it into one image, until the device flags
 * the last frame. Failures end up as text in `error_` with an empty result.
 */
#include "card/sane_scanner.h"

#include <sane/sane.h>

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace card {

namespace {

QString statusText(SANE_Status status)
{
    return QString::fromLocal8Bit(sane_strstatus(status));
}

// Closes the device on every way out of a scan.
struct OpenDevice {
    SANE_Handle handle = nullptr;
    ~OpenDevice()
    {
        // A null handle means that nothing was opened. Cancelling comes first because SANE expects
        // it to end a scan, even one that has delivered all its frames.
        if (handle) {
            sane_cancel(handle);
            sane_close(handle);
        }
    }
};

// One 8-bit sample of a line at `index` samples in (16-bit samples are in host order,
// 1-bit ones are set for black).
int sampleAt(const SANE_Parameters& p, const uchar* line, int index)
{
    switch (p.depth) {
    // The leftmost pixel is the highest bit: index 10 is byte 1, mask 0x20.
    case 1: return (line[index / 8] & (0x80 >> (index % 8))) ? 0 : 255;
    case 16: {
        quint16 v;
        // Copied bytewise because the sample's address need not be aligned for a 16-bit read. The
        // high byte is kept, so 0xABCD becomes 0xAB.
        std::memcpy(&v, line + 2 * index, sizeof v);
        return v >> 8;
    }
    default: return line[index];
    }
}

}  // namespace

SaneScanner::SaneScanner()
{
    SANE_Int version = 0;
    const SANE_Status s = sane_init(&version, nullptr);
    ready_ = s == SANE_STATUS_GOOD;
    if (!ready_)
        error_ = statusText(s);
}

SaneScanner::~SaneScanner()
{
    if (ready_)
        sane_exit();
}

std::vector<ScannerDevice> SaneScanner::devices()
{
    std::vector<ScannerDevice> out;
    if (!ready_)
        return out;
    // SANE owns the list and its strings and may replace them on the next query, so the loop
    // copies them out. `SANE_FALSE` asks for remote devices as well as local ones.
    const SANE_Device** list = nullptr;
    const SANE_Status s = sane_get_devices(&list, SANE_FALSE);
    if (s != SANE_STATUS_GOOD || !list) {
        error_ = statusText(s);
        return out;
    }
    for (int i = 0; list[i]; ++i) {
        const SANE_Device* d = list[i];
        QString label = (QString::fromLocal8Bit(d->vendor) + QLatin1Char(' ') + QString::fromLocal8Bit(d->model)).trimmed();
        // The label falls back to the device name when vendor and model are both blank, so the
        // user still has something to choose by.
        out.push_back({QString::fromLocal8Bit(d->name), label.isEmpty() ? QString::fromLocal8Bit(d->name) : label});
    }
    return out;
}

QImage SaneScanner::scan(const QString& device)
{
    error_.clear();
    if (!ready_) {
        error_ = QStringLiteral("Сканер недоступен");
        return {};
    }
    OpenDevice open;
    SANE_Status s = sane_open(device.toLocal8Bit().constData(), &open.handle);
    if (s != SANE_STATUS_GOOD) {
        // After a failed open there is no valid handle; clearing it keeps the destructor from
        // cancelling or closing one.
        open.handle = nullptr;
        error_ = statusText(s);
        return {};
    }
    QImage image;
    // A colour scanner may send one frame per colour; the image is complete after the last.
    for (;;) {
        s = sane_start(open.handle);
        SANE_Parameters p;
        // Asked after the start because SANE's parameters are only an estimate before it; they can
        // also differ from frame to frame.
        if (s == SANE_STATUS_GOOD)
            s = sane_get_parameters(open.handle, &p);
        if (s != SANE_STATUS_GOOD) {
            error_ = statusText(s);
            return {};
        }
        QByteArray bytes;
        SANE_Byte buffer[32768];
        for (;;) {
            SANE_Int got = 0;
            s = sane_read(open.handle, buffer, sizeof buffer, &got);
            // End of file closes this frame only. A read may return fewer bytes than the buffer
            // holds, so `got` decides what is appended.
            if (s == SANE_STATUS_EOF)
                break;
            if (s != SANE_STATUS_GOOD) {
                error_ = statusText(s);
                return {};
            }
            bytes.append(reinterpret_cast<const char*>(buffer), got);
        }
        if (p.bytes_per_line <= 0 || p.pixels_per_line <= 0) {
            error_ = QStringLiteral("Сканер не передал изображение");
            return {};
        }
        // The height comes from the bytes received, since SANE may report the line count as
        // unknown. An incomplete last line is dropped: 10000 bytes at 3000 per line give 3 lines.
        const int lines = static_cast<int>(bytes.size() / p.bytes_per_line);
        // The first frame fixes the image size; later frames are drawn into the same image, and
        // the loops below clip them to it.
        if (image.isNull())
            image = QImage(p.pixels_per_line, lines, QImage::Format_RGB32);
        if (image.isNull() || lines <= 0) {
            error_ = QStringLiteral("Сканер не передал изображение");
            return {};
        }
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        for (int y = 0; y < std::min(lines, image.height()); ++y) {
            const uchar* line = data + static_cast<qsizetype>(y) * p.bytes_per_line;
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < std::min(p.pixels_per_line, image.width()); ++x) {
                // Single-colour frames replace one channel and carry the other two over from here,
                // so they may arrive in any order.
                const QRgb was = out[x];
                switch (p.format) {
                case SANE_FRAME_GRAY: {
                    const int v = sampleAt(p, line, x);
                    out[x] = qRgb(v, v, v);
                    break;
                }
                case SANE_FRAME_RGB:
                    out[x] = qRgb(sampleAt(p, line, 3 * x), sampleAt(p, line, 3 * x + 1), sampleAt(p, line, 3 * x + 2));
                    break;
                case SANE_FRAME_RED: out[x] = qRgb(sampleAt(p, line, x), qGreen(was), qBlue(was)); break;
                case SANE_FRAME_GREEN: out[x] = qRgb(qRed(was), sampleAt(p, line, x), qBlue(was)); break;
                case SANE_FRAME_BLUE: out[x] = qRgb(qRed(was), qGreen(was), sampleAt(p, line, x)); break;
                }
            }
        }
        if (p.last_frame)
            break;
    }
    return image;
}

}  // namespace card

#include "ui/sane_scanner.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <QByteArray>

#include <algorithm>
#include <cstring>

#include <pthread.h>

namespace ui {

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
    case 1: return (line[index / 8] & (0x80 >> (index % 8))) ? 0 : 255;
    case 16: {
        quint16 v;
        std::memcpy(&v, line + 2 * index, sizeof v);
        return v >> 8;
    }
    default: return line[index];
    }
}

// A backend reads the scanner on a thread of its own, which ends itself with pthread_exit
// and which the backend stops with an asynchronous pthread_cancel when a page is done. The
// first thread to end that way in a process has the C library load its unwinder, under
// the loader's lock; cancelled right then, the reader dies holding that lock, and the next
// library or plugin the program loads (the picture writer's, to save the scan) waits for
// ever. A thread of ours ended so before the first scan has the unwinder loaded in peace.
void loadTheUnwinderOnce()
{
    static const bool loaded = [] {
        pthread_t thread;
        if (pthread_create(&thread, nullptr, [](void*) -> void* { pthread_exit(nullptr); }, nullptr) != 0)
            return false;
        pthread_join(thread, nullptr);
        return true;
    }();
    (void)loaded;
}

}  // namespace

SaneScanner::SaneScanner()
{
    loadTheUnwinderOnce();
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
    const SANE_Device** list = nullptr;
    const SANE_Status s = sane_get_devices(&list, SANE_FALSE);
    if (s != SANE_STATUS_GOOD || !list) {
        error_ = statusText(s);
        return out;
    }
    for (int i = 0; list[i]; ++i) {
        const SANE_Device* d = list[i];
        QString label = (QString::fromLocal8Bit(d->vendor) + QLatin1Char(' ') + QString::fromLocal8Bit(d->model)).trimmed();
        out.push_back({QString::fromLocal8Bit(d->name), label.isEmpty() ? QString::fromLocal8Bit(d->name) : label});
    }
    return out;
}

QImage SaneScanner::scan(const QString& device)
{
    std::vector<QImage> pages = scanPages(device, false, [](int) { return false; });
    return pages.empty() ? QImage() : std::move(pages.front());
}

std::vector<QImage> SaneScanner::scanPages(const QString& device, bool feeder, const std::function<bool(int)>& more)
{
    error_.clear();
    std::vector<QImage> pages;
    if (!ready_) {
        error_ = QStringLiteral("Сканер недоступен");
        return pages;
    }
    OpenDevice open;
    SANE_Status s = sane_open(device.toLocal8Bit().constData(), &open.handle);
    if (s != SANE_STATUS_GOOD) {
        open.handle = nullptr;
        error_ = statusText(s);
        return pages;
    }
    resolution_ = readResolution(open.handle);
    if (feeder && !chooseFeeder(open.handle)) {
        error_ = QStringLiteral("У сканера нет автоподатчика");
        return pages;
    }
    for (;;) {
        bool empty = false;
        QImage page = readPage(open.handle, empty);
        if (page.isNull()) {
            // The feeder ran out of sheets: what it gave is the scan.
            if (empty && !pages.empty()) {
                error_.clear();
                return pages;
            }
            if (empty)
                error_ = QStringLiteral("В автоподатчике нет документов");
            return {};
        }
        pages.push_back(std::move(page));
        if (!feeder) {
            if (!more(static_cast<int>(pages.size())))
                return pages;
            // A flatbed page is finished before the next is started.
            sane_cancel(open.handle);
        }
    }
}

int SaneScanner::readResolution(void* device)
{
    auto* handle = static_cast<SANE_Handle>(device);
    for (SANE_Int i = 1;; ++i) {
        const SANE_Option_Descriptor* o = sane_get_option_descriptor(handle, i);
        if (!o)
            return 0;
        if (!o->name || std::strcmp(o->name, SANE_NAME_SCAN_RESOLUTION) != 0 || o->size < static_cast<SANE_Int>(sizeof(SANE_Word)))
            continue;
        SANE_Word value = 0;
        if (sane_control_option(handle, i, SANE_ACTION_GET_VALUE, &value, nullptr) != SANE_STATUS_GOOD)
            return 0;
        if (o->type == SANE_TYPE_FIXED)
            return static_cast<int>(SANE_UNFIX(value) + 0.5);
        return o->type == SANE_TYPE_INT ? value : 0;
    }
}

bool SaneScanner::chooseFeeder(void* device)
{
    auto* handle = static_cast<SANE_Handle>(device);
    for (SANE_Int i = 1;; ++i) {
        const SANE_Option_Descriptor* o = sane_get_option_descriptor(handle, i);
        if (!o)
            return false;
        if (!o->name || std::strcmp(o->name, SANE_NAME_SCAN_SOURCE) != 0 || o->type != SANE_TYPE_STRING
            || o->constraint_type != SANE_CONSTRAINT_STRING_LIST)
            continue;
        for (const SANE_String_Const* v = o->constraint.string_list; *v; ++v) {
            const QString source = QString::fromLocal8Bit(*v);
            if (!source.contains(u"ADF", Qt::CaseInsensitive) && !source.contains(u"feeder", Qt::CaseInsensitive))
                continue;
            QByteArray value(std::max<SANE_Int>(o->size, static_cast<SANE_Int>(std::strlen(*v) + 1)), '\0');
            std::memcpy(value.data(), *v, std::strlen(*v));
            return sane_control_option(handle, i, SANE_ACTION_SET_VALUE, value.data(), nullptr) == SANE_STATUS_GOOD;
        }
        return false;
    }
}

QImage SaneScanner::readPage(void* device, bool& noDocuments)
{
    auto* handle = static_cast<SANE_Handle>(device);
    noDocuments = false;
    QImage image;
    // A colour scanner may send one frame per colour; the image is complete after the last.
    for (;;) {
        SANE_Status s = sane_start(handle);
        SANE_Parameters p;
        if (s == SANE_STATUS_GOOD)
            s = sane_get_parameters(handle, &p);
        if (s != SANE_STATUS_GOOD) {
            noDocuments = s == SANE_STATUS_NO_DOCS;
            error_ = statusText(s);
            return {};
        }
        QByteArray bytes;
        SANE_Byte buffer[32768];
        for (;;) {
            SANE_Int got = 0;
            s = sane_read(handle, buffer, sizeof buffer, &got);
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
        const int lines = static_cast<int>(bytes.size() / p.bytes_per_line);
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
            return image;
    }
}

}  // namespace ui

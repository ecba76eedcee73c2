#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace documents::engine {

// The bytes of a part too large to hold whole, made as the package is written: size()
// of them in all, read() from the start after each rewind().
class PartSource {
public:
    // A part that comes already deflated: read() gives the raw deflate stream, `packedSize`
    // bytes of it, and size() and `crc` (CRC-32) are still of the part's own bytes. The
    // archive takes the stream as it is.
    struct Deflated {
        qint64 packedSize = 0;
        quint32 crc = 0;
    };

    virtual ~PartSource() = default;
    virtual qint64 size() const = 0;
    virtual void rewind() = 0;
    // Up to `most` bytes into `into`; how many (0 at the end).
    virtual qint64 read(char* into, qint64 most) = 0;
    virtual std::optional<Deflated> deflated() const { return std::nullopt; }
};

// The files of an .odt or .docx package, in the order they are written. An ODF package
// must start with its `mimetype`, stored uncompressed; writing keeps the first part first.
class Package {
public:
    bool has(const QString& name) const;
    QByteArray part(const QString& name) const;
    // Replaces the part, or adds it at the end.
    void setPart(const QString& name, QByteArray bytes);
    // The part made by `source` when the package is written; part() gives nothing for it.
    void setPart(const QString& name, std::shared_ptr<PartSource> source);
    const std::vector<std::pair<QString, QByteArray>>& parts() const { return parts_; }
    // The source of a part set with one, else none.
    std::shared_ptr<PartSource> source(const QString& name) const;

private:
    std::vector<std::pair<QString, QByteArray>> parts_;
    std::vector<std::pair<QString, std::shared_ptr<PartSource>>> sources_;
};

// Reads a zip archive held in memory; nothing (and the reason in `error`) when it is not one.
std::optional<Package> readPackage(const QByteArray& zip, QString* error = nullptr);
// The whole archive in memory; `mimetype` (when present) first and stored, the rest deflated.
std::optional<QByteArray> writePackage(const Package& package, QString* error = nullptr);

}  // namespace documents::engine

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace documents::engine {

// The files of an .odt or .docx package, in the order they are written. An ODF package
// must start with its `mimetype`, stored uncompressed; writing keeps the first part first.
class Package {
public:
    bool has(const QString& name) const;
    QByteArray part(const QString& name) const;
    // Replaces the part, or adds it at the end.
    void setPart(const QString& name, QByteArray bytes);
    const std::vector<std::pair<QString, QByteArray>>& parts() const { return parts_; }

private:
    std::vector<std::pair<QString, QByteArray>> parts_;
};

// Reads a zip archive held in memory; nothing (and the reason in `error`) when it is not one.
std::optional<Package> readPackage(const QByteArray& zip, QString* error = nullptr);
// The whole archive in memory; `mimetype` (when present) first and stored, the rest deflated.
std::optional<QByteArray> writePackage(const Package& package, QString* error = nullptr);

}  // namespace documents::engine

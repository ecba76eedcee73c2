#pragma once

// A document file as the program wrote it, opened again with the engine's own reading
// (libzip for the package, pugixml for the text): what a test reads its fields back from
// without an office suite.

#include "documents/engine/document.h"
#include "documents/engine/package.h"

#include <QFile>
#include <QString>

#include <optional>

namespace testing_support {

// The document in `file`, in the format its extension names; nothing, and the reason in
// `error`, when it cannot be read.
inline std::optional<documents::engine::Document> readWrittenDocument(const QString& file, QString* error)
{
    namespace engine = documents::engine;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return std::nullopt;
    }
    std::optional<engine::Package> package = engine::readPackage(in.readAll(), error);
    if (!package)
        return std::nullopt;
    const engine::Format format = file.endsWith(QStringLiteral(".docx")) ? engine::Format::Ooxml : engine::Format::Odf;
    return engine::Document::fromPackage(std::move(*package), format, error);
}

}  // namespace testing_support

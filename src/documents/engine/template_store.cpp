#include "documents/engine/template_store.h"

#include <QDirIterator>
#include <QFile>

namespace documents::engine {

namespace {

// Adds every file below `folder` to the package under its path relative to `folder`,
// unless the package already has that part.
bool addParts(Package& package, const QString& folder)
{
    bool any = false;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = path.mid(folder.size() + 1);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        any = true;
        if (!package.has(name))
            package.setPart(name, file.readAll());
    }
    return any;
}

}  // namespace

std::optional<Document> openTemplate(const QString& name, Format format, QString* error)
{
    const QString kind = format == Format::Odf ? QStringLiteral("odt") : QStringLiteral("docx");
    QFile main(QStringLiteral(":/templates/%1/%2").arg(name, format == Format::Odf ? QStringLiteral("content.xml")
                                                                                   : QStringLiteral("document.xml")));
    if (!main.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("нет шаблона документа «%1»").arg(name);
        return std::nullopt;
    }
    Package package;
    if (format == Format::Odf) {
        package.setPart(QStringLiteral("mimetype"), QByteArrayLiteral("application/vnd.oasis.opendocument.text"));
        package.setPart(QStringLiteral("content.xml"), main.readAll());
    } else {
        package.setPart(QStringLiteral("word/document.xml"), main.readAll());
    }
    addParts(package, QStringLiteral(":/templates/common/") + kind);
    return Document::fromPackage(std::move(package), format, error);
}

}  // namespace documents::engine

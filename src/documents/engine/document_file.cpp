#include "documents/engine/document_file.h"

#include "data/private_files.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace documents::engine {

namespace {

void openWithSetting(const QString& file, int oof)
{
    showFile(file, oof);
}

DocumentOpener& opener()
{
    static DocumentOpener current = openWithSetting;
    return current;
}

}  // namespace

FileShowers defaultFileShowers()
{
    return {[](const QString& file) {
                const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
                return !office.isEmpty() && QProcess::startDetached(office, {file});
            },
            [](const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); }};
}

bool showFile(const QString& file, int oof, const FileShowers& showers)
{
    if (formatForSetting(oof) == Format::Odf)
        return showers.office(file) || showers.desktop(file);
    return showers.desktop(file) || showers.office(file);
}

QString outputPath(const QString& programFolder, const QString& baseName, Format format, const QString& folder)
{
    return QDir(programFolder).filePath(folder + u'/' + baseName + u'.' + extension(format));
}

QString saveDocument(const Document& document, const QString& file, const QString& root)
{
    QString reason;
    const std::optional<QByteArray> bytes = document.bytes(&reason);
    if (!bytes)
        return QStringLiteral("Документ не сформирован: %1").arg(reason);
    if (const QString why = data::writePrivateFile(root.isEmpty() ? QFileInfo(file).absolutePath() : root, file, *bytes); !why.isEmpty())
        return QStringLiteral("Документ не записан: %1").arg(why);
    return {};
}

void setDocumentOpener(DocumentOpener replacement)
{
    opener() = replacement ? std::move(replacement) : DocumentOpener(openWithSetting);
}

void openForUser(const QString& file, int oof)
{
    opener()(file, oof);
}

QString saveAndOpen(const Document& document, const QString& file, int oof, const QString& root)
{
    const QString failure = saveDocument(document, file, root);
    if (failure.isEmpty())
        openForUser(file, oof);
    return failure;
}

}  // namespace documents::engine

#include "documents/engine/document_file.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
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
    if (oof == 1)
        return showers.office(file) || showers.desktop(file);
    return showers.desktop(file) || showers.office(file);
}

QString outputPath(const QString& programFolder, const QString& baseName, Format format, const QString& folder)
{
    return QDir(programFolder).filePath(folder + u'/' + baseName + u'.' + extension(format));
}

QString saveDocument(const Document& document, const QString& file)
{
    QString reason;
    const std::optional<QByteArray> bytes = document.bytes(&reason);
    if (!bytes)
        return QStringLiteral("Документ не сформирован: %1").arg(reason);
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return QStringLiteral("Не удалось создать папку %1").arg(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(*bytes) != bytes->size() || !out.commit())
        return QStringLiteral("Не удалось записать документ %1: %2").arg(QDir::toNativeSeparators(file), out.errorString());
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

QString saveAndOpen(const Document& document, const QString& file, int oof)
{
    const QString failure = saveDocument(document, file);
    if (failure.isEmpty())
        openForUser(file, oof);
    return failure;
}

}  // namespace documents::engine

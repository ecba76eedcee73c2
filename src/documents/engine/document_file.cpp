#include "documents/engine/document_file.h"

#include "data/core/private_files.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace documents::engine {

namespace {

bool openWithSetting(const QString& file, int oof) { return showFile(file, oof); }

DocumentShower& opener()
{
    static DocumentShower current = openWithSetting;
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
    if (!replacement) {
        opener() = openWithSetting;
        return;
    }
    opener() = [replacement = std::move(replacement)](const QString& file, int oof) {
        replacement(file, oof);
        return true;
    };
}

void setDocumentShower(DocumentShower shower) { opener() = shower ? std::move(shower) : DocumentShower(openWithSetting); }

bool openForUser(const QString& file, int oof) { return opener()(file, oof); }

QString saveAndOpen(const Document& document, const QString& file, int oof, const QString& root)
{
    const QString failure = saveDocument(document, file, root);
    if (!failure.isEmpty())
        return failure;
    if (!openForUser(file, oof))
        return QStringLiteral("Документ сохранен в файл %1, но открыть его не удалось: нет программы, "
                              "которая открывает файлы .%2.")
            .arg(QDir::toNativeSeparators(file), QFileInfo(file).suffix());
    return {};
}

}  // namespace documents::engine

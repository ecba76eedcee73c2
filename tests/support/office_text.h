#pragma once

// What a document shows when the office suite opens it: LibreOffice headless converts it
// to PDF and poppler reads the text back. Documents are checked this way, never by their
// markup. Each call uses a profile of its own so that parallel runs do not share one.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace testing_support {

struct OfficeRendering {
    bool converted = false;
    QString text;     // the text of every page, blanks and line ends folded to single blanks
    QString pdf;      // the PDF, inside the caller's folder
    QString failure;  // why there is none
};

inline bool officeAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// Converts `document` into a PDF in `outFolder` and reads its text.
inline OfficeRendering renderWithOffice(const QString& document, const QString& outFolder)
{
    OfficeRendering r;
    QTemporaryDir profile;
    QProcess office;
    office.start(QStringLiteral("soffice"),
                 {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                  QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                  QStringLiteral("--outdir"), outFolder, document});
    if (!office.waitForFinished(180000) || office.exitCode() != 0) {
        r.failure = QString::fromLocal8Bit(office.readAllStandardError());
        return r;
    }
    r.pdf = QDir(outFolder).filePath(QFileInfo(document).completeBaseName() + QStringLiteral(".pdf"));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), r.pdf, QStringLiteral("-")});
    if (!text.waitForFinished(60000) || text.exitCode() != 0) {
        r.failure = QStringLiteral("pdftotext: ") + QString::fromLocal8Bit(text.readAllStandardError());
        return r;
    }
    r.text = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    r.converted = true;
    return r;
}

// The number of pictures in a PDF (poppler's list of images).
inline int pdfImageCount(const QString& pdf)
{
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!list.waitForFinished(60000))
        return -1;
    const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return qMax(0, static_cast<int>(lines.size()) - 2);  // two heading lines
}

// The number of pages of a PDF.
inline int pdfPageCount(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(60000))
        return -1;
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

}  // namespace testing_support

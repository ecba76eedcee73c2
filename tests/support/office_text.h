#pragma once

// What a document shows when the office suite opens it: LibreOffice headless converts it
// to PDF and poppler reads the text back. Documents are checked this way, never by their
// markup. Each run of soffice uses a profile of its own so that parallel runs do not share one.

#include "required_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <cstdio>
#include <map>
#include <memory>

namespace testing_support {

// One of the few places for a running soffice, shared by every test process of the
// machine: a lock file per place, which a process that dies gives up with its life.
class OfficeSlot {
public:
    OfficeSlot()
    {
        const int places = qBound(2, QThread::idealThreadCount() / 4, 4);
        for (;;) {
            for (int i = 0; i < places; ++i) {
                auto lock = std::make_unique<QLockFile>(
                    QDir(QDir::tempPath()).filePath(QStringLiteral("shtatoria-soffice-%1.lock").arg(i)));
                lock->setStaleLockTime(0);  // a long conversion is not a stale lock
                if (lock->tryLock(0)) {
                    lock_ = std::move(lock);
                    return;
                }
            }
            QThread::msleep(100);
        }
    }

private:
    std::unique_ptr<QLockFile> lock_;
};

// LibreOffice and poppler both: what reading a document back takes.
constexpr const char* kOfficeTools = "LibreOffice (soffice) and poppler (pdftotext)";

inline bool officeInstalled() { return programInstalled(QStringLiteral("soffice")) && programInstalled(QStringLiteral("pdftotext")); }

// For a test that goes on without reading its document back; under CI their absence fails it.
inline bool officeAvailable() { return toolPresent(officeInstalled(), kOfficeTools); }

// Ends a test that cannot go on without reading its document back: skipped, failed under CI.
#define SHTATORIA_REQUIRE_OFFICE() SHTATORIA_REQUIRE_TOOL(testing_support::officeInstalled(), testing_support::kOfficeTools)

struct OfficeConversion {
    QString file;     // the converted file, inside the caller's folder; empty when there is none
    QString failure;  // why there is none: what soffice said on each try
};

// Converts `document` with `soffice --convert-to <filter>` into `outFolder`.
// Under load a headless soffice now and then aborts on its own ("Unspecified Application
// Error") or ends without writing anything; such a run is tried again, each time with a
// new profile, and a document that still is not converted after three runs is a failure.
// At most a few conversions run at once on the machine, however many tests run at once.
inline OfficeConversion convertWithOffice(const QString& document, const QString& outFolder, const QString& filter,
                                          const QString& extension)
{
    const OfficeSlot slot;
    OfficeConversion c;
    const QString target = QDir(outFolder).filePath(QFileInfo(document).completeBaseName() + QLatin1Char('.') + extension);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        QFile::remove(target);
        QTemporaryDir profile;
        QProcess office;
        office.start(QStringLiteral("soffice"),
                     {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"),
                      outFolder, document});
        if (!office.waitForFinished(180000)) {
            office.kill();
            office.waitForFinished(10000);
            c.failure += QStringLiteral("soffice did not finish within three minutes\n");
            return c;  // a hung office would hang again: three of them outlast the test's time
        }
        const bool finished = office.exitStatus() == QProcess::NormalExit && office.exitCode() == 0;
        if (finished && QFileInfo(target).size() > 0) {
            c.file = target;
            return c;
        }
        const QString run = QStringLiteral("run %1: exit code %2, %3; %4")
                                .arg(attempt)
                                .arg(office.exitCode())
                                .arg(QFileInfo::exists(target) ? QStringLiteral("empty output") : QStringLiteral("no output"))
                                .arg(QString::fromLocal8Bit(office.readAllStandardError()).trimmed());
        std::fprintf(stderr, "soffice did not convert %s (%s)\n", qPrintable(document), qPrintable(run));
        c.failure += run + QLatin1Char('\n');
    }
    return c;
}

struct OfficeRendering {
    bool converted = false;
    QString text;     // the text of every page, blanks and line ends folded to single blanks
    QString pdf;      // the PDF, inside the caller's folder
    QString failure;  // why there is none
};

// Converts `document` into a PDF in `outFolder` and reads its text.
inline OfficeRendering renderWithOffice(const QString& document, const QString& outFolder)
{
    OfficeRendering r;
    const OfficeConversion pdf = convertWithOffice(document, outFolder, QStringLiteral("pdf"), QStringLiteral("pdf"));
    if (pdf.file.isEmpty()) {
        r.failure = pdf.failure;
        return r;
    }
    r.pdf = pdf.file;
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

// The words of `headings` that a rendering's `text` (as renderWithOffice reads it) does not
// hold whole as often as the headings print them: the words a too narrow column broke
// inside. A word that wraps after its hyphen is read by the PDF's text without the hyphen.
inline QStringList wordsBrokenInside(const QString& text, const QStringList& headings)
{
    std::map<QString, int> printed;
    for (const QString& token : text.split(u' ', Qt::SkipEmptyParts))
        ++printed[token];
    std::map<QString, int> wanted;
    for (const QString& heading : headings)
        for (const QString& word : heading.split(u' ', Qt::SkipEmptyParts))
            ++wanted[word];
    QStringList broken;
    for (const auto& [word, count] : wanted) {
        QString joined = word;
        joined.remove(u'-');
        const int whole = printed[word] + (joined != word ? printed[joined] : 0);
        if (whole < count)
            broken << word;
    }
    return broken;
}

}  // namespace testing_support

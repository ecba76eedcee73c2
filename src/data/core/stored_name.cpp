/*
 * Builds the names for stored files: each builder joins a stem with its numbers, and named() adds
 * a dot and the extension cut from the picked path. safeStoredName() instead checks a finished
 * name. All of it is plain text work that keeps no state.
 */
#include "data/core/stored_name.h"

#include <algorithm>

namespace data {

namespace {

QString named(const QString& stem, const QString& pickedPath)
{
    return stem + QLatin1Char('.') + storedExtension(pickedPath);
}

}  // namespace

QString storedExtension(const QString& path)
{
    // Only the file's own name counts: a short name must not bring a folder separator of
    // its path into the stored name.
    QString p = path.trimmed();
    // The last separator of the three kinds wins, so "C:\scans\a.pdf" leaves "a.pdf". An absent
    // one gives -1, and three of those keep the whole text.
    const qsizetype folder = std::max({p.lastIndexOf(u'/'), p.lastIndexOf(u'\\'), p.lastIndexOf(u':')});
    if (folder >= 0)
        p = p.mid(folder + 1);
    const qsizetype n = p.size();
    // The length is tested first because at() needs a valid index. For "a.jpeg" the dot is fifth
    // from the end, so the next test takes "jpeg".
    if (n >= 4 && p.at(n - 4) == u'.')
        return p.right(3);
    if (n >= 5 && p.at(n - 5) == u'.')
        return p.right(4);
    // With no dot in either place "scan" gives "can", and a shorter name comes back whole.
    return p.right(3);
}

QString safeStoredName(const QString& name)
{
    const QString n = name.trimmed();
    if (n.isEmpty() || n.size() > 255 || n == u"." || n == u"..")
        return {};
    // One such character refuses the whole name; nothing is stripped or replaced.
    for (const QChar c : n)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return {};
    return n;
}

QString photoStoredName(qint64 employeeNumber, const QString& pickedPath)
{
    return named(QStringLiteral("photo") + QString::number(employeeNumber), pickedPath);
}

QString attachmentStoredName(int slot, qint64 employeeNumber, const QString& pickedPath)
{
    return named(QStringLiteral("pdf%1n%2").arg(slot).arg(employeeNumber), pickedPath);
}

QString scanStoredName(qint64 employeeNumber, QChar document, qint64 image, const QString& pickedPath)
{
    return named(QStringLiteral("file") + QString::number(employeeNumber) + document + QString::number(image),
                 pickedPath);
}

QString medicalStoredName(qint64 fileNumber, const QString& pickedPath)
{
    return named(QStringLiteral("medob") + QString::number(fileNumber), pickedPath);
}

QString instructionStoredName(QStringView prefix, qint64 number, const QString& pickedPath)
{
    return named(prefix.toString() + QString::number(number), pickedPath);
}

QString additionalStoredName(qint64 employeeNumber, qint64 item, const QString& pickedPath)
{
    return named(QStringLiteral("file") + QString::number(employeeNumber) + QLatin1Char('a') + QString::number(item),
                 pickedPath);
}

}  // namespace data

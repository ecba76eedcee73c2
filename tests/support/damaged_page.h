#pragma once

// An embedded database file damaged as a disk fault leaves it: one page overwritten with
// zeros, the rest as it was.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace testing_support {

// The page of `file` that holds the first place of `text` written over with zeros. False
// when the text is not in the file or the page could not be written.
inline bool zeroThePageHolding(const QString& file, const QByteArray& text)
{
    QFile db(file);
    if (!db.open(QIODevice::ReadWrite))
        return false;
    const QByteArray bytes = db.readAll();
    const qsizetype at = bytes.indexOf(text);
    if (at <= 0 || bytes.size() < 18)
        return false;
    // The page size stands in the file's header, big-endian at byte 16.
    const qsizetype pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    return pageSize >= 512 && db.seek(at / pageSize * pageSize) && db.write(QByteArray(pageSize, '\0')) == pageSize;
}

}  // namespace testing_support

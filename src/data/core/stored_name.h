#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace data {

// Names under which files are kept in the store and in its cache folders. A stored name is
// a bare file name: a value read from the database or typed by the user is accepted only
// when it cannot reach outside the folder it is joined to.

// The extension of a picked file, letter case kept: the last three characters of the
// trimmed path, or the last four when the dot stands before those ("a.jpeg" → "jpeg"); of
// the file's own name only, so a name shorter than that gives no folder separator.
QString storedExtension(const QString& path);

// `name` trimmed when it is a safe base name, else empty: no folder separators, no drive,
// no "." or "..", no control characters, at most 255 characters.
QString safeStoredName(const QString& name);

// "photo" + employee number + "." + extension of the picked file.
QString photoStoredName(qint64 employeeNumber, const QString& pickedPath);
// Card attachment slot 1 to 5: "pdf" + slot + "n" + employee number.
QString attachmentStoredName(int slot, qint64 employeeNumber, const QString& pickedPath);
// Identity-document scan: "file" + employee number + p, z, v or t + image number.
QString scanStoredName(qint64 employeeNumber, QChar document, qint64 image, const QString& pickedPath);
// Medical-examination file: "medob" + file number.
QString medicalStoredName(qint64 fileNumber, const QString& pickedPath);
// Instruction file: "doktb" (labour protection) or "dokpg" (fire safety) + number.
QString instructionStoredName(QStringView prefix, qint64 number, const QString& pickedPath);
// Additional-information file: "file" + employee number + "a" + item key.
QString additionalStoredName(qint64 employeeNumber, qint64 item, const QString& pickedPath);

}  // namespace data

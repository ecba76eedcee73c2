/*
 * Stores the imported sheet in a file of the program folder, in the same encoding as the workbook
 * reader's answer, and reads it back. Because saving and loading share that encoding, saveSbase
 * merely wraps the rows and hands them to saveSbaseAnswer.
 */
#include "register/sbase_table.h"

#include "register/workbook_reader_answer.h"

#include "data/core/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace reg {

QString sbaseFile(const QString& programFolder) { return QDir(programFolder).filePath(QStringLiteral("sbase.dat")); }

bool saveSbase(const SheetTable& table, const QString& file, QString* error)
{
    ReaderAnswer answer;
    answer.rows = table.rows;
    return saveSbaseAnswer(encodeReaderAnswer(answer), file, error);
}

bool saveSbaseAnswer(const QByteArray& answer, const QString& file, QString* error)
{
    const QString why = data::writePrivateFile(QFileInfo(file).absolutePath(), file, answer);
    // An empty reason means success. `error` may be null, and it is left untouched when the write
    // succeeds.
    if (!why.isEmpty() && error)
        *error = why;
    return why.isEmpty();
}

std::optional<SheetTable> loadSbase(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read as strictly as the reader's answer: every row as wide as A to DJ, nothing else.
    const std::optional<ReaderAnswer> answer = decodeReaderAnswer(in.readAll());
    // An answer can decode properly and still be of another kind than a sheet; it then holds no
    // table to load.
    if (!answer || answer->kind != ReaderAnswer::Kind::Sheet)
        return std::nullopt;
    return SheetTable{answer->rows};
}

bool removeSbase(const QString& file) { return !QFile::exists(file) || QFile::remove(file); }

}  // namespace reg

/*
 * Carries one libxlsxwriter workbook from a temporary file to its final place, or removes it. A
 * null book_ stands both for a failed start and for a finished run, so callers check book() before
 * addSheet or finish, and call finish once.
 */
#include "shell/partial_workbook.h"

#include "shell/finished_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace shell {

PartialWorkbook::PartialWorkbook(const QString& file, const QString& root) : file_(file)
{
    why_ = preparePartialFile(root.isEmpty() ? QFileInfo(file).absolutePath() : root, file);
    if (!why_.isEmpty())
        return;
    partial_ = partialFileOf(file);
    book_ = workbook_new(QFile::encodeName(partial_).constData());
    if (!book_)
        why_ = QStringLiteral("не удалось создать файл ") + partial_;
}

PartialWorkbook::~PartialWorkbook()
{
    if (!book_)
        return;
    // Closing is what frees the library's memory; the file it writes is unwanted here and is
    // removed next.
    workbook_close(book_);
    QFile::remove(partial_);
}

lxw_worksheet* PartialWorkbook::addSheet(const QString& name)
{
    const QByteArray title = name.toUtf8();
    return workbook_add_worksheet(book_, title.constData());
}

QString PartialWorkbook::finish(lxw_error error)
{
    const lxw_error closed = workbook_close(book_);
    // workbook_close frees the book even when it fails, so the pointer is cleared to keep the
    // destructor from closing it again.
    book_ = nullptr;
    // The caller's earlier error is kept over one from closing.
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR) {
        QFile::remove(partial_);
        return QStringLiteral("ошибка записи таблицы: ") + QString::fromUtf8(lxw_strerror(error));
    }
    return replaceWithFinished(partial_, file_);
}

}  // namespace shell

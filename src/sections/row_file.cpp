#include "sections/row_file.h"

#include "data/core/error_handler.h"
#include "data/core/stored_name.h"
#include "data/rows/counter.h"
#include "data/rows/one_transaction.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "sections/section_files.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/stored_file_opener.h"
#include "ui/prompter.h"
#include "ui/scanning.h"

#include <QDir>
#include <QFileInfo>

namespace sections {

namespace {

const QStringList& pictureTypes()
{
    static const QStringList types = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                      QStringLiteral("bmp"), QStringLiteral("gif"),  QStringLiteral("tif"),
                                      QStringLiteral("tiff")};
    return types;
}

const QStringList& documentTypes()
{
    static const QStringList types = {QStringLiteral("pdf"), QStringLiteral("doc"), QStringLiteral("docx"),
                                      QStringLiteral("xls"), QStringLiteral("xlsx")};
    return types;
}

QString typeOf(const QString& name) { return QFileInfo(name.trimmed()).suffix().toLower(); }

qint64 keyOf(const RowFileKind& kind, const data::WorkTable& rows, int recno)
{
    return rows.valueAt(recno, kind.keyField).toLongLong();
}

// The row takes `name` (and `bytes`, when given) in one transaction; then the cached copies
// of the old and the new name are dropped, so the next opening fetches what was stored.
bool replaceRowFile(shell::Context& ctx, const RowFileKind& kind, data::WorkTable& rows, int recno, const QString& name,
                    const QByteArray* bytes)
{
    const QVariant key = rows.valueAt(recno, kind.keyField);
    const QString oldName = rowFileName(kind, rows, recno);
    data::FileStore store = fileStoreOf(ctx);
    const data::Status done = data::inOneTransaction(ctx.db, kind.purpose, [&](data::Connection& c) {
        return writeRowFile(c, store, kind, key, oldName, name, bytes);
    });
    if (!done.ok()) {
        ctx.errors.report(done);
        return false;
    }
    store.removeCached(kind.storedFile(key.toLongLong(), oldName));
    store.removeCached(kind.storedFile(key.toLongLong(), name));
    rows.setValueAt(recno, kind.nameField, name);
    return true;
}

}  // namespace

QString rowFileName(const RowFileKind& kind, const data::WorkTable& rows, int recno)
{
    return recno > 0 ? rows.valueAt(recno, kind.nameField).toString().trimmed() : QString();
}

data::StoredFile rowFile(const RowFileKind& kind, const data::WorkTable& rows, int recno)
{
    return kind.storedFile(keyOf(kind, rows, recno), rowFileName(kind, rows, recno));
}

bool namesStoredCopy(const RowFileKind& kind, const QString& value)
{
    return value.trimmed().startsWith(kind.storedPrefix) && !data::safeStoredName(value).isEmpty();
}

bool isViewableDocument(const QString& name)
{
    const QString type = typeOf(name);
    return !type.isEmpty() && (pictureTypes().contains(type) || documentTypes().contains(type));
}

bool isPictureName(const QString& name) { return pictureTypes().contains(typeOf(name)); }

bool takesFile(shell::Context& ctx, const RowFileKind& kind, const QString& path)
{
    switch (kind.taken) {
    case FilesTaken::Any: return true;
    case FilesTaken::NoPrograms:
        if (!shell::hasRunnableExtension(path))
            return true;
        ctx.prompter.error(QStringLiteral("Файл «%1» — программа или сценарий; такие файлы не сохраняются.")
                               .arg(QFileInfo(path).fileName()));
        return false;
    case FilesTaken::DocumentsAndPictures:
        if (isViewableDocument(path))
            return true;
        ctx.prompter.error(QStringLiteral("Прикрепляются только документы и изображения: %1").arg(QFileInfo(path).fileName()));
        return false;
    }
    return false;
}

std::optional<QString> chooseRowFile(shell::Context& ctx, const RowFileKind& kind, const QString& filter)
{
    const QString picked = ctx.prompter.chooseOpenFile(kind.pickCaption, QString(), filter).trimmed();
    if (picked.isEmpty() || !takesFile(ctx, kind, picked))
        return std::nullopt;
    return picked;
}

std::optional<NewFile> readRowFile(shell::Context& ctx, const QString& path)
{
    // A file of the user's disk that cannot be read is the user's to mend, not the program's
    // failure: it is told, not logged.
    data::Result<QByteArray> bytes = readPickedFile(path);
    if (!bytes.ok()) {
        ctx.prompter.error(bytes.status.message());
        return std::nullopt;
    }
    return NewFile{std::move(bytes.value), path};
}

std::optional<NewFile> scanRowFile(shell::Context& ctx, const RowFileKind& kind, QWidget* parent)
{
    if (!kind.scanAllowed)
        return std::nullopt;
    std::optional<ui::ScannedDocument> scanned = ui::scanDocument(ctx.prompter, parent);
    if (!scanned || scanned->bytes.isEmpty())
        return std::nullopt;
    return NewFile{std::move(scanned->bytes), QStringLiteral("scan.") + scanned->extension};
}

bool storeRowFile(shell::Context& ctx, const RowFileKind& kind, data::WorkTable& rows, int recno, const NewFile& file)
{
    qint64 drawn = 0;
    if (!kind.counter.isEmpty()) {
        const data::Result<qint64> number = data::drawNumber(ctx.db, kind.counter);
        if (!number.ok()) {
            ctx.errors.report(number.status);
            return false;
        }
        drawn = number.value;
    }
    return replaceRowFile(ctx, kind, rows, recno, kind.storedName(rows, recno, drawn, file.extensionSource),
                          &file.bytes);
}

bool attachRowFile(shell::Context& ctx, const RowFileKind& kind, data::WorkTable& rows, int recno,
                   const QString& filter)
{
    const std::optional<QString> picked = chooseRowFile(ctx, kind, filter);
    if (!picked)
        return false;
    if (kind.linkAllowed && ctx.g.chear == 1)
        return replaceRowFile(ctx, kind, rows, recno, *picked, nullptr);
    const std::optional<NewFile> file = readRowFile(ctx, *picked);
    return file && storeRowFile(ctx, kind, rows, recno, *file);
}

bool removeRowFile(shell::Context& ctx, const RowFileKind& kind, data::WorkTable& rows, int recno)
{
    if (rowFileName(kind, rows, recno).isEmpty()) {
        ctx.prompter.message(noFileText(), 3);
        return false;
    }
    if (!ctx.prompter.yesNo(QStringLiteral("Удаление"), QStringLiteral("Удалить эту запись?"), false))
        return false;
    return replaceRowFile(ctx, kind, rows, recno, QString(), nullptr);
}

void openRowFile(shell::Context& ctx, const RowFileKind& kind, const data::WorkTable& rows, int recno)
{
    const QString value = rowFileName(kind, rows, recno);
    if (value.isEmpty()) {
        ctx.prompter.message(noFileText(), 3);
        return;
    }
    if (kind.taken == FilesTaken::DocumentsAndPictures && !isViewableDocument(value)) {
        ctx.prompter.error(QStringLiteral("Файлы этого типа не открываются: %1").arg(QFileInfo(value).fileName()));
        return;
    }
    if (!kind.linkAllowed || namesStoredCopy(kind, value)) {
        openFromStore(ctx, rowFile(kind, rows, recno));
        return;
    }
    if (ctx.g.chear != 1 || !QFileInfo(value).isAbsolute()) {
        ctx.prompter.error(QStringLiteral("Файл «%1» подключён ссылкой; ссылки открываются только в режиме ссылок на файлы")
                               .arg(QDir::toNativeSeparators(value)));
        return;
    }
    shell::openStoredFile(ctx, value, cacheFolderOf(ctx, rowFile(kind, rows, recno).item));
}

data::Status deleteRowFile(shell::Context& ctx, const RowFileKind& kind, data::Connection& connection,
                           const data::WorkTable& rows, int recno)
{
    const data::StoredFile file = rowFile(kind, rows, recno);
    if (!namesStoredCopy(kind, file.name))
        return {};
    data::FileStore store = fileStoreOf(ctx);
    if (data::Status s = store.removeStored(connection, file); !s.ok())
        return s;
    store.removeCached(file);
    return {};
}

data::Status writeRowFile(data::Connection& connection, data::FileStore& store, const RowFileKind& kind,
                          const QVariant& key, const QString& oldName, const QString& name, const QByteArray* bytes,
                          data::FieldValues alsoWritten)
{
    const data::StoredFile old = kind.storedFile(key.toLongLong(), oldName);
    const data::StoredFile next = kind.storedFile(key.toLongLong(), name);
    const QVariant noBytes(QMetaType(QMetaType::QByteArray));
    // A row that keeps its file's bytes itself loses them in the same statement; another
    // owner row (the employee's file row) in a statement of its own, when it has one.
    const bool ownBytes = next.ownerTable == kind.table;
    data::FieldValues values = std::move(alsoWritten);
    values[kind.nameField] = name;
    if (!bytes && ownBytes)
        values[next.column] = noBytes;
    if (data::Status s = data::updateRow(connection, data::declaredTable(kind.table), key, values); !s.ok())
        return s;
    if (!bytes && !ownBytes)
        if (data::Status s = data::updateRow(connection, data::declaredTable(next.ownerTable), next.key,
                                             {{next.column, noBytes}}, data::ZeroRows::Allowed);
            !s.ok())
            return s;
    if (namesStoredCopy(kind, old.name) && old.name != next.name)
        if (data::Status s = store.removeStored(connection, old); !s.ok())
            return s;
    return bytes ? store.writeBytes(connection, next, *bytes) : data::Status();
}

}  // namespace sections

#pragma once

// The one file a row keeps: its stored name in a field of the row, its bytes in the file
// store. A medical examination, an additional-information item, the employee's instruction
// of each kind and each page of a document scan attach, replace, open, remove and delete
// their file the same way; a RowFileKind says where each keeps it and what it takes.

#include "data/connection/connection.h"
#include "data/core/status.h"
#include "data/rows/file_store.h"
#include "data/rows/statements.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace data {
class WorkTable;
}

namespace shell {
struct Context;
}

namespace sections {

// Which files a kind takes from the user's disk, and opens.
enum class FilesTaken {
    Any,                   // whatever is picked (the desktop still refuses programs)
    NoPrograms,            // everything but programs and scripts
    DocumentsAndPictures,  // documents and pictures only
};

struct RowFileKind {
    using StoredFileOf = std::function<data::StoredFile(qint64 key, const QString& name)>;
    RowFileKind(QString table_, QString keyField_, QString nameField_, QString purpose_, StoredFileOf storedFile_)
        : table(std::move(table_)), keyField(std::move(keyField_)), nameField(std::move(nameField_)),
          purpose(std::move(purpose_)), storedFile(std::move(storedFile_))
    {
    }

    QString table;      // the row's table: medob, dopsv, sotrdop, fpas …
    QString keyField;   // the working table's field of the row's key: nono, dopn, nfam
    QString nameField;  // the field that holds the stored name: pdf, file, instb …
    QString purpose;    // of the store's transaction, as a failure names it
    // Where the bytes of the file named `name` of the row with key `key` are kept.
    StoredFileOf storedFile;
    // The counter a number is drawn from for every new stored name; empty: none is drawn.
    QString counter;
    // The stored name of a new file of row `recno`: `drawn` is the counter's number (0
    // without one), `extensionSource` the path whose extension the name keeps.
    std::function<QString(const data::WorkTable& rows, int recno, qint64 drawn, const QString& extensionSource)>
        storedName;
    QString pickCaption;  // the file dialog's title
    FilesTaken taken = FilesTaken::Any;
    // Stored names begin with it; in link mode any other value is the path of a linked file.
    QString storedPrefix;
    bool linkAllowed = false;  // in link mode (`chear` 1) the picked path is kept, not a copy
    bool scanAllowed = false;  // a file may come from a scanner
};

// A file to be stored: its bytes, and the path whose extension its stored name keeps.
struct NewFile {
    QByteArray bytes;
    QString extensionSource;
};

// The row's stored name (or linked path), trimmed; empty for no row.
QString rowFileName(const RowFileKind& kind, const data::WorkTable& rows, int recno);
data::StoredFile rowFile(const RowFileKind& kind, const data::WorkTable& rows, int recno);
// Whether `value` names a stored copy (as opposed to a linked path or nothing).
bool namesStoredCopy(const RowFileKind& kind, const QString& value);

// Whether a file of this name may be handed to the desktop: documents and pictures only.
bool isViewableDocument(const QString& name);
bool isPictureName(const QString& name);

// Whether the kind takes the file at `path`; the user is told why not.
bool takesFile(shell::Context& ctx, const RowFileKind& kind, const QString& path);
// The path the user picks in the file dialog; nothing when the dialog was closed or the
// kind does not take the file (the user is told why).
std::optional<QString> chooseRowFile(shell::Context& ctx, const RowFileKind& kind, const QString& filter);
// The whole of a picked file; nothing when it cannot be read (the user is told).
std::optional<NewFile> readRowFile(shell::Context& ctx, const QString& path);
// A document from a scanner the user chooses; nothing when none was scanned.
std::optional<NewFile> scanRowFile(shell::Context& ctx, const RowFileKind& kind, QWidget* parent);

// `file` stored as the file of row `recno` in place of what the row had: a number drawn
// from the kind's counter (only now that there is a file), the row's name, the bytes and
// the removal of the old stored file in one transaction. False when it failed (told).
bool storeRowFile(shell::Context& ctx, const RowFileKind& kind, data::WorkTable& rows, int recno, const NewFile& file);
// "Вставить": the file the user picks (offered by `filter`) becomes the file of row
// `recno`: stored, or in link mode for a kind that allows it linked (what was stored for
// the row goes). False when none was taken (closed, refused or failed, the user told).
bool attachRowFile(shell::Context& ctx, const RowFileKind& kind, data::WorkTable& rows, int recno,
                   const QString& filter);
// Asks first; false when the user declined, there was no file (told) or it failed (told).
bool removeRowFile(shell::Context& ctx, const RowFileKind& kind, data::WorkTable& rows, int recno);
// A fresh copy of the stored file (another workstation may have stored it anew) handed to
// the desktop; a linked file only in link mode.
void openRowFile(shell::Context& ctx, const RowFileKind& kind, const data::WorkTable& rows, int recno);
// What goes with a deleted row: its stored file, in the delete's transaction, and its
// cached copy.
data::Status deleteRowFile(shell::Context& ctx, const RowFileKind& kind, data::Connection& connection,
                           const data::WorkTable& rows, int recno);

// The statements of a change of the row's file, inside the caller's transaction: the row
// (key `key`) takes `name` and `alsoWritten`; the stored file of `oldName` goes when the
// name changes; `bytes` are stored under `name`, or the file's column is emptied without.
data::Status writeRowFile(data::Connection& connection, data::FileStore& store, const RowFileKind& kind,
                          const QVariant& key, const QString& oldName, const QString& name, const QByteArray* bytes,
                          data::FieldValues alsoWritten = {});

}  // namespace sections

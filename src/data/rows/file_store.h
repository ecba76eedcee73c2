#pragma once

#include "data/core/status.h"

#include <QString>
#include <QStringView>
#include <QVariant>

namespace data {

class Connection;
class Database;

// What is kept in the store: it decides the file table and the cache folder.
enum class StoredItem {
    Photo,                  // employee photo: fotsot
    Attachment,             // card attachments: fotdok
    IdentityScan,           // passport, foreign passport, military card, labour book scans: fotdok
    MedicalFile,            // medical-examination files: doks
    EmployeeInstruction,    // the employee's instruction files: doks
    RegisteredInstruction,  // registered instructions: instruction
    AdditionalInfo,         // additional-information files: dopsved
};

// One stored file: its stored name, and the binary column of the row that owns it (used
// when files are kept inside the tables). The builders below fill both by the item.
struct StoredFile {
    StoredItem item = StoredItem::Photo;
    QString name;        // the stored name: a bare file name
    QString ownerTable;  // e.g. filesotr
    QString column;      // e.g. foto0
    QVariant key;        // the owner row's key (its declared key column)
};

StoredFile photoFile(qint64 employeeNumber, const QString& name);
// Card attachment slot 1 to 5 of the employee's file row.
StoredFile attachmentFile(int slot, qint64 employeeNumber, const QString& name);
// `scanTable`: fpas, fzpas, fvoen or ftru; `rowKey`: the scan row's nono.
StoredFile identityScanFile(QStringView scanTable, qint64 rowKey, const QString& name);
StoredFile medicalFile(qint64 rowKey, const QString& name);
StoredFile employeeInstructionFile(bool fireSafety, qint64 employeeNumber, const QString& name);
// `journal`: instrtb or instrpg; `number`: the journal row's nn.
StoredFile registeredInstructionFile(QStringView journal, qint64 number, const QString& name);
StoredFile additionalInfoFile(qint64 itemKey, const QString& name);

// The cache folder of an item under the program folder: fotsot, fotdok, doks, instruction
// or dopsved.
QString cacheFolderName(StoredItem item);
QString fileTableName(StoredItem item);

// Keeps files in the database: in the owner row's binary column when `filestream` is 0,
// else as the one row of the item's file table that carries the stored name. Copies on
// disk live only in the cache folders under the program folder; nothing else is ever
// written or deleted, and a stored name that is not a safe base name is refused.
class FileStore {
public:
    FileStore(Database& db, int filestream, QString programFolder);

    // Stores the whole of `sourcePath` under the file's name. In a file table the old row
    // is replaced in one transaction, so a failed insert keeps the old file. A missing
    // employee file row is created.
    Status write(const StoredFile& file, const QString& sourcePath);
    // Stores `bytes` under the file's name on `connection`, inside the caller's transaction,
    // so a row and its file are made (or refused) together.
    Status writeBytes(Connection& connection, const StoredFile& file, const QByteArray& bytes);
    // Deletes what the store keeps of the file besides its owner row (the file table's row
    // of its name), inside the caller's transaction.
    Status removeStored(Connection& connection, const StoredFile& file);

    // Writes the stored content into the cache folder, replacing a copy of that name.
    // The value is true when a copy was written; false when nothing is stored (or the copy
    // could not be written, which is not an error).
    Result<bool> fetch(const StoredFile& file);

    // Where the cached copy of the file lives; empty for a name that is not safe.
    QString cachePath(const StoredFile& file) const;
    QString cachePath(StoredItem item, const QString& name) const;
    // Copies a picked file into the cache under the stored name, replacing a copy.
    // Cached copies are owner-only; a link planted in the cache folder is never written
    // through (the copy is refused).
    bool putInCache(const StoredFile& file, const QString& sourcePath) const;
    // Deletes the cached copy when there is one.
    void removeCached(const StoredFile& file) const;

private:
    Database& db_;
    int filestream_;
    QString programFolder_;
};

}  // namespace data

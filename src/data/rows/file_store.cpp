/*
 * Stores files such as photos, scans and instructions as bytes in the database and copies them
 * back to disk folders. The builder functions turn a domain key and a name into a StoredFile,
 * which tells the later steps both possible places: an owner row's column, or a file table chosen
 * by the item. `filestream_` picks between the two in each database operation. Writing checks the
 * name first, then runs the SQL steps in a transaction; fetching reads one value and writes it to
 * the path cachePath() gives. The cache methods work on disk alone and share that path rule.
 */
#include "data/rows/file_store.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/one_transaction.h"
#include "data/tables/schema.h"
#include "data/core/private_files.h"
#include "data/rows/statements.h"
#include "data/core/stored_name.h"

#include <QDir>
#include <QFile>

namespace data {

namespace {

// Table and column names cannot be bound as parameters, so they are joined into the SQL text
// quoted; the values go in as `?`.
QString q(const QString& identifier) { return Dialect::quote(identifier); }

// The name is trimmed here once, so the database lookups and the cache path start from the same
// text.
StoredFile owned(StoredItem item, const QString& name, const char* table, const QString& column, qint64 key)
{
    return {item, name.trimmed(), QString::fromLatin1(table), column, key};
}

// Reads the key name without a check of its own. The public methods run checkOwnerColumn() first,
// which makes sure that the table is declared and has a key.
QString keyColumnOf(const QString& table)
{
    return QString::fromLatin1(declaredTable(table).key);
}

const QString kWritePurpose = QStringLiteral("запись файла в базу данных");
const QString kFetchPurpose = QStringLiteral("чтение файла из базы данных");

// Only declared columns are named in statements.
Status checkOwnerColumn(const QString& purpose, const StoredFile& file)
{
    // The key is required along with the column, because the statements find the owner row by it.
    // Failing here keeps an unknown name from reaching the SQL text.
    const TableDef* table = findTable(file.ownerTable);
    if (!table || !table->key || !table->column(file.column))
        return Status::failure(purpose, QStringLiteral("для файла нет столбца %1.%2").arg(file.ownerTable, file.column));
    return {};
}

Result<bool> ownerRowExists(Connection& c, const StoredFile& file)
{
    // COUNT(*) answers with one row even when nothing matches, so a missing owner shows as the
    // number 0, not as an empty result.
    Result<bool> out;
    auto rows = select(c, kWritePurpose,
                       QStringLiteral("SELECT COUNT(*) AS n FROM ") + q(file.ownerTable) + QStringLiteral(" WHERE ")
                           + q(keyColumnOf(file.ownerTable)) + QStringLiteral(" = ?"),
                       {file.key});
    if (!rows.ok()) {
        out.status = rows.status;
        return out;
    }
    out.value = !rows.value->eof() && rows.value->valueAt(rows.value->recno(), 0).toLongLong() > 0;
    return out;
}

// The statements of a store, inside the caller's transaction.
Status ownerRowSteps(Connection& c, const StoredFile& file, const QByteArray& bytes)
{
    // Looking for the row first decides between updating it, creating it and refusing. An UPDATE
    // alone would match nothing for a missing owner.
    const auto exists = ownerRowExists(c, file);
    if (!exists.ok())
        return exists.status;
    const QString key = q(keyColumnOf(file.ownerTable));
    if (exists.value)
        return exec(c, kWritePurpose,
                    QStringLiteral("UPDATE ") + q(file.ownerTable) + QStringLiteral(" SET ") + q(file.column)
                        + QStringLiteral(" = ? WHERE ") + key + QStringLiteral(" = ?"),
                    {bytes, file.key});
    if (file.ownerTable == u"filesotr")
        // The employee's file row is made with the employee; one imported without it gets
        // it here, so the file is not silently dropped.
        return exec(c, kWritePurpose,
                    QStringLiteral("INSERT INTO ") + q(file.ownerTable) + QStringLiteral(" (") + key
                        + QStringLiteral(", ") + q(file.column) + QStringLiteral(") VALUES (?, ?)"),
                    {file.key, bytes});
    // Other owner tables get no row made for them: a scan for a key that `fpas` lacks ends here,
    // with nothing written.
    return Status::failure(kWritePurpose, QStringLiteral("нет записи, к которой относится файл"));
}

// The delete has to come before the insert: the other way round it would remove the new row too,
// as both carry the same name. Zero deleted rows are allowed, since the first store of a name has
// nothing to replace. Run it inside a transaction, or a failed insert would lose the old file.
Status fileTableSteps(Connection& c, const StoredFile& file, const QByteArray& bytes)
{
    const QString table = q(fileTableName(file.item));
    // The file replaces one of its name, when there is one.
    if (Status s = exec(c, kWritePurpose, QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ")
                                              + q(QStringLiteral("name")) + QStringLiteral(" = ?"),
                        {file.name}, ZeroRows::Allowed);
        !s.ok())
        return s;
    return exec(c, kWritePurpose,
                QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + q(QStringLiteral("file_stream"))
                    + QStringLiteral(", ") + q(QStringLiteral("name")) + QStringLiteral(") VALUES (?, ?)"),
                {bytes, file.name});
}

Status writeIntoOwnerRow(Connection& connection, const StoredFile& file, const QByteArray& bytes)
{
    return inOneTransaction(connection, kWritePurpose, [&](Connection& c) { return ownerRowSteps(c, file, bytes); });
}

Status writeIntoFileTable(Connection& connection, const StoredFile& file, const QByteArray& bytes)
{
    return inOneTransaction(connection, kWritePurpose, [&](Connection& c) { return fileTableSteps(c, file, bytes); });
}

}  // namespace

StoredFile photoFile(qint64 employeeNumber, const QString& name)
{
    return owned(StoredItem::Photo, name, "filesotr", QStringLiteral("foto0"), employeeNumber);
}

// The column is "pdf", the slot and a zero, so slot 3 gives `pdf30`. The slot is not range-checked
// here; checkOwnerColumn() refuses a column the table does not declare, but only when files are
// kept in owner rows.
StoredFile attachmentFile(int slot, qint64 employeeNumber, const QString& name)
{
    // Each slot has a column of its own (pdf10 … pdf50): sharing one would let the signature
    // overwrite the birth certificate.
    return owned(StoredItem::Attachment, name, "filesotr", QStringLiteral("pdf") + QString::number(slot) + QLatin1Char('0'), employeeNumber);
}

StoredFile identityScanFile(QStringView scanTable, qint64 rowKey, const QString& name)
{
    // `fpas` only fills the argument; the next line replaces it with the table the caller chose.
    StoredFile f = owned(StoredItem::IdentityScan, name, "fpas", QStringLiteral("foto0"), rowKey);
    f.ownerTable = scanTable.toString();
    return f;
}

StoredFile medicalFile(qint64 rowKey, const QString& name)
{
    return owned(StoredItem::MedicalFile, name, "medob", QStringLiteral("pdf10"), rowKey);
}

// Both kinds of instruction sit in the same employee row, so the flag selects the column, not the
// table.
StoredFile employeeInstructionFile(bool fireSafety, qint64 employeeNumber, const QString& name)
{
    return owned(StoredItem::EmployeeInstruction, name, "filesotr",
                 fireSafety ? QStringLiteral("inspg0") : QStringLiteral("instb0"), employeeNumber);
}

StoredFile registeredInstructionFile(QStringView journal, qint64 number, const QString& name)
{
    StoredFile f = owned(StoredItem::RegisteredInstruction, name, "instrtb", QStringLiteral("ins0"), number);
    f.ownerTable = journal.toString();
    return f;
}

StoredFile additionalInfoFile(qint64 itemKey, const QString& name)
{
    return owned(StoredItem::AdditionalInfo, name, "dopsv", QStringLiteral("foto0"), itemKey);
}

// Items that share a folder also share its names: an attachment and an identity scan both called
// "a.pdf" have one cache path, and through fileTableName() one file table row.
QString cacheFolderName(StoredItem item)
{
    switch (item) {
    case StoredItem::Photo: return QStringLiteral("fotsot");
    case StoredItem::Attachment:
    case StoredItem::IdentityScan: return QStringLiteral("fotdok");
    case StoredItem::MedicalFile:
    case StoredItem::EmployeeInstruction: return QStringLiteral("doks");
    case StoredItem::RegisteredInstruction: return QStringLiteral("instruction");
    case StoredItem::AdditionalInfo: return QStringLiteral("dopsved");
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return QStringLiteral("fotdok");
}

QString fileTableName(StoredItem item)
{
    // The file tables carry the cache folders' names.
    return cacheFolderName(item);
}

FileStore::FileStore(Database& db, int filestream, QString programFolder)
    : db_(db), filestream_(filestream), programFolder_(std::move(programFolder))
{
}

// The source is read whole into memory before a connection is opened, so an unreadable file leaves
// the database untouched.
Status FileStore::write(const StoredFile& file, const QString& sourcePath)
{
    if (safeStoredName(file.name).isEmpty())
        return Status::failure(kWritePurpose, QStringLiteral("недопустимое имя файла «%1»").arg(file.name));
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return Status::failure(kWritePurpose, QStringLiteral("файл %1 не прочитан: %2").arg(sourcePath, source.errorString()));
    const QByteArray bytes = source.readAll();
    // readAll() returns what it got even when reading breaks off, so without this test a truncated
    // file could be stored as complete.
    if (source.error() != QFileDevice::NoError)
        return Status::failure(kWritePurpose, QStringLiteral("файл %1 не прочитан: %2").arg(sourcePath, source.errorString()));
    // The owner column matters in this mode only; file tables are found by the item and the name.
    if (filestream_ == 0)
        if (Status s = checkOwnerColumn(kWritePurpose, file); !s.ok())
            return s;
    Connection c = db_.connect();
    return filestream_ == 0 ? writeIntoOwnerRow(c, file, bytes) : writeIntoFileTable(c, file, bytes);
}

// Calls the steps directly, without inOneTransaction(), because the caller's transaction is
// already running. On failure the caller must roll back: in a file table the old row may already
// be deleted.
Status FileStore::writeBytes(Connection& connection, const StoredFile& file, const QByteArray& bytes)
{
    if (safeStoredName(file.name).isEmpty())
        return Status::failure(kWritePurpose, QStringLiteral("недопустимое имя файла «%1»").arg(file.name));
    if (filestream_ == 0) {
        if (Status s = checkOwnerColumn(kWritePurpose, file); !s.ok())
            return s;
        return ownerRowSteps(connection, file, bytes);
    }
    return fileTableSteps(connection, file, bytes);
}

Status FileStore::removeStored(Connection& connection, const StoredFile& file)
{
    // In the tables the bytes go with their row; a file table row of a name that is no
    // safe one was never written by the store.
    if (filestream_ == 0 || safeStoredName(file.name).isEmpty())
        return {};
    return exec(connection, QStringLiteral("удаление файла из базы данных"),
                QStringLiteral("DELETE FROM ") + q(fileTableName(file.item)) + QStringLiteral(" WHERE ")
                    + q(QStringLiteral("name")) + QStringLiteral(" = ?"),
                {file.name}, ZeroRows::Allowed);
}

// There are three outcomes: a failed status when the column is undeclared or the query fails,
// success with false when no copy was made, and success with true when one was.
Result<bool> FileStore::fetch(const StoredFile& file)
{
    Result<bool> out;
    const QString target = cachePath(file);
    if (target.isEmpty())
        return out;
    QString sql;
    QVariant key;
    if (filestream_ == 0) {
        if (Status s = checkOwnerColumn(kFetchPurpose, file); !s.ok()) {
            out.status = s;
            return out;
        }
        // Both forms select a single column, so the code below reads index 0 without knowing which
        // mode built the statement.
        sql = QStringLiteral("SELECT ") + q(file.column) + QStringLiteral(" AS content FROM ") + q(file.ownerTable)
              + QStringLiteral(" WHERE ") + q(keyColumnOf(file.ownerTable)) + QStringLiteral(" = ?");
        key = file.key;
    } else {
        sql = QStringLiteral("SELECT ") + q(QStringLiteral("file_stream")) + QStringLiteral(" AS content FROM ")
              + q(fileTableName(file.item)) + QStringLiteral(" WHERE ") + q(QStringLiteral("name"))
              + QStringLiteral(" = ?");
        key = file.name;
    }
    Connection c = db_.connect();
    auto rows = select(c, kFetchPurpose, sql, {key});
    // The rows are already in a working table, so the connection can be given up before the slower
    // work on disk.
    c.close();
    if (!rows.ok()) {
        out.status = rows.status;
        return out;
    }
    WorkTable& t = *rows.value;
    if (t.eof())
        return out;
    const QVariant content = t.valueAt(t.recno(), 0);
    // A row made before its file holds empty bytes: there is nothing stored yet.
    if (content.isNull() || content.typeId() != QMetaType::QByteArray || content.toByteArray().isEmpty())
        return out;
    // writePrivateFile() returns an empty text on success; its reason for a failure is dropped and
    // becomes false.
    out.value = writePrivateFile(programFolder_, target, content.toByteArray()).isEmpty();
    return out;
}

QString FileStore::cachePath(const StoredFile& file) const
{
    return cachePath(file.item, file.name);
}

// A photo named "a.jpg" maps to `fotsot/a.jpg` under the program folder. The empty result for a
// refused name is what fetch(), putInCache() and removeCached() test before touching the disk.
QString FileStore::cachePath(StoredItem item, const QString& name) const
{
    const QString safe = safeStoredName(name);
    if (safe.isEmpty())
        return {};
    return QDir(programFolder_).filePath(cacheFolderName(item) + QLatin1Char('/') + safe);
}

bool FileStore::putInCache(const StoredFile& file, const QString& sourcePath) const
{
    const QString target = cachePath(file);
    if (target.isEmpty())
        return false;
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // Read completely and checked before the target is opened, so a broken read does not replace
    // an existing copy with part of a file.
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return false;
    return writePrivateFile(programFolder_, target, bytes).isEmpty();
}

// A copy that is already gone is no error, and the result of the removal is not reported.
void FileStore::removeCached(const StoredFile& file) const
{
    const QString target = cachePath(file);
    if (!target.isEmpty())
        QFile::remove(target);
}

}  // namespace data

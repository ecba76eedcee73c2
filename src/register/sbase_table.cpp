#include "register/sbase_table.h"

#include "register/workbook_columns.h"

#include "data/private_files.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace reg {

namespace {

constexpr quint32 kMagic = 0x53424153;  // "SBAS"
constexpr quint32 kVersion = 1;

}  // namespace

QString sbaseFile(const QString& programFolder) { return QDir(programFolder).filePath(QStringLiteral("sbase.dat")); }

bool saveSbase(const SheetTable& table, const QString& file, QString* error)
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_6_4);
        stream << kMagic << kVersion << table.rows;
        if (stream.status() != QDataStream::Ok) {
            if (error)
                *error = QStringLiteral("таблица не записана");
            return false;
        }
    }
    const QString why = data::writePrivateFile(QFileInfo(file).absolutePath(), file, bytes);
    if (!why.isEmpty() && error)
        *error = why;
    return why.isEmpty();
}

std::optional<SheetTable> loadSbase(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream stream(&in);
    stream.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, version = 0;
    SheetTable table;
    stream >> magic >> version;
    if (magic != kMagic || version != kVersion)
        return std::nullopt;
    stream >> table.rows;
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    for (const QStringList& row : table.rows)
        if (row.size() != kWorkbookColumnCount)
            return std::nullopt;
    return table;
}

bool removeSbase(const QString& file) { return !QFile::exists(file) || QFile::remove(file); }

}  // namespace reg

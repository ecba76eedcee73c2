#include "register/sbase_table.h"

#include "register/workbook_columns.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace reg {

namespace {

constexpr quint32 kMagic = 0x53424153;  // "SBAS"
constexpr quint32 kVersion = 1;

}  // namespace

QString sbaseFile(const QString& programFolder) { return QDir(programFolder).filePath(QStringLiteral("sbase.dat")); }

bool saveSbase(const SheetTable& table, const QString& file, QString* error)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    QDataStream stream(&out);
    stream.setVersion(QDataStream::Qt_6_4);
    stream << kMagic << kVersion << table.rows;
    if (stream.status() != QDataStream::Ok || !out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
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

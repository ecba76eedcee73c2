#include "documents/engine/package.h"

#include <zip.h>

#include <memory>

namespace documents::engine {

namespace {

QString zipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

const QString mimetypePart = QStringLiteral("mimetype");

// libzip's side of a PartSource: the part's bytes read as the archive is written.
zip_int64_t readSource(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* source = static_cast<PartSource*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN: source->rewind(); return 0;
    case ZIP_SOURCE_READ: return source->read(static_cast<char*>(data), static_cast<qint64>(length));
    case ZIP_SOURCE_CLOSE: return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = static_cast<zip_uint64_t>(source->size());
        stat->valid |= ZIP_STAT_SIZE;
        if (const std::optional<PartSource::Deflated> deflated = source->deflated()) {
            stat->comp_size = static_cast<zip_uint64_t>(deflated->packedSize);
            stat->comp_method = ZIP_CM_DEFLATE;
            stat->crc = deflated->crc;
            stat->valid |= ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
        }
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: {
        zip_error_t error;
        zip_error_init(&error);
        const zip_int64_t out = zip_error_to_data(&error, data, length);
        zip_error_fini(&error);
        return out;
    }
    case ZIP_SOURCE_FREE: return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default: return -1;
    }
}

}  // namespace

bool Package::has(const QString& name) const
{
    for (const auto& [partName, bytes] : parts_)
        if (partName == name)
            return true;
    return false;
}

QByteArray Package::part(const QString& name) const
{
    for (const auto& [partName, bytes] : parts_)
        if (partName == name)
            return bytes;
    return {};
}

void Package::setPart(const QString& name, std::shared_ptr<PartSource> source)
{
    setPart(name, QByteArray());
    for (auto& [partName, kept] : sources_)
        if (partName == name) {
            kept = std::move(source);
            return;
        }
    sources_.emplace_back(name, std::move(source));
}

std::shared_ptr<PartSource> Package::source(const QString& name) const
{
    for (const auto& [partName, kept] : sources_)
        if (partName == name)
            return kept;
    return {};
}

void Package::setPart(const QString& name, QByteArray bytes)
{
    for (auto& [partName, kept] : sources_)
        if (partName == name)
            kept.reset();
    for (auto& [partName, content] : parts_)
        if (partName == name) {
            content = std::move(bytes);
            return;
        }
    if (name == mimetypePart)
        parts_.insert(parts_.begin(), {name, std::move(bytes)});
    else
        parts_.emplace_back(name, std::move(bytes));
}

std::optional<Package> readPackage(const QByteArray& zip, QString* error)
{
    zip_error_t sourceError;
    zip_error_init(&sourceError);
    zip_source_t* source = zip_source_buffer_create(zip.constData(), static_cast<zip_uint64_t>(zip.size()), 0,
                                                    &sourceError);
    if (!source) {
        setError(error, QString::fromUtf8(zip_error_strerror(&sourceError)));
        zip_error_fini(&sourceError);
        return std::nullopt;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &sourceError);
    if (!archive) {
        setError(error, QString::fromUtf8(zip_error_strerror(&sourceError)));
        zip_error_fini(&sourceError);
        zip_source_free(source);
        return std::nullopt;
    }
    zip_error_fini(&sourceError);
    std::unique_ptr<zip_t, decltype(&zip_discard)> guard(archive, &zip_discard);

    Package package;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
            setError(error, QString::fromUtf8(zip_strerror(archive)));
            return std::nullopt;
        }
        const QString name = QString::fromUtf8(stat.name);
        if (name.endsWith(u'/'))
            continue;
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!file) {
            setError(error, QString::fromUtf8(zip_strerror(archive)));
            return std::nullopt;
        }
        QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
            setError(error, QStringLiteral("часть %1 не прочитана").arg(name));
            return std::nullopt;
        }
        package.setPart(name, std::move(bytes));
    }
    return package;
}

std::optional<QByteArray> writePackage(const Package& package, QString* error)
{
    zip_error_t sourceError;
    zip_error_init(&sourceError);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &sourceError);
    if (!buffer) {
        setError(error, QString::fromUtf8(zip_error_strerror(&sourceError)));
        zip_error_fini(&sourceError);
        return std::nullopt;
    }
    // The archive closes into the buffer, which must outlive it.
    zip_source_keep(buffer);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> bufferGuard(buffer, &zip_source_free);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &sourceError);
    zip_error_fini(&sourceError);
    if (!archive) {
        setError(error, QStringLiteral("архив не создан"));
        return std::nullopt;
    }
    for (const auto& [name, bytes] : package.parts()) {
        const std::shared_ptr<PartSource> source = package.source(name);
        zip_source_t* part = source ? zip_source_function(archive, &readSource, source.get())
                                    : zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        const zip_int64_t index =
            part ? zip_file_add(archive, name.toUtf8().constData(), part, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (part)
                zip_source_free(part);
            setError(error, QString::fromUtf8(zip_strerror(archive)));
            zip_discard(archive);
            return std::nullopt;
        }
        // A part deflated already keeps the archive's default method, which takes the
        // source's stream as it is.
        if (source && source->deflated())
            continue;
        // A large part (the text of a list of thousands of employees) is packed at the
        // quickest level: a little larger, several times sooner.
        const qint64 size = source ? source->size() : bytes.size();
        const zip_uint32_t level = size > (1 << 20) ? 1 : 0;
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 name == mimetypePart ? ZIP_CM_STORE : ZIP_CM_DEFLATE, level);
    }
    if (zip_close(archive) != 0) {
        setError(error, QString::fromUtf8(zip_strerror(archive)));
        zip_discard(archive);
        return std::nullopt;
    }
    if (zip_source_open(buffer) != 0) {
        setError(error, zipErrorText(ZIP_ER_READ));
        return std::nullopt;
    }
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    QByteArray result(static_cast<qsizetype>(size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(buffer, result.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(buffer);
    if (read != size) {
        setError(error, zipErrorText(ZIP_ER_READ));
        return std::nullopt;
    }
    return result;
}

}  // namespace documents::engine

#include "card/scan_pictures.h"

#include "data/rows/file_store.h"
#include "data/work/work_table.h"
#include "shell/context.h"
#include "shell/stored_files.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace card {

namespace {

// A scan is at most a few thousand pixels a side; anything larger is not decoded, so that a
// damaged or hostile file cannot make the page allocate gigabytes for a thumbnail.
constexpr int kLongestSide = 20000;
constexpr qint64 kMostPixels = 120'000'000;

// The image in the file at `path` scaled to `height`, nothing when it is no image Qt can
// read within the bounds above.
QPixmap thumbnail(const QString& path, int height)
{
    QImageReader reader(path);
    // What the file holds decides, not its name.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > kLongestSide || size.height() > kLongestSide
        || qint64(size.width()) * size.height() > kMostPixels)
        return {};
    // The reader decodes at the small size where the format allows it (JPEG does).
    QSize scaled = size.scaled(QSize(height * 4, height), Qt::KeepAspectRatio);
    scaled = scaled.expandedTo(QSize(1, 1));
    reader.setScaledSize(scaled);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

}  // namespace

ScanPictures::ScanPictures(shell::Context& ctx, sections::RowFileKind kind) : ctx_(ctx), kind_(std::move(kind)) {}

QString ScanPictures::kindOf(const QString& name)
{
    const QString suffix = QFileInfo(name.trimmed()).suffix().toLower();
    if (name.trimmed().isEmpty())
        return {};
    if (suffix == u"pdf")
        return QStringLiteral("PDF");
    if (suffix.isEmpty())
        return QStringLiteral("файл");
    return QStringLiteral("файл .") + suffix;
}

const ScanPictures::Made& ScanPictures::madeFor(const data::WorkTable& rows, int recno)
{
    const QString name = sections::rowFileName(kind_, rows, recno);
    const QString key = rows.valueAt(recno, kind_.keyField).toString() + u'/' + name;
    if (const auto found = made_.find(key); found != made_.end())
        return found->second;
    Made made{{}, kindOf(name)};
    if (!name.isEmpty() && sections::isPictureName(name)) {
        // A fresh copy, as the view opens it: another workstation may have stored the file
        // anew since a copy was left in the cache.
        data::FileStore store = shell::fileStoreOf(ctx_);
        const data::StoredFile file = sections::rowFile(kind_, rows, recno);
        const data::Result<bool> fetched = store.fetch(file);
        if (fetched.ok() && fetched.value) {
            const QPixmap picture = thumbnail(store.cachePath(file), height_);
            if (!picture.isNull()) {
                made.picture = picture;
                made.words.clear();
            }
        }
    }
    return made_.emplace(key, std::move(made)).first->second;
}

QVariant ScanPictures::shown(const data::WorkTable& rows, int recno, int role)
{
    switch (role) {
    case Qt::DecorationRole: return madeFor(rows, recno).picture;
    case Qt::DisplayRole: return madeFor(rows, recno).words;
    case Qt::ToolTipRole: return sections::rowFileName(kind_, rows, recno);
    default: return {};
    }
}

}  // namespace card

/*
 * Shows the photo viewer, plain and large, for a seeded employee whose photo is drawn on the spot.
 * samplePhoto saves a picture and returns its path, which goes into the employee's dopsv column.
 * After the tables are loaded and the record is found, a card session is created and the viewer is
 * built on it. SessionHolder then ties the session's life to the viewer's.
 */
#include "gallery.h"

#include "card/card_session.h"
#include "card/photo_viewer.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "register/creation_template.h"
#include "shell/globals.h"
#include "staff/employee_record.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>

namespace {

// A portrait-shaped picture linked by its full path, as link mode keeps photos.
QString samplePhoto(const QString& folder)
{
    QImage image(300, 400, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 400);
    sky.setColorAt(0, QColor(180, 200, 225));
    sky.setColorAt(1, QColor(90, 110, 140));
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(235, 205, 180));
    p.setPen(Qt::NoPen);
    // Centred at 150, 150 with radii 70 and 90, so the head covers x from 80 to 220 and y from 60
    // to 240.
    p.drawEllipse(QPoint(150, 150), 70, 90);
    p.setBrush(QColor(50, 60, 90));
    // Reaches down to y = 420 on a sheet 400 high, so the lower rounded corners are cut off and
    // the shoulders run out of the picture.
    p.drawRoundedRect(50, 260, 200, 160, 60, 60);
    p.end();
    // A fixed name: a later call in the same folder overwrites the file instead of adding another.
    const QString file = QDir(folder).filePath(QStringLiteral("photo_sample.png"));
    image.save(file);
    return file;
}

// Lets a Qt parent own a card session, which the unique_ptr keeps. The holder is deleted with the
// parent's children, after the parent's own derived destructor has run, so a viewer can still use
// the session while it is being destroyed.
class SessionHolder final : public QObject {
public:
    SessionHolder(std::unique_ptr<card::CardSession> session, QObject* owner)
        : QObject(owner), session_(std::move(session))
    {
    }

private:
    std::unique_ptr<card::CardSession> session_;
};

std::unique_ptr<QWidget> photoViewer(shell::Context& ctx, shell::FormVariant variant)
{
    ctx.g.upravl = QStringLiteral("1");
    ctx.g.basaooo = 1;
    gallery::useSamplesOffice(ctx);
    data::FieldValues row = reg::creationTemplate(ctx.g, reg::RowKind::Employee, 961, 961, QStringLiteral("208"));
    row[QStringLiteral("family")] = QStringLiteral("Соколов");
    row[QStringLiteral("name")] = QStringLiteral("Андрей");
    row[QStringLiteral("name1")] = QStringLiteral("Викторович");
    // Falls back to the system's temporary folder when no program folder is set.
    row[QStringLiteral("dopsv")] = samplePhoto(ctx.g.progdir.isEmpty() ? QDir::tempPath() : ctx.g.progdir);
    (void)data::insertRow(ctx.db, data::declaredTable(u"vade"), row);
    for (const char16_t* table : {u"vade", u"sotrdop"})
        (void)data::zapros(ctx.db, ctx.ws, table);
    data::WorkTable& vade = ctx.ws.table(u"vade");
    vade.locate([](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toLongLong() == 961; });
    // Set before the session is created, so that the session starts on this employee.
    ctx.g.nomrec = vade.recno();
    auto session = std::make_unique<card::CardSession>(ctx, card::CardMode::Edit, variant);
    auto viewer = std::make_unique<card::PhotoViewer>(*session);
    // Moving the unique_ptr hands over ownership but leaves the session at the same address, so
    // the viewer's reference stays valid. The viewer owns the holder as its parent, which is why
    // the plain new is not kept.
    new SessionHolder(std::move(session), viewer.get());
    return viewer;
}

}  // namespace

// Both pictures use the same employee and differ only in the variant given to the session.
GALLERY_FORM("view", [](shell::Context& ctx) { return photoViewer(ctx, shell::FormVariant::Plain); });
GALLERY_FORM("viewq", [](shell::Context& ctx) { return photoViewer(ctx, shell::FormVariant::Q); });

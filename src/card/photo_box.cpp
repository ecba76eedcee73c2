#include "card/photo_box.h"

#include "card/card_session.h"
#include "data/work/work_table.h"
#include "shell/context.h"

#include <QImageReader>
#include <QPixmap>

namespace card {

PhotoBox::PhotoBox(CardSession& session, QWidget* parent) : QLabel(parent), session_(session)
{
    setObjectName(QStringLiteral("Image1"));
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(60, 80);
    // The picture follows the box, never the other way round.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    session_.onMove([this] {
        fetchEmployeePhoto(session_.ctx, session_.record());
        showEmployeePhoto();
    });
    session_.onRefresh([this] { showEmployeePhoto(); });
    showEmployeePhoto();
}

void PhotoBox::showEmployeePhoto()
{
    const int recno = session_.record();
    const QString value = recno > 0 ? session_.employee().text(u"dopsv") : QString();
    showFile(photoDisplayPath(session_.ctx, value));
}

void PhotoBox::showFile(const QString& path)
{
    shown_.clear();
    picture_ = QPixmap();
    QPixmap picture;
    if (!path.isEmpty()) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        picture = QPixmap::fromImage(reader.read());
    }
    if (picture.isNull()) {
        setPixmap(QPixmap());
        setText(QStringLiteral("Нет фото"));
        return;
    }
    shown_ = path;
    picture_ = picture;
    fit();
}

void PhotoBox::fit()
{
    if (!shown_.isEmpty())
        setPixmap(picture_.scaled(contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PhotoBox::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

}  // namespace card

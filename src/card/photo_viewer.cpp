/*
 * Shows one employee photo scaled to the window and passes its path to an outside program or a new
 * document. `resolve` looks up the path and the button captions, then has `showPicture` draw; the
 * constructor and each window activation run it. Resizing only redraws from the path already
 * found. Both buttons work on that same path, so they act on the file last resolved.
 * `openPhotoViewer` runs the dialog modally from the stack.
 */
#include "card/photo_viewer.h"

#include "card/card_document_output.h"
#include "card/card_session.h"
#include "card/employee_photo.h"
#include "card/stored_file_opener.h"
#include "data/rows/file_store.h"
#include "data/work/work_table.h"
#include "documents/document_picture.h"
#include "documents/engine/document.h"
#include "shell/context.h"
#include "shell/form_look.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace card {

PhotoViewer::PhotoViewer(CardSession& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(session.layout.formName(QStringLiteral("view")));
    shell::applyVariantType(this, session.layout.variant);
    setWindowTitle(QStringLiteral("Просмотр изображения"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setAlignment(Qt::AlignCenter);
    image_->setMinimumSize(360, 420);
    image_->setFrameShape(QFrame::StyledPanel);
    // With the size hint ignored, the pixmap set on the label does not drive the layout; otherwise
    // a picture scaled up once would keep the window from shrinking again.
    image_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    open_ = new QPushButton(this);
    open_->setObjectName(QStringLiteral("Command1"));
    document_ = new QPushButton(this);
    document_->setObjectName(QStringLiteral("Command5"));
    auto* close = new QPushButton(QStringLiteral("Выход"), this);
    close->setObjectName(QStringLiteral("Command2"));
    connect(open_, &QPushButton::clicked, this, &PhotoViewer::openOutside);
    connect(document_, &QPushButton::clicked, this, &PhotoViewer::putIntoDocument);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open_);
    buttons->addWidget(document_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(image_, 1);
    layout->addLayout(buttons);
    resize(session.layout.look.viewer);
    resolve();
}

bool PhotoViewer::event(QEvent* e)
{
    // Coming back from another window may mean a different photo or changed settings, so path and
    // captions are both worked out again before the normal handling.
    if (e->type() == QEvent::WindowActivate)
        resolve();
    return QDialog::event(e);
}

void PhotoViewer::resizeEvent(QResizeEvent* e)
{
    // The base class goes first; the picture is then fitted to the label's current size.
    QDialog::resizeEvent(e);
    showPicture();
}

void PhotoViewer::resolve()
{
    shell::Context& ctx = session_.ctx;
    path_ = photoDisplayPath(ctx, session_.employee().valueAt(session_.record(), u"dopsv").toString());
    document_->setText(ctx.g.officeSuite() ? QStringLiteral("В OpenOffice Writer") : QStringLiteral("В Microsoft Word"));
    // The viewer program is this workstation's setting, so its caption is its name too.
    const QString viewer = ctx.g.ieprog == 1 ? viewerProgram() : QString();
    // The caption uses the program's file name without its last suffix, cut to 20 characters:
    // `viewer.exe` gives `viewer`. Any `ieprog` other than 1, or an empty program name, gives the
    // Explorer caption.
    open_->setText(viewer.isEmpty() ? QStringLiteral("В Explorer")
                                    : QStringLiteral("В ") + QFileInfo(viewer).completeBaseName().trimmed().left(20));
    showPicture();
}

void PhotoViewer::showPicture()
{
    // The file is loaded anew on each call, so enlarging the window scales from full resolution
    // and not from an already reduced copy. An empty path or unreadable file gives a null pixmap
    // and clears the label.
    const QPixmap picture(path_);
    if (picture.isNull()) {
        image_->clear();
        return;
    }
    // `contentsRect` leaves out the label's frame. For a 360 by 420 area, a 3000 by 4000 photo
    // becomes 315 by 420.
    image_->setPixmap(picture.scaled(image_->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PhotoViewer::openOutside()
{
    shell::Context& ctx = session_.ctx;
    openStoredFile(ctx, path_, QDir(cacheRoot(ctx.g)).filePath(data::cacheFolderName(data::StoredItem::Photo)));
}

void PhotoViewer::putIntoDocument()
{
    putPhotoIntoDocument(session_, path_);
}

bool putPhotoIntoDocument(CardSession& session, const QString& photoPath)
{
    // Read before the document is produced; the callback below only borrows the result, and an
    // unreadable picture does not turn into a failed status.
    const documents::DocumentPicture photo = documents::readPicture(photoPath);
    return produceCardDocument(session.ctx, QStringLiteral("dokfot"), QStringLiteral("dokfot"),
                               [&](documents::engine::Document& d) {
                                   // A picture that cannot be read leaves the document without one.
                                   if (photo.readable())
                                       documents::putPicture(d, photo, {8.0}, documents::PicturePlace::StartOfText);
                                   return data::Status();
                               });
}

void openPhotoViewer(CardSession& session)
{
    PhotoViewer viewer(session, session.window());
    session.ctx.prompter.exec(viewer);
    session.employee();
}

}  // namespace card

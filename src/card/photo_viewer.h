#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace card {

class CardSession;

// `view`: the card's employee's photo in a window of its own, handed on to the viewer
// program (or the desktop) or put into a new document. The photo is looked up again each
// time the window becomes active, so a photo changed meanwhile is shown.
class PhotoViewer final : public QDialog {
    Q_OBJECT
public:
    PhotoViewer(CardSession& session, QWidget* parent = nullptr);
    // The file shown: the cached copy of a stored photo, a linked file, or empty.
    const QString& photoPath() const { return path_; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void resolve();
    void showPicture();
    void openOutside();
    void putIntoDocument();

    CardSession& session_;
    QString path_;
    QLabel* image_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* document_ = nullptr;
};

void openPhotoViewer(CardSession& session);

// The photo as a document of its own (`shabl/dokfot`), in the format of the user's
// setting; without a picture when there is none. True when the document was written.
bool putPhotoIntoDocument(CardSession& session, const QString& photoPath);

}  // namespace card

#pragma once

#include "card/employee_photo.h"

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace card {

class CardSession;

// The employee's photo on the first page of a card (`Image1`): fetched anew from the store
// at the card's opening and at every move to another employee, shown scaled to the box
// at every refresh. The box keeps the size the page gives it.
class PhotoBox final : public QLabel {
public:
    explicit PhotoBox(CardSession& session, QWidget* parent = nullptr);

    // The file shown now; empty when the box shows no photo.
    const QString& shownFile() const { return shown_; }
    // Shows the photo the card's employee has now, by the display rule.
    void showEmployeePhoto();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFile(const QString& path);
    void fit();

    CardSession& session_;
    QString shown_;
    QPixmap picture_;
};

}  // namespace card

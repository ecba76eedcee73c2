#pragma once

#include <QDialog>

class QLabel;

namespace card {

class CardSession;

// The edit card's form for attachment slot `which` (`anewscan1` … `anewscan5`): the
// document is taken from a file or a scanner, stored for the employee the form was
// opened for and named in the slot's column (`pdf1` … `pdf5`).
class AttachmentScanForm final : public QDialog {
public:
    AttachmentScanForm(CardSession& session, int which, QWidget* parent = nullptr);

    // Stores `source` as the slot's document; false (the user told) when it failed.
    bool attachFile(const QString& source);

private:
    void fromFile();
    void fromScanner();
    void showName();

    CardSession& session_;
    const int which_;
    const int recno_;
    const qint64 employeeNumber_;
    QLabel* name_;
};

// The slot's caption: "Свидетельство о рождении", "Подпись", "Фото Диплома1" …
QString attachmentCaption(int which);

// Opens the form of slot `which` for the card's employee.
void scanAttachment(CardSession& session, int which);

}  // namespace card

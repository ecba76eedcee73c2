#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace ui {
class DateBox;
class Prompter;
}  // namespace ui

namespace orders {

// What a registration dialog (an order, a labour contract) shows before the user chooses
// to register the document or print it only.
struct RegistrationQuestion {
    QString title;          // the bold heading
    QString person;         // whom the document concerns
    QString number;         // the number as it stands
    QDate date;             // the document's date
    QString numberCaption;  // "№ приказа:"
    QString dateCaption;    // "Дата приказа:"
    // With automatic numbering the number the series will issue: the number box starts
    // with it, and a hint says that a number typed over it is taken as typed.
    std::optional<QString> nextNumber;
    // With automatic numbering a document registered without a date is dated today;
    // without it the user gives the date.
    bool automaticNumber = false;
};

// The boxes and rows a registration dialog is made of, children of the dialog; the dialog
// lays them out in its own order and adds what only it asks, putting what it shows between
// the date and the buttons after the date in the Tab order.
struct RegistrationBoxes {
    QLabel* title = nullptr;
    QFormLayout* form = nullptr;  // the person, the number, the hint, the date
    QLineEdit* number = nullptr;
    ui::DateBox* date = nullptr;
    QHBoxLayout* buttons = nullptr;  // "Зарегистрировать и печатать", "Только печать", "Отмена"
};

// Builds the boxes on `dialog`. The first two buttons call `choose` with true (register)
// or false (print only); "Отмена" rejects the dialog. Registering with an empty number box,
// or without automatic numbering with an empty date box, is refused with a message.
RegistrationBoxes makeRegistrationBoxes(QDialog& dialog, ui::Prompter& prompter, const RegistrationQuestion& question,
                                        std::function<void(bool registerIt)> choose);

}  // namespace orders

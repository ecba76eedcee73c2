#pragma once

#include <QDate>
#include <QDialog>

namespace ui {
class DateBox;
class Prompter;
}  // namespace ui

namespace card {

// `vvtedat`: the date a personal card is drawn up on, offered for the employee named in
// its caption.
class AsOfDateDialog final : public QDialog {
    Q_OBJECT
public:
    AsOfDateDialog(ui::Prompter& prompter, const QString& employee, const QDate& date, QWidget* parent = nullptr);
    QDate date() const;

private:
    ui::DateBox* date_ = nullptr;
};

}  // namespace card

#pragma once

#include <QDate>
#include <QDialog>

namespace ui {
class DateBox;
class Prompter;
}  // namespace ui

namespace orders {

// `dappr`: the date a printed order carries.
class OrderDateDialog final : public QDialog {
    Q_OBJECT
public:
    OrderDateDialog(ui::Prompter& prompter, const QDate& date, QWidget* parent = nullptr);
    QDate date() const;

private:
    ui::DateBox* date_ = nullptr;
};

}  // namespace orders

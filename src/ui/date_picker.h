#pragma once

#include <QDate>
#include <QDialog>

#include <optional>

class QCalendarWidget;

namespace ui {

class Prompter;

// The modal calendar of every date box: a month page with Russian month and day names,
// the week starting on Monday and today marked. Enter, a double click or "Выбрать"
// chooses the selected day; Esc or "Отмена" closes it with no choice.
class DatePicker final : public QDialog {
    Q_OBJECT
public:
    // An invalid `initial` opens the picker on today.
    explicit DatePicker(QWidget* parent = nullptr, const QDate& initial = QDate());

    QDate selectedDate() const;
    void setSelectedDate(const QDate& date);

private:
    void capitaliseMonthNames();

    QCalendarWidget* calendar_;
};

// Runs the picker through the prompter: the chosen date, or nothing when the user
// closed it without choosing.
std::optional<QDate> pickDate(Prompter& prompter, QWidget* parent, const QDate& initial);

}  // namespace ui
